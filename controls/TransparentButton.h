#pragma once

#include "platform/Geometry.h"

#include <wx/control.h>

#include <vector>

/// The check boxes and radio buttons of the dialogs, drawn over the tile. A click, or the space bar, turns a check
/// box on or off and sends wxEVT_CHECKBOX; it turns a radio button on, and every other one of its group off, and
/// sends wxEVT_RADIOBUTTON. The arrow keys move the choice within a group.
class CTransparentButton : public wxControl
{
public:
    enum class EKind
    {
        CheckBox,
        RadioButton,
    };

    /// Where the caption begins, right of the box and a gap.
    static constexpr int kCaptionLeft = 17;

    /// wxRB_GROUP in the style starts a group of radio buttons; it runs up to the next such or to a window of
    /// another kind.
    CTransparentButton(wxWindow* parent, const wxString& caption, const CRect& rect, EKind kind = EKind::CheckBox,
                       long style = 0)
        : CTransparentButton(parent, caption, rect, kind, style, kCaptionLeft)
    {
    }

    EKind GetKind() const { return m_kind; }
    bool GetCheck() const { return m_bChecked; }
    /// Turning a radio button on turns the rest of its group off. It sends no event.
    void SetCheck(bool checked);
    /// Does all that a click with the mouse does, unless the button is disabled.
    void Click();
    bool IsPressed() const { return (m_bMouseDown && m_bHot) || m_bSpaceDown; }
    /// Where the caption begins.
    int GetCaptionLeft() const { return m_nCaptionLeft; }

    /// The radio buttons of its group, in order; empty for a check box.
    std::vector<CTransparentButton*> GetGroup();

    bool Enable(bool enable = true) override;
    void SetLabel(const wxString& caption) override;
    bool SetFont(const wxFont& font) override;

protected:
    /// For a button that draws its own box, whose caption begins elsewhere.
    CTransparentButton(wxWindow* parent, const wxString& caption, const CRect& rect, EKind kind, long style,
                       int captionLeft);

    virtual void OnDraw(wxDC& dc);
    /// Draws the caption and, while the button has the focus, a dotted frame around it.
    void PaintCaption(wxDC& dc) const;

private:
    void GrowToShowCaption();
    void PaintBox(wxDC& dc) const;
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void MoveInGroup(int step);
    void SetState(bool& flag, bool value);

    const EKind m_kind;
    const int m_nCaptionLeft;
    bool m_bChecked = false;
    bool m_bHot = false;
    bool m_bMouseDown = false;
    bool m_bSpaceDown = false;
};
