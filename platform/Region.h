#pragma once

#include "platform/Geometry.h"

#include <vector>

/// A set of pixels, held as horizontal bands. Clips, outlines and hit tests all use it, so they agree to the pixel.
class CRegion
{
public:
    CRegion() = default;
    explicit CRegion(const CRect& rect);
    /// The pixels whose centres lie in the ellipse that touches the rectangle's four edges.
    static CRegion Ellipse(const CRect& bounds);

    bool IsEmpty() const { return m_arrBands.empty(); }
    bool Contains(CPoint point) const;
    CRect GetBounds() const;
    /// Rectangles that do not overlap, from top to bottom and from left to right.
    std::vector<CRect> GetRects() const;

    CRegion Moved(CPoint by) const;
    CRegion United(const CRegion& other) const;
    CRegion Intersected(const CRegion& other) const;
    CRegion Subtracted(const CRegion& other) const;

    /// Adds the pixels from left to right of one row. Runs must be added in reading order and must not touch.
    void AppendRun(int y, int left, int right);

    friend bool operator==(const CRegion& a, const CRegion& b)
    {
        return a.Subtracted(b).IsEmpty() && b.Subtracted(a).IsEmpty();
    }

private:
    struct Band
    {
        int top;
        int bottom;
        std::vector<int> edges; ///< ascending; the pixels from edge 0 to edge 1, from 2 to 3 and so on are inside
    };
    using Rule = bool (*)(bool inFirst, bool inSecond);

    CRegion Combined(const CRegion& other, Rule rule) const;
    void AppendBand(int top, int bottom, std::vector<int> edges);

    std::vector<Band> m_arrBands;
};
