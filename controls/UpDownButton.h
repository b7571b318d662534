#pragma once

#include "platform/Geometry.h"

#include <wx/control.h>

#include <functional>

/// Two small arrow buttons, one above the other, that step a value beside them: the upper one increases it.
class CUpDownButton : public wxControl
{
public:
    /// The step handler gets +1 or -1.
    CUpDownButton(wxWindow* parent, const CRect& rect, std::function<void(int step)> onStep);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    std::function<void(int)> m_onStep;
    /// +1 or -1 while that half is held down.
    int m_nPressed = 0;
};
