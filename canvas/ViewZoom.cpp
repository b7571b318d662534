#include "canvas/OrvelleView.h"

#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/settings.h>

namespace
{
/// The pixels that zoom-to-fit leaves free on every side.
constexpr int kFitInset = 8;
} // namespace

CRect COrvelleView::GetClientBounds() const
{
    return CRect::At({}, FromWx(GetClientSize()));
}

CRect COrvelleView::ScreenRectToLabel(const CRect& rect) const
{
    return ClientToLabel(rect.Moved(FromWx(ScreenToClient({0, 0}))), true);
}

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
        m_sizeScroll = HasAllSections() ? LabelToClient(m_rcPage, true, false).Inflated(kPageMargin).Size() : CSize();
        // A scroll bar that comes or goes changes the room along the other axis, so they settle in the second round.
        for (int round = 0; round < 2; ++round)
        {
            SetScrollbar(wxHORIZONTAL, m_ptScroll.x, GetClientSize().x, m_sizeScroll.cx);
            SetScrollbar(wxVERTICAL, m_ptScroll.y, GetClientSize().y, m_sizeScroll.cy);
        }
        ScrollTo(m_ptScroll);
    });
}

void COrvelleView::CenterOrigin()
{
    CatchAll(EError::CenterOrigin,
             [&] { m_ptOrigin = FindOrigin(LabelToClient(m_rcPage, true, false).Size(), GetClientBounds().Size()); });
}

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
    CPoint position = m_ptScroll;
    (event.GetOrientation() == wxHORIZONTAL ? position.x : position.y) = event.GetPosition();
    ScrollTo(position);
}

void COrvelleView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    CatchAll(EError::ViewSize, [&] {
        if (!m_bCanvasesReady)
            return;
        if (m_bAwaitingMaximize && m_sizeFitted != GetFittingArea())
        {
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
    const wxSize bars(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                      wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this));
    return CRect::At({}, FromWx(GetSize() - bars)).Inflated(-kFitInset).Size();
}

void COrvelleView::ZoomToFit()
{
    CatchAll(EError::ZoomToFit, [&] {
        RepairCurrentSide();
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (!section)
            return;

        m_sizeFitted = GetFittingArea();
        const CSize canvas = GetSectionCanvas(m_strCurrentSide)->GetSize();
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

        CViewTransform larger = *this;
        larger.m_nZoom += kZoomStep;
        const CRect pixels = larger.LabelToClient(section->GetBoundingRect(), true, false);
        if (!pixels.IsEmpty() && pixels.Width() <= canvas->GetSize().cx && pixels.Height() <= canvas->GetSize().cy)
            ChangeZoom(larger.m_nZoom);
    });
}

void COrvelleView::OnZoomOut()
{
    CatchAll(EError::ZoomOut, [&] { ChangeZoom(std::max(m_nZoom - kZoomStep, kMinZoom)); });
}

void COrvelleView::ChangeZoom(int zoom)
{
    const CPoint center = ClientPointToLabel(GetClientCenter(), true);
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

void COrvelleView::ScrollToCenter(CPoint labelPoint)
{
    ScrollTo(m_ptScroll + LabelSizeToPixels(labelPoint, true, true) - GetClientCenter());
}
