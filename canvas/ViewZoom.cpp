/*
 * Lays out the label view for its zoom and window size, and converts between screen, client and
 * label coordinates. A new zoom passes through a fixed sequence: m_nZoom is set, UpdateScrollSizes
 * measures the page and the bars, CenterOrigin places the page in the client area that is left,
 * and then the scroll position is chosen. ScrollTo keeps m_ptScroll within the range that
 * m_sizeScroll allows, so that size has to be current before anything scrolls. OnSize repeats the
 * layout when the client area has changed.
 */
#include "canvas/OrvelleView.h"

#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"

#include <wx/settings.h>

namespace
{
/// The pixels that zoom-to-fit leaves free on every side.
constexpr int kFitInset = 8;

// The width is that of a vertical bar and the height that of a horizontal one, so the pair can be
// taken off a window's size as it is.
wxSize GetScrollBarThickness(const wxWindow& window)
{
    return {wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &window),
            wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, &window)};
}
} // namespace

CRect COrvelleView::GetClientBounds() const
{
    return CRect::At({}, FromWx(GetClientSize()));
}

// ScreenToClient of the screen's origin gives the shift from screen to client coordinates. With
// the client area at screen (300, 200) the shift is (-300, -200), and screen x 350 becomes client
// x 50.
CRect COrvelleView::ScreenRectToLabel(const CRect& rect) const
{
    return ClientToLabel(rect.Moved(FromWx(ScreenToClient({0, 0}))), true);
}

// The point travels as the bottom right corner of a rectangle, so it gets the same compensation
// for cutting off as ClientToLabel gives rectangles.
CPoint COrvelleView::ScreenPointToLabel(CPoint point) const
{
    return ScreenRectToLabel({0, 0, point.x, point.y}).BottomRight();
}

CPoint COrvelleView::LabelToScreen(CPoint point) const
{
    return FromWx(ClientToScreen(ToWx(LabelSizeToPixels(point, true, true))));
}

void COrvelleView::UpdateScrollSizes()
{
    CatchAll(EError::UpdateScrollSizes, [&] {
        // With sections missing the scroll size is empty, which leaves spare room on both axes and
        // so hides both bars.
        m_sizeScroll = HasAllSections() ? LabelToClient(m_rcPage, true, false).Inflated(kPageMargin).Size() : CSize();
        // Each bar takes room from the other axis.
        const wxSize spare = GetSize() - wxSize(m_sizeScroll.cx, m_sizeScroll.cy);
        const wxSize bars = GetScrollBarThickness(*this);
        // An axis needs its bar when the page is too long for it, or when the other axis's bar
        // takes the room that was left. A 500 by 400 window with a 490 by 450 page and bars of 15
        // has spare (10, -50): the height needs a bar, the 10 spare pixels of width are fewer than
        // 15, and both bars show.
        ShowScrollBars(*this, spare.x < (spare.y < 0 ? bars.x : 0), spare.y < (spare.x < 0 ? bars.y : 0));

        // Measured after the bars are shown or hidden, since they change the client area. OnSize
        // compares against this value.
        m_sizeClient = GetClientBounds().Size();
        SetScrollbar(wxHORIZONTAL, m_ptScroll.x, m_sizeClient.cx, m_sizeScroll.cx);
        SetScrollbar(wxVERTICAL, m_ptScroll.y, m_sizeClient.cy, m_sizeScroll.cy);
        // The old position may lie beyond the new range; this brings it back inside.
        ScrollTo(m_ptScroll);
    });
}

// Relies on the client area as the scroll bars leave it, so it is called after UpdateScrollSizes.
void COrvelleView::CenterOrigin()
{
    CatchAll(EError::CenterOrigin,
             [&] { m_ptOrigin = FindOrigin(LabelToClient(m_rcPage, true, false).Size(), GetClientBounds().Size()); });
}

