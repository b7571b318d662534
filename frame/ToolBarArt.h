#pragma once

#include <wx/aui/auibar.h>

/// Flat buttons on the tile, which rise under the pointer and sink when pressed.
class CToolBarArt : public wxAuiGenericToolBarArt
{
public:
    explicit CToolBarArt(wxSize buttonSize);

    wxAuiToolBarArt* Clone() override { return new CToolBarArt(*this); }
    wxSize GetToolSize(wxDC&, wxWindow*, const wxAuiToolBarItem&) override { return m_sizeButton; }

    void DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect) override;
    void DrawSeparator(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect) override;

private:
    wxSize m_sizeButton;
};
