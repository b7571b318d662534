#pragma once

#include "platform/Geometry.h"

#include <wx/control.h>
#include <wx/timer.h>

#include <functional>

/// Two small arrow buttons, one above the other, that step a value beside them: the upper one increases it, and
/// holding a button down repeats. It never takes the focus, so the field beside it keeps the keyboard.
class CUpDownButton : public wxControl
{
public:
    /// The step handler gets +1 or -1.
    CUpDownButton(wxWindow* parent, const CRect& rect, std::function<void(int step)> onStep);
    /// Puts the arrows at the right end of a field, which gives up their width to them.
    static CUpDownButton* AttachTo(wxWindow& field, std::function<void(int step)> onStep);

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void Stop();

    std::function<void(int)> m_onStep;
    wxTimer m_timerRepeat;
    /// +1 or -1 while that half is held down.
    int m_nPressed = 0;
};
