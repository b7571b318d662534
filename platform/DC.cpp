/*
 * Draws shapes and bitmaps on a cairo context. The filling operations collect rectangles in the
 * context's current path, then fill it under a CSavedState that puts colour and operator back. The
 * path is not part of cairo's saved state, so it may be built before or inside such a scope.
 * Filling, stroking and clipping use the path up; one left over from elsewhere would be drawn
 * along with the next shape.
 */
#include "platform/DC.h"

#include "platform/Canvas.h"
#include "platform/Region.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>
#include <numbers>

// Holds a reference of its own, so the context lives at least as long as this object.
CDC::CDC(cairo_t* context) : m_pContext(cairo_reference(context)) {}

CDC::CDC(wxDC& dc) : CDC(static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext())) {}

CDC::~CDC()
{
    cairo_destroy(m_pContext);
}

// Takes no reference, so it must end before the CDC does. Nested scopes must end in reverse order,
// as cairo keeps the states on a stack.
CDC::CSavedState::CSavedState(CDC& dc) : m_pContext(dc.m_pContext)
{
    cairo_save(m_pContext);
}

CDC::CSavedState::~CSavedState()
{
    cairo_restore(m_pContext);
}

void CDC::MoveOrigin(CPoint to)
{
    // Counts from the present origin: moving to (10, 0) twice ends at (20, 0).
    cairo_translate(m_pContext, to.x, to.y);
}

CRect CDC::GetClipBox() const
{
    double left, top, right, bottom;
    cairo_clip_extents(m_pContext, &left, &top, &right, &bottom);
    // An unbounded surface reports infinite extents.
    const auto toInt = [](double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); };
    // Rounded outwards, so a partly visible unit is included: 0.5 to 9.5 becomes 0 to 10. With the
    // clamp to a billion either way, even the full width of 2,000,000,000 fits in an int.
    return {toInt(std::floor(left)), toInt(std::floor(top)), toInt(std::ceil(right)), toInt(std::ceil(bottom))};
}

void CDC::IntersectClip(const CRect& rect)
{
    // An empty rectangle adds nothing to the path, and clipping to an empty path shuts out all
    // further drawing.
    AddToPath(rect);
    cairo_clip(m_pContext);
}

void CDC::IntersectClip(const CRegion& region)
{
    AddToPath(region);
    cairo_clip(m_pContext);
}

void CDC::SetColor(COLORREF color)
{
    cairo_set_source_rgb(m_pContext, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

void CDC::FillRect(const CRect& rect, COLORREF color)
{
    const CSavedState saved(*this);
    SetColor(color);
    AddToPath(rect);
    cairo_fill(m_pContext);
}

void CDC::FillRegion(const CRegion& region, COLORREF color)
{
    const CSavedState saved(*this);
    SetColor(color);
    AddToPath(region);
    cairo_fill(m_pContext);
}

void CDC::InvertRect(const CRect& rect)
{
    AddToPath(rect);
    InvertPath();
}

void CDC::InvertRegion(const CRegion& region)
{
    // The region is filled as one path, so no pixel is inverted twice and thereby restored.
    AddToPath(region);
    InvertPath();
}

void CDC::DrawLine(CPoint from, CPoint to, const CPen& pen)
{
    // A pixel's square starts at its coordinates: the line runs through the middle of its row or column, and one that
    // runs backwards starts at the far side of its first pixel.
    const bool horizontal = from.y == to.y;
    // From (5, 2) to (1, 2), x runs from 6 to 2 and covers pixels 5, 4, 3 and 2; from (1, 2) to
    // (5, 2) it covers 1 to 4. Either way the end point is left out.
    const double along = to.x < from.x || to.y < from.y ? 1 : 0;
    const double dx = horizontal ? along : 0.5;
    const double dy = horizontal ? 0.5 : along;
    cairo_move_to(m_pContext, from.x + dx, from.y + dy);
    cairo_line_to(m_pContext, to.x + dx, to.y + dy);
    StrokePath(pen);
}

void CDC::DrawFrame(const CRect& rect, const CPen& pen)
{
    if (rect.IsEmpty())
        return;
    // Lines stop before their end point, so right and bottom are passed as ends, while the far
    // edges themselves lie one unit further in.
    DrawLine({rect.left, rect.top}, {rect.right, rect.top}, pen);
    DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}, pen);
    DrawLine({rect.left, rect.top}, {rect.left, rect.bottom}, pen);
    DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, pen);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // The whole frame comes first and two sides are then drawn over. Those lines stop one pixel
    // short, which leaves the top right and bottom left corners in the second colour.
    DrawFrame(rect, {bottomRight});
    DrawLine(rect.TopLeft(), {rect.right - 1, rect.top}, {topLeft});
    DrawLine(rect.TopLeft(), {rect.left, rect.bottom - 1}, {topLeft});
}

