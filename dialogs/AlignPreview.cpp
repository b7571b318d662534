/*
 * Shows a drawing that is worked out beforehand. Layout finds the picture's place in the parent,
 * sizes the control to it and stores a plan made for that size; OnPaint hands the stored plan to
 * Draw. A change of the template therefore needs a new call of Layout before the picture follows
 * it.
 */
#include "dialogs/AlignPreview.h"

#include "app/OrvelleApp.h"
#include "canvas/OrvelleView.h"
#include "platform/CatchAll.h"
#include "platform/DC.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

namespace
{
/// 0x00BBGGRR: blue.
constexpr COLORREF kDimensionColor = 0xFF0000;
constexpr int kArrowSize = 10;

/// Two pixels wide: the line and its neighbour below or to the right.
void DrawDimensionLine(CDC& dc, CPoint from, CPoint to)
{
    // The offset goes across the line, since a copy shifted along it would not make it thicker.
    const CPoint beside = from.x == to.x ? CPoint{1, 0} : CPoint{0, 1};
    dc.DrawLine(from, to, {kDimensionColor});
    dc.DrawLine(from + beside, to + beside, {kDimensionColor});
}

/// A filled head pointing its way, within its 10 x 10 square.
void DrawArrow(CDC& dc, const CAlignPreviewPlan::Arrow& arrow)
{
    using EArrow = CAlignPreviewPlan::EArrow;
    const CPoint corner = arrow.corner;
    // Five steps, from 1 pixel at the tip to 9 at the base: depth 0 fills offset 5 alone, depth 4
    // fills offsets 1 to 9. The tip touches the edge of the square that it points to, and the
    // other half of the square stays empty.
    for (int depth = 0; depth < kArrowSize / 2; ++depth)
    {
        // Row `depth` from the tip is 2 * depth + 1 pixels wide, centred on the square's middle.
        const int from = kArrowSize / 2 - depth;
        const int to = kArrowSize / 2 + depth + 1;
        switch (arrow.direction)
        {
        case EArrow::Up:
            dc.FillRect({corner.x + from, corner.y + depth, corner.x + to, corner.y + depth + 1}, kDimensionColor);
            break;
        case EArrow::Down:
            dc.FillRect(
                {corner.x + from, corner.y + kArrowSize - 1 - depth, corner.x + to, corner.y + kArrowSize - depth},
                kDimensionColor);
            break;
        case EArrow::Left:
            dc.FillRect({corner.x + depth, corner.y + from, corner.x + depth + 1, corner.y + to}, kDimensionColor);
            break;
        case EArrow::Right:
            dc.FillRect(
                {corner.x + kArrowSize - 1 - depth, corner.y + from, corner.x + kArrowSize - depth, corner.y + to},
                kDimensionColor);
            break;
        }
    }
}
} // namespace

CAlignPreview::CAlignPreview(wxWindow* parent) : wxControl(parent, wxID_ANY, {}, {1, 1}, wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CAlignPreview::OnPaint, this);
}

const CAlignPreviewPlan& CAlignPreview::Layout(bool page1, int top)
{
    CatchAll(EError::AlignPreviewLayout, [&] {
        const COrvelleView* view = GetApp().GetActiveView();
        // Without a template, or a view to give the scale, the control and the plan stay as they
        // were and the caller gets the previous plan.
        if (!m_pTemplate || !view)
            return;
        const CRect place = PlaceAlignPreview(*m_pTemplate, page1, view->m_fUnitsPerPixelX, view->m_fUnitsPerPixelY,
                                              FromWx(GetParent()->GetClientSize()), top);
        SetSize(ToWx(place));
        // The plan has to be made for the size just set, because painting does not scale it.
        m_plan = PlanAlignPreview(*m_pTemplate, page1, view->m_fUnitsPerPixelX, view->m_fUnitsPerPixelY, place.Size());
        Refresh(false);
    });
    return m_plan;
}

void CAlignPreview::Draw(CDC& dc, const CAlignPreviewPlan& plan, CSize size)
{
    // The fill covers the whole picture and so comes first; the dimension lines and arrows come
    // last and lie over the outlines of the sheet.
    dc.FillRect(CRect::At({}, size), kWhite);
    for (const CRect& ellipse : plan.ellipses)
        dc.DrawEllipse(ellipse, {kBlack});
    for (const CRect& frame : plan.frames)
        dc.DrawFrame(frame, {kBlack});
    for (const auto& [from, to] : plan.lines)
        dc.DrawLine(from, to, {kBlack});
    for (const auto& [from, to] : plan.dimensionLines)
        DrawDimensionLine(dc, from, to);
    for (const CAlignPreviewPlan::Arrow& arrow : plan.arrows)
        DrawArrow(dc, arrow);
}

void CAlignPreview::OnPaint(wxPaintEvent&)
{
    // Created even when there is nothing to draw: on Windows, a paint handler without a wxPaintDC
    // leaves the area invalid and is called again and again.
    wxPaintDC paint(this);
    CatchAll(EError::AlignPreviewDraw, [&] {
        CDC dc(paint);
        if (m_pTemplate)
            Draw(dc, m_plan, FromWx(GetClientSize()));
    });
}
