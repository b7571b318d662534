#include "gallery/DropArea.h"

#include <algorithm>
#include <array>

namespace
{
struct Ellipse
{
    double cx, cy, rx, ry;

    explicit Ellipse(const CRect& square)
        : cx((square.left + square.right) / 2.0), cy((square.top + square.bottom) / 2.0), rx(square.Width() / 2.0),
          ry(square.Height() / 2.0)
    {
    }

    bool Contains(double x, double y) const
    {
        if (rx <= 0 || ry <= 0)
            return false;
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy < 1;
    }
};

/// The pixels of a rectangle run from left to right - 1, so the nearest of them to the centre is looked at.
bool MeetsEllipse(const CRect& rect, const Ellipse& ellipse)
{
    const double x = std::clamp(ellipse.cx, double(rect.left), double(rect.right - 1));
    const double y = std::clamp(ellipse.cy, double(rect.top), double(rect.bottom - 1));
    return ellipse.Contains(x, y);
}

/// An ellipse holds every point of a rectangle when it holds its corners.
bool LiesInEllipse(const CRect& rect, const Ellipse& ellipse)
{
    return ellipse.Contains(rect.left, rect.top) && ellipse.Contains(rect.right - 1, rect.top) &&
           ellipse.Contains(rect.left, rect.bottom - 1) && ellipse.Contains(rect.right - 1, rect.bottom - 1);
}
} // namespace

bool CDropArea::Meets(const CRect& dragged) const
{
    const CRect rect = dragged.Intersected(m_rcClip);
    if (rect.IsEmpty())
        return false;
    if (!m_rcExcluded)
        return MeetsUnexcluded(rect);

    // What lies outside the excluded rectangle, as up to four bands around it.
    const CRect& out = *m_rcExcluded;
    const std::array<CRect, 4> bands = {
        CRect{rect.left, rect.top, rect.right, std::min(rect.bottom, out.top)},
        CRect{rect.left, std::max(rect.top, out.bottom), rect.right, rect.bottom},
        CRect{rect.left, std::max(rect.top, out.top), std::min(rect.right, out.left),
              std::min(rect.bottom, out.bottom)},
        CRect{std::max(rect.left, out.right), std::max(rect.top, out.top), rect.right,
              std::min(rect.bottom, out.bottom)},
    };
    return std::ranges::any_of(bands, [this](const CRect& band) { return !band.IsEmpty() && MeetsUnexcluded(band); });
}

bool CDropArea::MeetsUnexcluded(const CRect& rect) const
{
    if (std::ranges::any_of(m_arrRects, [&](const CRect& cover) { return !rect.Intersected(cover).IsEmpty(); }))
        return true;
    return std::ranges::any_of(m_arrRings, [&](const Ring& ring) {
        return MeetsEllipse(rect, Ellipse(ring.outer)) && !LiesInEllipse(rect, Ellipse(ring.hole));
    });
}
