#pragma once

#include "platform/Geometry.h"

#include <wx/control.h>

/// A frame around a group of controls, with its caption in a gap of the top edge. It takes neither the mouse nor
/// the focus, and it has to be made before the controls that it frames, which then lie above it.
class CSkinGroupBox : public wxControl
{
public:
    enum class EFrame
    {
        Etched,
        Flat,
    };

    /// wxALIGN_RIGHT or wxALIGN_CENTER_HORIZONTAL in the style moves the caption from the left.
    CSkinGroupBox(wxWindow* parent, const wxString& caption, const CRect& rect, long style = 0,
                  EFrame frame = EFrame::Etched);

    /// Adds a dark line along the bottom and right edges.
    void SetOutline(bool outline);
    bool AcceptsFocus() const override { return false; }
    void SetLabel(const wxString& caption) override;

    /// Where the caption goes: from left to right on the line of the top edge, at y.
    struct SGap
    {
        int left = 0;
        int right = 0;
        int y = 0;
    };
    /// For a caption of that size in a box of that size.
    SGap GetCaptionGap(CSize box, CSize caption) const;

private:
    void OnPaint(wxPaintEvent& event);

    const EFrame m_frame;
    bool m_bOutline = false;
};
