#pragma once

#include "platform/Geometry.h"

#include <wx/control.h>
#include <wx/timer.h>

#include <functional>

/// A pair of small arrows beside a number field: a click on the upper one counts up, on the lower one down, and
/// holding the button down repeats. It never takes the focus, so the field keeps the keyboard.
class CSpinArrows : public wxControl
{
public:
    using StepHandler = std::function<void(int step)>;

    CSpinArrows(wxWindow* parent, const CRect& rect, StepHandler onStep);

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void Stop();
    int StepAt(wxPoint point) const;

    StepHandler m_onStep;
    wxTimer m_timerRepeat;
    /// +1 or -1 while an arrow is held down.
    int m_nPressed = 0;
};
