/*
 * Turns a mouse press on either half of the control into calls of the step handler. OnLeftDown
 * notes the half in m_nPressed, captures the mouse, steps once and starts a one-shot timer;
 * OnTimer steps again and restarts it with the shorter interval. Stop ends this when the button is
 * released or the capture is lost. m_nPressed is zero at rest and also tells OnPaint which half to
 * draw sunken.
 */
#include "controls/UpDownButton.h"

#include "controls/DialogUnits.h"

#include "platform/DC.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
constexpr COLORREF kFaceColor = 0xD4D0C8;
constexpr COLORREF kShadowColor = 0x808080;
constexpr COLORREF kArrowColor = 0x000000;
constexpr int kFirstRepeatMilliseconds = 400;
constexpr int kRepeatMilliseconds = 60;
} // namespace

CUpDownButton::CUpDownButton(wxWindow* parent, const CRect& rect, std::function<void(int)> onStep)
    : wxControl(parent, wxID_ANY, ToWx(rect.TopLeft()), wxSize(rect.Width(), rect.Height()), wxBORDER_NONE),
      m_onStep(std::move(onStep)), m_timerRepeat(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CUpDownButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CUpDownButton::OnLeftDown, this);
    // The second press of a fast pair arrives as a double click; without this line it would make
    // no step.
    Bind(wxEVT_LEFT_DCLICK, &CUpDownButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { Stop(); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Stop(); });
    Bind(wxEVT_TIMER, &CUpDownButton::OnTimer, this);
}

CUpDownButton* CUpDownButton::AttachTo(wxWindow& field, std::function<void(int)> onStep)
{
    const int arrowsWidth = DialogUnits(11, 14).cx;
    wxRect placed = field.GetRect();
    placed.width -= arrowsWidth;
    field.SetSize(placed);
    // GetRight is the last pixel inside, hence the + 1. With arrows 17 wide, a field at x 10 and
    // 100 wide shrinks to 83 and ends at pixel 92; the arrows run from 93 up to 110.
    return new CUpDownButton(
        field.GetParent(),
        {placed.GetRight() + 1, placed.y, placed.GetRight() + 1 + arrowsWidth, placed.GetBottom() + 1},
        std::move(onStep));
}

void CUpDownButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CDC dc(paint);
    const CSize size = FromWx(GetClientSize());
    const int half = size.cy / 2;
    for (const int step : {1, -1})
    {
        const CRect box = step > 0 ? CRect{0, 0, size.cx, half} : CRect{0, half, size.cx, size.cy};
        dc.FillRect(box, kFaceColor);
        dc.Draw3dRect(box, m_nPressed == step ? kShadowColor : kWhite, m_nPressed == step ? kWhite : kShadowColor);
        // A small triangle, drawn row by row so that it is exact at any size.
        const int centre = size.cx / 2;
        // At 17 x 20 pixels, half is 10 and rows is min(5, 5) = 5, so the rows are 1, 3, 5, 7 and
        // 9 pixels wide.
        const int rows = std::max(1, std::min(half / 2, size.cx / 3));
        const int baseY = box.top + (box.Height() - rows) / 2;
        for (int row = 0; row < rows; ++row)
        {
            const int y = step > 0 ? baseY + row : baseY + rows - 1 - row;
            dc.FillRect({centre - row, y, centre + row + 1, y + 1}, kArrowColor);
        }
    }
}

void CUpDownButton::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    m_nPressed = event.GetY() < GetClientSize().y / 2 ? 1 : -1;
    if (!HasCapture())
        CaptureMouse();
    Refresh(false);
    if (m_onStep)
        m_onStep(m_nPressed);
    m_timerRepeat.StartOnce(kFirstRepeatMilliseconds);
}

void CUpDownButton::OnTimer(wxTimerEvent&)
{
    // Stop may have run inside the step handler, before the timer was started again; the repeating
    // then ends here.
    if (m_nPressed == 0)
        return;
    if (m_onStep)
        m_onStep(m_nPressed);
    m_timerRepeat.StartOnce(kRepeatMilliseconds);
}

void CUpDownButton::Stop()
{
    m_timerRepeat.Stop();
    // After a lost capture there is nothing to release, and ReleaseMouse must not be called
    // without the capture.
    if (HasCapture())
        ReleaseMouse();
    if (m_nPressed != 0)
    {
        m_nPressed = 0;
        Refresh(false);
    }
}
