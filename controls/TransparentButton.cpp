/*
 * Draws a check box or radio button by hand over the background tile and keeps its state in a few
 * flags. The mouse and key handlers change these through SetState, which repaints when a value
 * really changes. A finished press, by mouse or Space, ends in Click, which calls SetCheck and
 * then sends the event; SetCheck alone sends none. Radio buttons find their group among their
 * siblings each time, so the order of creation and the wxRB_GROUP flag decide who belongs
 * together.
 */
#include "controls/TransparentButton.h"

#include "app/OrvelleApp.h"
#include "controls/SkinStatics.h"
#include "platform/CatchAll.h"
#include "platform/Region.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <utility>

namespace
{
// Like the push buttons, the boxes keep their colours under any desktop theme, as they stand on the light tile.
constexpr COLORREF kFaceColor = kWhite;
constexpr COLORREF kPressedFaceColor = 0xC0C0C0;
constexpr COLORREF kShadowColor = 0x808080;
constexpr COLORREF kDarkShadowColor = 0x404040;
constexpr COLORREF kLightColor = 0xC0C0C0;
constexpr COLORREF kHighlightColor = kWhite;
constexpr int kBoxSize = 13;
constexpr int kRadioSize = 12;
constexpr int kCaptionGap = 4;
static_assert(CTransparentButton::kCaptionLeft == kBoxSize + kCaptionGap);

// The tick inside a check box, row by row from its top-left corner.
constexpr const char* kTick[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};
// The tick is 7 pixels wide and high, so 3 + 7 + 3 fills the box of 13 evenly.
constexpr CPoint kTickOffset{3, 3};
} // namespace

CTransparentButton::CTransparentButton(wxWindow* parent, const wxString& caption, const CRect& rect, EKind kind,
                                       long style, int captionLeft)
    : m_kind(kind), m_nCaptionLeft(captionLeft)
{
    // OnDraw covers the background itself, so erasing it beforehand would only cause flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Box and caption are centred in the height, so a new size needs a full repaint. wxWANTS_CHARS
    // brings the arrow keys and Tab to OnKeyDown.
    Create(parent, wxID_ANY, ToWx(rect.TopLeft()), ToWx(rect).GetSize(),
           (style & ~wxBORDER_MASK) | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS);
    // The base version is enough here, as SetFont on the next line makes the control grow,
    // measured with the final font.
    wxControl::SetLabel(caption);
    SetFont(GetApp().m_fontUIScaled);

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        CatchAll(EError::TransparentButtonPaint, [&] { OnDraw(dc); });
    });
    Bind(wxEVT_ENTER_WINDOW, &CTransparentButton::OnMouseMove, this);
    Bind(wxEVT_MOTION, &CTransparentButton::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetState(m_bHot, false); });
    Bind(wxEVT_LEFT_DOWN, &CTransparentButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CTransparentButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CTransparentButton::OnLButtonUp, this);
    Bind(wxEVT_KEY_DOWN, &CTransparentButton::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CTransparentButton::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        Refresh();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        // Without the focus the release of Space would not arrive here, so a press under way is
        // dropped.
        m_bMouseDown = m_bSpaceDown = false;
        Refresh();
    });
}

void CTransparentButton::SetCheck(bool checked)
{
    if (checked && m_kind == EKind::RadioButton)
        for (CTransparentButton* other : GetGroup())
            if (other != this)
                other->SetState(other->m_bChecked, false);
    SetState(m_bChecked, checked);
}

