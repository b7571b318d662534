#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

class CCanvas;
class CRegion;
class wxDC;
using cairo_t = struct _cairo;

enum class EPenStyle
{
    Solid,
    Dot,
    DashDotDot,
};

/// A pen one unit wide.
struct CPen
{
    COLORREF color = kBlack;
    EPenStyle style = EPenStyle::Solid;
};

enum class ERasterOp
{
    Copy,
    /// Exact for a black and white source, which is all that it is used with: white inverts, black leaves alone.
    Xor,
};

/// Something to draw on: a canvas, a window being painted or a printed page. Coordinates are whole units and nothing
/// here is anti-aliased, so on a canvas or a window every operation changes exactly the pixels it names.
class CDC
{
public:
    explicit CDC(cairo_t* context);
    /// Draws into a toolkit DC, such as the wxPaintDC of a paint handler.
    explicit CDC(wxDC& dc);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    /// Puts the clip and the origin back at the end of the scope.
    class [[nodiscard]] CSavedState
    {
    public:
        explicit CSavedState(CDC& dc);
        ~CSavedState();
        CSavedState(const CSavedState&) = delete;
        CSavedState& operator=(const CSavedState&) = delete;

    private:
        cairo_t* m_pContext;
    };

    /// For text and pictures. An error, such as a matrix that cannot be inverted, disables a cairo context for good.
    cairo_t* GetContext() const { return m_pContext; }

    /// Makes the given point the new (0, 0).
    void MoveOrigin(CPoint to);
    CRect GetClipBox() const;
    void IntersectClip(const CRect& rect);
    void IntersectClip(const CRegion& region);

    void SetColor(COLORREF color);
    void FillRect(const CRect& rect, COLORREF color);
    void FillRegion(const CRegion& region, COLORREF color);
    void InvertRect(const CRect& rect);
    void InvertRegion(const CRegion& region);

    /// A horizontal or vertical line that stops just before its end point.
    void DrawLine(CPoint from, CPoint to, const CPen& pen);
    /// The outermost pixels of the rectangle.
    void DrawFrame(const CRect& rect, const CPen& pen);
    /// A frame whose top and left edges are drawn in one colour and its bottom and right edges in another.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    void DrawEllipse(const CRect& bounds, const CPen& pen);

    /// Copies the part of a canvas that starts at `from` to `target`. What lies beyond the canvas is left alone.
    void BitBlt(const CRect& target, const CCanvas& source, CPoint from = {}, ERasterOp op = ERasterOp::Copy);
    /// Fills the rectangle with copies of a canvas, on a grid that passes through `origin`; without one, with grey.
    void Tile(const CRect& rect, const CCanvas* tile, CPoint origin);

private:
    void AddToPath(const CRect& rect);
    void AddToPath(const CRegion& region);
    void InvertPath();
    void StrokePath(const CPen& pen);

    cairo_t* m_pContext;
};
