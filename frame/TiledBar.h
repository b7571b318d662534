#pragma once

#include "res/ResourceIds.h"

#include <wx/window.h>

/// A bar of the main window that shows the background tile. A click on it leaves the keyboard with the view.
class CTiledBar : public wxWindow
{
public:
    bool AcceptsFocus() const override { return false; }

protected:
    CTiledBar(wxWindow& frame, EBarId id, wxSize size);
};