// A check box toggles, while a radio button can only be switched on; clicking a checked one sends
// the event again. The event carries the new state, so SetCheck has to come first.
void CTransparentButton::Click()
{
    if (!IsEnabled())
        return;
    SetFocus();
    const bool radio = m_kind == EKind::RadioButton;
    SetCheck(radio || !m_bChecked);

    wxCommandEvent event(radio ? wxEVT_RADIOBUTTON : wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(m_bChecked);
    ProcessWindowEvent(event);
}

// Walks back to the sibling with wxRB_GROUP, or to the start of the unbroken run of radio buttons,
// then forward to the next flag or other control. For siblings A (flag), B, C (flag), D, the group
// of B is A and B, and that of D is C and D.
std::vector<CTransparentButton*> CTransparentButton::GetGroup()
{
    std::vector<CTransparentButton*> group;
    if (m_kind != EKind::RadioButton)
        return group;
    const auto asRadio = [](wxWindow* window) {
        auto* button = dynamic_cast<CTransparentButton*>(window);
        return button && button->m_kind == EKind::RadioButton ? button : nullptr;
    };
    const wxWindowList& siblings = GetParent()->GetChildren();
    auto first = siblings.Find(this);
    while (!first->GetData()->HasFlag(wxRB_GROUP) && first->GetPrevious() && asRadio(first->GetPrevious()->GetData()))
        first = first->GetPrevious();
    for (auto node = first; node && asRadio(node->GetData()); node = node->GetNext())
    {
        if (node != first && node->GetData()->HasFlag(wxRB_GROUP))
            break;
        group.push_back(asRadio(node->GetData()));
    }
    return group;
}

bool CTransparentButton::Enable(bool enable)
{
    return CatchAll(EError::TransparentButtonEnable, false, [&] {
        if (!enable)
        {
            // The keyboard would be dead with the focus on a disabled control.
            if (HasFocus())
                Navigate();
            // Plain assignments are enough, as the repaint follows anyway.
            m_bHot = m_bMouseDown = m_bSpaceDown = false;
        }
        Refresh();
        return wxControl::Enable(enable);
    });
}

void CTransparentButton::SetLabel(const wxString& caption)
{
    wxControl::SetLabel(caption);
    GrowToShowCaption();
    Refresh();
}

bool CTransparentButton::SetFont(const wxFont& font)
{
    const bool changed = wxControl::SetFont(font);
    GrowToShowCaption();
    return changed;
}

void CTransparentButton::GrowToShowCaption()
{
    // One pixel more on the right for the focus frame around the caption.
    GrowToShowText(*this, GetLabel(), m_nCaptionLeft + 1);
}

void CTransparentButton::OnDraw(wxDC& dc)
{
    TileUnder(*this, dc);
    PaintBox(dc);
    PaintCaption(dc);
}

// The box is nested from the outside in: two bevels of one pixel each, then a face of 9 by 9. In a
// client area 21 high it starts at y (21 - 13) / 2 = 4.
void CTransparentButton::PaintBox(wxDC& paint) const
{
    CDC dc(paint);
    const bool enabled = IsEnabled();
    const COLORREF face = enabled && !IsPressed() ? kFaceColor : kPressedFaceColor;
    const COLORREF ink = enabled ? kBlack : kShadowColor;
    if (m_kind == EKind::CheckBox)
    {
        const CRect box = CRect::At({0, (GetClientSize().y - kBoxSize) / 2}, {kBoxSize, kBoxSize});
        dc.Draw3dRect(box, kShadowColor, kHighlightColor);
        dc.Draw3dRect(box.Inflated(-1), kDarkShadowColor, kLightColor);
        dc.FillRect(box.Inflated(-2), face);
        if (m_bChecked)
            for (int row = 0; row < static_cast<int>(std::size(kTick)); ++row)
                for (int column = 0; kTick[row][column]; ++column)
                    if (kTick[row][column] == '#')
                        dc.FillRect(CRect::At(box.TopLeft() + kTickOffset + CPoint{column, row}, {1, 1}), ink);
        return;
    }
    const CRect box = CRect::At({0, (GetClientSize().y - kRadioSize) / 2}, {kRadioSize, kRadioSize});
    // Each smaller ellipse covers the middle of the one before, so the order matters: 12 pixels
    // for the ring, 10 for the face and 4 for the dot.
    dc.FillRegion(CRegion::Ellipse(box), kShadowColor);
    dc.FillRegion(CRegion::Ellipse(box.Inflated(-1)), face);
    if (m_bChecked)
        dc.FillRegion(CRegion::Ellipse(box.Inflated(-4)), ink);
}

void CTransparentButton::PaintCaption(wxDC& dc) const
{
    // As on the statics, an "&" is shown, not taken for a mnemonic.
    const wxString caption = GetLabel();
    dc.SetFont(GetFont());
    const CSize size = FromWx(dc.GetMultiLineTextExtent(caption));
    const CRect room = CRect::At({m_nCaptionLeft, (GetClientSize().y - size.cy) / 2}, size);
    const auto write = [&](CPoint offset, COLORREF color) {
        dc.SetTextForeground(ToWx(color));
        dc.DrawLabel(caption, ToWx(room.Moved(offset)), wxALIGN_LEFT | wxALIGN_TOP);
    };
    // The light copy goes first, one pixel down and right, so that the grey text over it looks
    // engraved.
    if (!IsEnabled())
        write({1, 1}, kHighlightColor);
    write({}, IsEnabled() ? kBlack : kShadowColor);

    if (HasFocus() && !caption.empty())
    {
        CDC frame(dc);
        frame.DrawFrame(room.Inflated(1), {kBlack, EPenStyle::Dot});
    }
}

// While the left button is down the window it went down on gets every mouse event, so nothing needs capturing.
void CTransparentButton::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    // A button released elsewhere is noticed here, at the first movement without it, and ends the
    // pressed state.
    if (!event.LeftIsDown())
        SetState(m_bMouseDown, false);
    SetState(m_bHot, GetClientRect().Contains(event.GetPosition()));
}

