#include "controls/OwnerButton.h"

#include "app/OrvelleApp.h"
#include "controls/WrapText.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

namespace
{
// The buttons sit on the light tile under any desktop theme, so their colours do not follow the theme either.
constexpr COLORREF kFaceColor = 0xD0D0D0;
constexpr COLORREF kShadowColor = 0x707070;
constexpr COLORREF kHighlightColor = kWhite;

constexpr int kImageMargin = 3;
constexpr int kCaptionIndent = 7;
constexpr CPoint kOnePixelIn{1, 1};
constexpr unsigned char kDisabledIconBrightness = 200;

wxBitmap LoadIconResource(int id)
{
    const wxImage image = LoadImageResource(id);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}
} // namespace

COwnerButton::COwnerButton(wxWindow* parent, const wxString& caption, const CRect& rect, EMode mode) : m_mode(mode)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, ToWx(rect.TopLeft()), ToWx(rect).GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    wxControl::SetLabel(caption);
    SetFont(GetApp().m_fontUIScaled);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        OnDraw(dc);
    });
    Bind(wxEVT_ENTER_WINDOW, &COwnerButton::OnMouseMove, this);
    Bind(wxEVT_MOTION, &COwnerButton::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetState(m_bHot, false); });
    Bind(wxEVT_LEFT_DOWN, &COwnerButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_DCLICK, &COwnerButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerButton::OnLButtonUp, this);
    Bind(wxEVT_IDLE, &COwnerButton::OnIdle, this);
    Bind(wxEVT_KEY_DOWN, &COwnerButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &COwnerButton::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &COwnerButton::OnKillFocus, this);
}

void COwnerButton::SetIcons(const wxBitmap& in, const wxBitmap& out)
{
    m_iconIn = in;
    m_iconOut = in.IsOk() && out.IsOk() ? out : in;
    Refresh();
}

void COwnerButton::SetIconIds(int inId, int outId)
{
    SetIcons(LoadIconResource(inId), LoadIconResource(outId));
}

void COwnerButton::SetCursorId(int id)
{
    SetCursor(LoadCursorResource(id));
}

void COwnerButton::SetTooltipText(const wxString& text, bool activate)
{
    if (activate)
        SetToolTip(text);
    else
        UnsetToolTip();
}

void COwnerButton::SetCaptionCentered(bool centered)
{
    SetState(m_bCaptionCentered, centered);
}

void COwnerButton::DrawTransparent()
{
    SetState(m_bTransparent, true);
}

void COwnerButton::SetCheck(bool checked)
{
    SetState(m_bChecked, checked && IsCheckMode());
}

void COwnerButton::Click()
{
    if (!IsEnabled())
        return;
    // Taking the focus lets an edit that had it tidy its text before the command reads it.
    SetFocus();
    OnClicked();
}

