/*
 * Plain integer value types for points, sizes and rectangles, whose operations return new values
 * and leave their operands alone. Since right and bottom are exclusive, a width is a bare
 * difference and adjoining rectangles share an edge without sharing a pixel.
 */
#pragma once

#include <algorithm>

struct CPoint
{
    int x = 0;
    int y = 0;

    friend bool operator==(CPoint, CPoint) = default;
    friend CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    CPoint operator-() const { return {-x, -y}; }
};

struct CSize
{
    int cx = 0;
    int cy = 0;

    friend bool operator==(CSize, CSize) = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // An origin of (10, 20) and a size of 30 by 40 give right 40 and bottom 60.
    static CRect At(CPoint origin, CSize size) { return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    // Crossed edges count as empty too, as when Inflated shrinks a rectangle by more than half its
    // side.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    CRect Moved(CPoint by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    /// Grown on every side; a negative amount shrinks it.
    CRect Inflated(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    /// All zero when the two do not overlap.
    CRect Intersected(const CRect& other) const
    {
        const CRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        // Rectangles that merely touch, such as 0 to 10 and 10 to 20, have no common area and give
        // zeros.
        return common.IsEmpty() ? CRect{} : common;
    }

    friend bool operator==(const CRect&, const CRect&) = default;
};