void CDC::DrawEllipse(const CRect& bounds, const CPen& pen)
{
    // A width or height of 1 would give a scale of 0 below, a matrix that cannot be inverted.
    if (bounds.Width() < 2 || bounds.Height() < 2)
        return;
    {
        const CSavedState saved(*this);
        cairo_translate(m_pContext, (bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0);
        // The radius is half a unit short of the edge to keep the stroke inside: a width of 11
        // from 0 gives centre 5.5 and radius 5, so the pen runs from 0 to 11.
        cairo_scale(m_pContext, (bounds.Width() - 1) / 2.0, (bounds.Height() - 1) / 2.0);
        cairo_new_path(m_pContext);
        cairo_arc(m_pContext, 0, 0, 1, 0, 2 * std::numbers::pi);
    }
    // Stroked after the scale is undone, or the pen would be stretched with the ellipse. The path
    // keeps its shape through the restore.
    StrokePath(pen);
}

void CDC::BitBlt(const CRect& target, const CCanvas& source, CPoint from, ERasterOp op)
{
    const CSavedState saved(*this);
    // Where the canvas's own (0, 0) falls: for a target at (100, 50) and a start of (20, 10), that
    // is (80, 40).
    const CPoint sourceOrigin = target.TopLeft() - from;
    cairo_set_source_surface(m_pContext, source.GetSurface(), sourceOrigin.x, sourceOrigin.y);
    cairo_pattern_set_filter(cairo_get_source(m_pContext), CAIRO_FILTER_NEAREST);
    cairo_set_operator(m_pContext, op == ERasterOp::Xor ? CAIRO_OPERATOR_DIFFERENCE : CAIRO_OPERATOR_OVER);
    AddToPath(target.Intersected(CRect::At(sourceOrigin, source.GetSize())));
    cairo_fill(m_pContext);
}

void CDC::Tile(const CRect& rect, const CCanvas* tile, CPoint origin)
{
    if (!tile)
        return FillRect(rect, kBackgroundGrey);
    const CSavedState saved(*this);
    // Areas painted separately with the same origin join without a seam.
    cairo_set_source_surface(m_pContext, tile->GetSurface(), origin.x, origin.y);
    cairo_pattern_set_extend(cairo_get_source(m_pContext), CAIRO_EXTEND_REPEAT);
    AddToPath(rect);
    cairo_fill(m_pContext);
}

void CDC::AddToPath(const CRect& rect)
{
    if (!rect.IsEmpty())
        cairo_rectangle(m_pContext, rect.left, rect.top, rect.Width(), rect.Height());
}

void CDC::AddToPath(const CRegion& region)
{
    for (const CRect& rect : region.GetRects())
        AddToPath(rect);
}

void CDC::InvertPath()
{
    // The difference from white is 255 minus each channel, without rounding.
    const CSavedState saved(*this);
    SetColor(kWhite);
    cairo_set_operator(m_pContext, CAIRO_OPERATOR_DIFFERENCE);
    cairo_fill(m_pContext);
}

void CDC::StrokePath(const CPen& pen)
{
    static constexpr double kDot[] = {3, 3};
    static constexpr double kDashDotDot[] = {9, 3, 3, 3, 3, 3};

    const CSavedState saved(*this);
    SetColor(pen.color);
    cairo_set_antialias(m_pContext, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(m_pContext, 1);
    // Butt caps add nothing beyond the end points; other caps would break the rule that a line
    // stops before its end, and would lengthen the dashes.
    cairo_set_line_cap(m_pContext, CAIRO_LINE_CAP_BUTT);
    if (pen.style == EPenStyle::Dot)
        cairo_set_dash(m_pContext, kDot, std::size(kDot), 0);
    else if (pen.style == EPenStyle::DashDotDot)
        cairo_set_dash(m_pContext, kDashDotDot, std::size(kDashDotDot), 0);
    cairo_stroke(m_pContext);
}
