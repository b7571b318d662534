#include "controls/OwnerTabCtrl.h"

#include "app/OrvelleApp.h"
#include "controls/SkinStatics.h"
#include "frame/BarPainting.h"
#include "platform/WxConversions.h"

#include <wx/control.h>
#include <wx/dcclient.h>

namespace
{
/// The chosen tab rises this much above the others.
constexpr int kSelectedRise = 2;
constexpr int kTextMargin = 3;
} // namespace

COwnerTabCtrl::COwnerTabCtrl(wxWindow* parent, const CRect& rect, int tabWidth)
    : wxWindow(parent, wxID_ANY, ToWx(rect).GetPosition(), ToWx(rect).GetSize(), wxBORDER_NONE), m_nTabWidth(tabWidth)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_LEFT_DOWN, &COwnerTabCtrl::OnLeftDown, this);
}

void COwnerTabCtrl::SetTabs(std::vector<std::string> texts)
{
    m_arrTexts = std::move(texts);
    m_nSelected = 0;
    Refresh();
}

void COwnerTabCtrl::SetCurSel(int index)
{
    if (index < 0 || index >= std::ssize(m_arrTexts))
        return;
    m_nSelected = index;
    Refresh();
}

CRect COwnerTabCtrl::GetItemRect(int index) const
{
    const int height = GetClientSize().y;
    const int top = index == m_nSelected ? 0 : kSelectedRise;
    return {index * m_nTabWidth, top, (index + 1) * m_nTabWidth, height};
}

void COwnerTabCtrl::OnPaint()
{
    wxPaintDC paint(this);
    TileUnder(*this, paint);
    paint.SetFont(GetFont());
    for (int index = 0; index < std::ssize(m_arrTexts); ++index)
        DrawItem(paint, index, GetItemRect(index), index == m_nSelected);
}

void COwnerTabCtrl::OnLeftDown(const wxMouseEvent& event)
{
    const int index = event.GetX() / std::max(m_nTabWidth, 1);
    if (index < 0 || index >= std::ssize(m_arrTexts) || !GetItemRect(index).Contains(FromWx(event.GetPosition())))
        return;
    SetCurSel(index);
    if (m_onSelChange)
        m_onSelChange(index);
}

wxString CColorTabCtrl::FitText(const wxDC& dc, const std::string& text, int width)
{
    return wxControl::Ellipsize(AnsiToWx(text), dc, wxELLIPSIZE_END, width, wxELLIPSIZE_FLAGS_NONE);
}

void CColorTabCtrl::DrawItem(wxDC& dc, int index, const CRect& rect, bool selected)
{
    {
        CDC target(dc);
        DrawBevel(target, rect, kBarHighlight, kBarShadow);
        if (!selected)
            target.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}, {kBarHighlight});
    }
    CRect text = rect;
    text.left += kTextMargin;
    text.right -= kTextMargin;
    text.top += kTextMargin + (selected ? 1 : 0);
    dc.SetTextForeground(*wxBLACK);
    const wxString shown = FitText(dc, GetTabs()[index], text.Width());
    dc.DrawLabel(shown, ToWx(text), wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}