void CTransparentButton::OnLButtonDown(wxMouseEvent&)
{
    SetFocus();
    SetState(m_bHot, true);
    SetState(m_bMouseDown, true);
}

void CTransparentButton::OnLButtonUp(wxMouseEvent& event)
{
    // This is worked out before the flag is cleared. Releasing the button outside the control
    // cancels the click.
    const bool clicked = m_bMouseDown && GetClientRect().Contains(event.GetPosition());
    SetState(m_bMouseDown, false);
    if (clicked)
        Click();
}

// Space only presses the control; the click comes when it is released, so the repeats of a held
// key change nothing.
void CTransparentButton::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_SPACE && !event.HasModifiers())
        SetState(m_bSpaceDown, true);
    else if (m_kind == EKind::RadioButton && (key == WXK_DOWN || key == WXK_RIGHT))
        MoveInGroup(1);
    else if (m_kind == EKind::RadioButton && (key == WXK_UP || key == WXK_LEFT))
        MoveInGroup(-1);
    else if (key == WXK_TAB)
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    else
        event.Skip();
}

void CTransparentButton::OnKeyUp(wxKeyEvent& event)
{
    // A Space that was pressed in another window and is released here must not click.
    if (event.GetKeyCode() != WXK_SPACE || !m_bSpaceDown)
        return event.Skip();
    SetState(m_bSpaceDown, false);
    Click();
}

// Goes round the group past disabled buttons and clicks the first enabled one. Adding count keeps
// the index from being negative: from 0 in a group of 4, a step of -1 gives (-1 + 4) % 4 = 3. If
// no other button is enabled, nothing happens.
void CTransparentButton::MoveInGroup(int step)
{
    const std::vector<CTransparentButton*> group = GetGroup();
    const auto count = static_cast<int>(group.size());
    const int here = static_cast<int>(std::find(group.begin(), group.end(), this) - group.begin());
    for (int i = 1; i < count; ++i)
        if (CTransparentButton* next = group[((here + step * i) % count + count) % count]; next->IsEnabled())
            return next->Click();
}

void CTransparentButton::SetState(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        Refresh();
}
