#pragma once

#include "platform/DC.h"

#include <wx/aui/framemanager.h>
// The toolkit's header needs the one above.
#include <wx/aui/dockart.h>

// A resizable bar's caption runs in bands from the classic active caption's blue to a light blue.
inline constexpr COLORREF kCaptionStart = MakeColor(0x0A, 0x24, 0x6A);
inline constexpr COLORREF kCaptionEnd = MakeColor(0xA6, 0xCA, 0xF0);
inline constexpr COLORREF kCaptionText = MakeColor(0xFF, 0xFF, 0xFF);
inline constexpr int kCaptionBands = 64;

/// The colour of one band of the caption, from 0 at the left.
COLORREF GetCaptionBandColor(int band);
/// Bands that come out narrower than a pixel are left out.
void DrawCaptionGradient(CDC& dc, const CRect& rect);

/// Draws what surrounds the docked bars, over the tile that the dock manager lays down first.
class CDockArt : public wxAuiDefaultDockArt
{
public:
    CDockArt();

    wxAuiDockArt* Clone() override { return new CDockArt(*this); }
    void UpdateColoursFromSystem() override {}

    void DrawBackground(wxDC&, wxWindow*, int, const wxRect&) override {}
    /// The edge that sizes a bar, with its grip in the middle.
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    void DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;
    /// The close area still hides the bar on a click, but shows nothing.
    void DrawPaneButton(wxDC&, wxWindow*, int, int, const wxRect&, wxAuiPaneInfo&) override {}

private:
    static bool IsPainted(const CDC& target, const wxRect& rect);
};
