/*
 * Tiles the background of the bars and draws their grippers and separators as bevelled strips,
 * where a light upper left edge looks raised and a dark one sunken.
 */
#include "frame/BarPainting.h"

#include "app/OrvelleApp.h"
#include "platform/WxConversions.h"

namespace
{
constexpr int kRidgeThickness = 3;
constexpr int kGrooveThickness = 2;
constexpr int kEndMargin = 3;

// A rectangle of 100 by 9 with thickness 3 gives a strip of 94 by 3 at (3, 3) from its corner. A
// square is treated as upright.
CRect GetMiddleStrip(const CRect& rect, int thickness)
{
    if (rect.Width() > rect.Height())
        return CRect::At({rect.left + kEndMargin, (rect.top + rect.bottom - thickness) / 2},
                         {rect.Width() - 2 * kEndMargin, thickness});
    return CRect::At({(rect.left + rect.right - thickness) / 2, rect.top + kEndMargin},
                     {thickness, rect.Height() - 2 * kEndMargin});
}
} // namespace

void TileBar(CDC& dc, const wxWindow& window)
{
    // The origin is shifted back by the bar's position: a bar at (0, 30) starts its pattern at (0,
    // -30).
    TileBitmap(dc, dc.GetClipBox(), window.IsTopLevel() ? CPoint() : FromWx(-window.GetPosition()));
}

void DrawBevel(CDC& dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // The frame comes first, since the two lines then cover its top and left edges.
    dc.DrawFrame(rect, {bottomRight});
    dc.DrawLine(rect.TopLeft(), {rect.right - 1, rect.top}, {topLeft});
    dc.DrawLine(rect.TopLeft(), {rect.left, rect.bottom - 1}, {topLeft});
}

void DrawBarGripper(CDC& dc, const CRect& rect)
{
    DrawBevel(dc, GetMiddleStrip(rect, kRidgeThickness), kBarHighlight, kBarShadow);
}

void DrawBarSeparator(CDC& dc, const CRect& rect)
{
    DrawBevel(dc, GetMiddleStrip(rect, kGrooveThickness), kBarShadow, kBarHighlight);
}