// The largest position is the scroll size less the client area: 900 pixels in a client area of 600
// allow 0 to 300. When the page is the smaller one the limit is held at 0, which also keeps the
// bounds of std::clamp in order.
void COrvelleView::ScrollTo(CPoint position)
{
    const CSize client = GetClientBounds().Size();
    m_ptScroll = {std::clamp(position.x, 0, std::max(m_sizeScroll.cx - client.cx, 0)),
                  std::clamp(position.y, 0, std::max(m_sizeScroll.cy - client.cy, 0))};
    SetScrollPos(wxHORIZONTAL, m_ptScroll.x);
    SetScrollPos(wxVERTICAL, m_ptScroll.y);
    Refresh(false);
}

void COrvelleView::OnScroll(wxScrollWinEvent& event)
{
    // The bar has moved already. Setting its position here would cut GTK's scrolling animation short.
    (event.GetOrientation() == wxHORIZONTAL ? m_ptScroll.x : m_ptScroll.y) = event.GetPosition();
    Refresh(false);
}

void COrvelleView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    CatchAll(EError::ViewSize, [&] {
        // GTK also reports sizes that have not changed, and setting the scroll bars then would stop a scroll halfway.
        if (!m_bCanvasesReady || m_sizeClient == GetClientBounds().Size())
            return;
        // A maximized frame reaches its size some events later, so a different fitting area during
        // the wait means that the zoom has to be fitted again.
        if (m_bAwaitingMaximize && m_sizeFitted != GetFittingArea())
        {
            // The wait ends once the frame reports itself maximized and its size also differs from
            // the restored one; the state alone can come before the size.
            m_bAwaitingMaximize = !m_frame.IsMaximized() || m_frame.GetSize() == m_frame.GetRestoredRect().GetSize();
            ShowSide(true);
            return RefreshLayout();
        }
        UpdateScrollSizes();
        CenterOrigin();
    });
}

CSize COrvelleView::GetFittingArea() const
{
    // Room for both scroll bars is set aside whether they show or not.
    return CRect::At({}, FromWx(GetSize() - GetScrollBarThickness(*this))).Inflated(-kFitInset).Size();
}

void COrvelleView::ZoomToFit()
{
    CatchAll(EError::ZoomToFit, [&] {
        RepairCurrentSide();
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (!section)
            return;

        // Kept so that OnSize can tell whether the area has changed since this fit.
        m_sizeFitted = GetFittingArea();
        const CSize canvas = GetSectionCanvas(m_strCurrentSide)->GetSize();
        // On each axis the tighter limit counts: an area of 800 by 600 with a canvas of 1000 by
        // 500 gives 800 by 500.
        m_nZoom = FindFittingZoom(section->GetBoundingRect().Size(),
                                  {std::min(m_sizeFitted.cx, canvas.cx), std::min(m_sizeFitted.cy, canvas.cy)});
        OnDiscShapeChanged();
        UpdateScrollSizes();
        CenterOrigin();
    });
}

void COrvelleView::ShowSide(bool zoomToFit)
{
    CatchAll(EError::ShowSide, [&] {
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (!section)
            return;

        UpdatePageRects();
        if (zoomToFit)
            ZoomToFit();
        const CRect bounds = section->GetBoundingRect();
        ScrollToCenter({bounds.left + bounds.Width() / 2, bounds.top + bounds.Height() / 2});
    });
}

// The error code comes from the caller, so a failure is reported under the command that asked for
// the side.
void COrvelleView::GoToSide(const std::string& side, EError error)
{
    CatchAll(error, [&] {
        m_strCurrentSide = side;
        ShowCurrentSide();
        SetFocus();
    });
}

void COrvelleView::OnZoomIn()
{
    CatchAll(EError::ZoomIn, [&] {
        const CRichChild* section = FindObject(m_strCurrentSide);
        const CCanvas* canvas = GetSectionCanvas(m_strCurrentSide);
        if (!section || !canvas)
            return;

        // The step is tried on a copy of the transform, so the view keeps its zoom when the
        // section would outgrow its canvas.
        CViewTransform larger = *this;
        larger.m_nZoom += kZoomStep;
        const CRect pixels = larger.LabelToClient(section->GetBoundingRect(), true, false);
        // The canvas is the upper limit here; kMaxFitZoom plays no part in this check.
        if (!pixels.IsEmpty() && pixels.Width() <= canvas->GetSize().cx && pixels.Height() <= canvas->GetSize().cy)
            ChangeZoom(larger.m_nZoom);
    });
}

