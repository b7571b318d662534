/*
 * Draws two arrows and turns mouse presses into steps of +1 or -1 for the handler. A press
 * captures the mouse, steps once and arms a one-shot timer, which steps and rearms itself until
 * Stop clears m_nPressed.
 */
#include "controls/SpinArrows.h"

#include "controls/SkinStatics.h"
#include "platform/DC.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

namespace
{
// Longer than the later interval, so that an ordinary click counts only once.
constexpr int kFirstRepeatMilliseconds = 400;
constexpr int kRepeatMilliseconds = 60;
constexpr COLORREF kFace = 0xE0E0E0;
constexpr COLORREF kPressedFace = 0xB0B0B0;
constexpr COLORREF kEdge = 0x707070;
} // namespace

CSpinArrows::CSpinArrows(wxWindow* parent, const CRect& rect, StepHandler onStep)
    : wxControl(parent, wxID_ANY, ToWx(rect).GetPosition(), ToWx(rect).GetSize(), wxBORDER_NONE),
      m_onStep(std::move(onStep)), m_timerRepeat(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CSpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSpinArrows::OnLButtonDown, this);
    // The second press of a quick pair arrives as a double click; unbound, fast clicking would
    // lose steps.
    Bind(wxEVT_LEFT_DCLICK, &CSpinArrows::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CSpinArrows::OnLButtonUp, this);
    // The toolkit requires this handler of a window that captures the mouse, as no button release
    // will follow.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Stop(); });
    Bind(wxEVT_TIMER, &CSpinArrows::OnTimer, this);
}

int CSpinArrows::StepAt(wxPoint point) const
{
    return point.y < GetClientSize().y / 2 ? 1 : -1;
}

void CSpinArrows::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CDC dc(paint);
    const wxSize size = GetClientSize();
    const int half = size.y / 2;
    for (const int step : {1, -1})
    {
        const CRect box = step > 0 ? CRect{0, 0, size.x, half} : CRect{0, half, size.x, size.y};
        dc.FillRect(box, m_nPressed == step ? kPressedFace : kFace);
        dc.DrawFrame(box, CPen(kEdge));
        // A small solid triangle, pointing the way the value goes.
        const int middle = box.left + box.Width() / 2;
        // A box 16 wide and 10 high gets 4 rows, of 1, 3, 5 and 7 pixels for the upper arrow and
        // the reverse for the lower.
        const int rows = std::max(1, std::min(box.Height() / 2 - 1, box.Width() / 2 - 1));
        const int top = box.top + (box.Height() - rows) / 2;
        for (int row = 0; row < rows; ++row)
        {
            const int reach = step > 0 ? row : rows - 1 - row;
            dc.FillRect({middle - reach, top + row, middle + reach + 1, top + row + 1}, kBlack);
        }
    }
}

void CSpinArrows::OnLButtonDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    m_nPressed = StepAt(event.GetPosition());
    if (!HasCapture())
        CaptureMouse();
    Refresh(false);
    m_onStep(m_nPressed);
    m_timerRepeat.StartOnce(kFirstRepeatMilliseconds);
}

void CSpinArrows::OnLButtonUp(wxMouseEvent&)
{
    Stop();
}

void CSpinArrows::OnTimer(wxTimerEvent&)
{
    // If the press ended while the step handler ran, the timer was still armed afterwards; this
    // tick then ends the repeat.
    if (m_nPressed == 0)
        return;
    m_onStep(m_nPressed);
    // Rearmed only after the handler returns, so slow steps do not pile up.
    m_timerRepeat.StartOnce(kRepeatMilliseconds);
}

void CSpinArrows::Stop()
{
    m_timerRepeat.Stop();
    if (HasCapture())
        ReleaseMouse();
    if (m_nPressed != 0)
    {
        m_nPressed = 0;
        Refresh(false);
    }
}
