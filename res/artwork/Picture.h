#pragma once

#include "res/artwork/Colors.h"
#include "res/artwork/Shapes.h"

#include <memory>
#include <string>

struct Font
{
    double size = 0; ///< pixels to the em
    bool bold = false;
    double spacing = 0; ///< added between letters
    const char* face = "Liberation Sans";
};

/// A picture being drawn. It starts transparent.
class CPicture
{
public:
    CPicture(int width, int height);

    int GetWidth() const;
    int GetHeight() const;

    void Fill(const Shape& shape, Color color);
    /// Blends from the top of the shape to its bottom.
    void Fill(const Shape& shape, Color top, Color bottom);
    /// Fills the shape and edges it on the inside, so that whole coordinates give crisp lines.
    void Draw(const Shape& shape, Color fill, Color edge = kInk, double edgeWidth = 1);
    /// With round ends and corners.
    void Stroke(const Shape& shape, Color color, double width = 1);
    void Erase(const Shape& shape);
    /// Centred on the middle of its baseline.
    void Write(const std::string& text, Point middle, const Font& font, Color color);
    void Place(const CPicture& other, int left, int top);

    // Each of these holds for what `draw` draws.
    using Steps = std::function<void()>;
    void Clipped(const Shape& shape, const Steps& draw);
    void Moved(Point by, const Steps& draw);
    void Turned(Point center, double degrees, const Steps& draw);
    /// Left and right of the vertical line at x change places.
    void Mirrored(double x, const Steps& draw);

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Recolor(const std::function<Color(Color)>& change);

    /// Transparent pixels get the key colour; a picture that is opaque all over gets no alpha channel.
    std::string ToPng() const;

private:
    void Transformed(const cairo_matrix_t& matrix, const Steps& draw);
    cairo_t* Trace(const Shape& shape, Color color);
    cairo_surface_t* GetSurface() const { return cairo_get_target(m_pContext.get()); }

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_pContext;
};
