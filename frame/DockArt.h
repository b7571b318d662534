#pragma once

#include <wx/aui/framemanager.h>
// The toolkit's header needs the one above.
#include <wx/aui/dockart.h>

/// Draws what surrounds the docked bars, over the tile that the dock manager lays down first.
class CDockArt : public wxAuiDefaultDockArt
{
public:
    CDockArt();

    wxAuiDockArt* Clone() override { return new CDockArt(*this); }
    void UpdateColoursFromSystem() override {}

    void DrawBackground(wxDC&, wxWindow*, int, const wxRect&) override {}
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    void DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
};