void COwnerButton::OnClicked()
{
    if (IsCheckMode())
        SetCheck(!m_bChecked);
    else if (!m_strUrl.empty())
        OpenLink(m_strUrl);

    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

bool COwnerButton::Enable(bool enable)
{
    if (!enable)
    {
        // The keyboard would be dead with the focus on a disabled control.
        if (HasFocus())
            Navigate();
        CancelHover();
    }
    Refresh();
    return wxControl::Enable(enable);
}

void COwnerButton::SetLabel(const wxString& caption)
{
    wxControl::SetLabel(caption);
    Refresh();
}

CRect COwnerButton::GetBounds() const
{
    return FromWx(GetClientRect());
}

CPoint COwnerButton::GetPressedOffset() const
{
    return IsPressed() && !IsCheckMode() ? kOnePixelIn : CPoint{};
}

void COwnerButton::OnDraw(wxDC& dc)
{
    PaintFace(dc);
    PaintBorder(dc);
    PaintCaption(dc, PaintIcon(dc));
}

void COwnerButton::PaintFace(wxDC& dc)
{
    CDC face(dc);
    if (m_bTransparent)
        TileBitmap(face, GetBounds());
    else
        face.FillRect(GetBounds(), kFaceColor);
}

void COwnerButton::PaintBorder(wxDC& dc) const
{
    CDC border(dc);
    if (IsPressed())
        border.Draw3dRect(GetBounds(), kShadowColor, kHighlightColor);
    else if (m_bHot)
        border.Draw3dRect(GetBounds(), kHighlightColor, kShadowColor);
}

CRect COwnerButton::PaintIcon(wxDC& dc) const
{
    CRect room = GetBounds().Moved(GetPressedOffset());
    const wxBitmap& icon = IsPressed() || (m_bHot && !IsCheckMode()) ? m_iconIn : m_iconOut;
    if (!icon.IsOk())
        return room;

    const int margin = GetLabel().empty() ? (room.Width() - icon.GetWidth()) / 2 : kImageMargin;
    dc.DrawBitmap(IsEnabled() ? icon : icon.ConvertToDisabled(kDisabledIconBrightness), room.left + margin,
                  room.top + (room.Height() - icon.GetHeight()) / 2, true);
    room.left += kImageMargin + icon.GetWidth();
    return room;
}

void COwnerButton::PaintCaption(wxDC& dc, const CRect& room) const
{
    dc.SetFont(GetFont());
    wxString caption = WrapText(dc, GetLabel(), room.Width());
    if (dc.GetMultiLineTextExtent(caption).y > room.Height())
        caption = GetLabel();

    const CSize size = FromWx(dc.GetMultiLineTextExtent(caption));
    const CPoint margin{m_bCaptionCentered ? (room.Width() - size.cx) / 2 : kCaptionIndent,
                        (room.Height() - size.cy) / 2};
    PaintInk([&](CPoint offset, COLORREF color) {
        dc.SetTextForeground(ToWx(color));
        dc.DrawLabel(caption, ToWx(CRect::At(room.TopLeft() + margin + offset, size)), wxALIGN_CENTER_HORIZONTAL);
    });
}

void COwnerButton::PaintInk(const std::function<void(CPoint, COLORREF)>& draw) const
{
    if (!IsEnabled())
        draw(kOnePixelIn, kHighlightColor);
    draw({}, IsEnabled() ? kBlack : kShadowColor);
}

// While the left button is down the window it went down on gets every mouse event, so nothing needs capturing.
void COwnerButton::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!event.LeftIsDown())
        SetState(m_bMouseDown, false);
    if (m_bMouseDown || !event.LeftIsDown())
        SetState(m_bHot, GetClientRect().Contains(event.GetPosition()));
}

void COwnerButton::OnLButtonDown(wxMouseEvent&)
{
    SetFocus();
    SetState(m_bHot, true);
    SetState(m_bMouseDown, true);
}

void COwnerButton::OnLButtonUp(wxMouseEvent& event)
{
    const bool clicked = m_bMouseDown && GetClientRect().Contains(event.GetPosition());
    SetState(m_bMouseDown, false);
    if (clicked)
        Click();
}

// The toolkit does not tell of a pointer that leaves right after a click.
void COwnerButton::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_bHot && !GetScreenRect().Contains(wxGetMousePosition()))
        SetState(m_bHot, false);
}

void COwnerButton::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE && !event.HasModifiers())
        SetState(m_bSpaceDown, true);
    else if (IsEnterKey(event))
        Click();
    else
        event.Skip();
}

void COwnerButton::OnKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_SPACE || !m_bSpaceDown)
        return event.Skip();
    SetState(m_bSpaceDown, false);
    Click();
}

void COwnerButton::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    CancelHover();
}

void COwnerButton::SetState(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Refresh();
}

void COwnerButton::CancelHover()
{
    for (bool* flag : {&m_bHot, &m_bMouseDown, &m_bSpaceDown})
        SetState(*flag, false);
}

bool IsEnterKey(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
}