void COrvelleView::OnZoomOut()
{
    // From zoom 7 this gives 6, not 5.
    CatchAll(EError::ZoomOut, [&] { ChangeZoom(std::max(m_nZoom - kZoomStep, kMinZoom)); });
}

void COrvelleView::ChangeZoom(int zoom)
{
    // Taken before the zoom, the origin and the scroll position change, because the conversion
    // depends on them.
    const CPoint center = ClientPointToLabel(GetClientCenter(), true);
    // A zoom chosen by hand ends the wait for the maximized size; otherwise the next size event
    // would fit the zoom again and undo the choice.
    m_bAwaitingMaximize = false;
    m_nZoom = zoom;
    OnDiscShapeChanged();
    UpdateScrollSizes();
    CenterOrigin();
    ScrollToCenter(center);
    RedrawObject(nullptr, true);
}

CPoint COrvelleView::GetClientCenter() const
{
    return FromWx(wxPoint() + GetClientSize() / 2);
}

// The point's present distance from the middle of the client area is how far to scroll. With the
// point at client x 500 and the middle at 400, the position grows by 100, as far as ScrollTo
// allows.
void COrvelleView::ScrollToCenter(CPoint labelPoint)
{
    ScrollTo(m_ptScroll + LabelSizeToPixels(labelPoint, true, true) - GetClientCenter());
}

// A page is a tenth of the scroll size and a line a tenth of a page, each at least 1: a height of
// 1500 gives 150 and 15.
CSize COrvelleView::GetScrollPageSize() const
{
    return {std::max(m_sizeScroll.cx / 10, 1), std::max(m_sizeScroll.cy / 10, 1)};
}

CSize COrvelleView::GetScrollLineSize() const
{
    const CSize page = GetScrollPageSize();
    return {std::max(page.cx / 10, 1), std::max(page.cy / 10, 1)};
}

void COrvelleView::OnMouseWheel(wxMouseEvent& event)
{
    // Left to the toolkit, a notch would move the bar by its step of one pixel.
    const CSize client = GetClientBounds().Size();
    const bool canScrollVert = m_sizeScroll.cy > client.cy;
    const bool canScrollHorz = m_sizeScroll.cx > client.cx;
    // As a scroll view does: the wheel scrolls up and down, or sideways when only that is possible.
    const bool horizontal =
        event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? canScrollHorz : !canScrollVert && canScrollHorz;
    if (!horizontal && !canScrollVert)
        return;

    // Keeps the divisor below from being zero.
    const int delta = std::max(event.GetWheelDelta(), 1);
    // Fine wheels send parts of a notch, so the rest is carried over. With a delta of 120 and 3
    // lines per notch, a rotation of 30 gives 90 and no line; the next 30 makes 180, which is one
    // line with 60 left.
    m_nWheelRemainder += event.GetWheelRotation() * std::max(event.GetLinesPerAction(), 1);
    const int lines = m_nWheelRemainder / delta;
    m_nWheelRemainder %= delta;
    if (lines == 0)
        return;

    const int line = horizontal ? GetScrollLineSize().cx : GetScrollLineSize().cy;
    const int page = horizontal ? GetScrollPageSize().cx : GetScrollPageSize().cy;
    // Turning the wheel away from the user moves up the page; a sideways wheel turned right moves to the right.
    const int sign = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? 1 : -1;
    // One event moves at most a page: 12 lines of 15 pixels make 180, which a page of 150 cuts to
    // 150.
    const int distance = sign * std::clamp(lines * line, -page, page);
    ScrollTo(m_ptScroll + (horizontal ? CPoint{distance, 0} : CPoint{0, distance}));
}
