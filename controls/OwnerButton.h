#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <wx/bitmap.h>
#include <wx/control.h>

#include <functional>

/// A flat push button with an icon, a caption or both, which rises under the mouse. A click sends wxEVT_BUTTON.
class COwnerButton : public wxControl
{
public:
    enum class EMode
    {
        Push,
        /// Each click turns it on or off, and it stays down while it is on.
        Check,
    };

    COwnerButton(wxWindow* parent, const wxString& caption, const CRect& rect = {}, EMode mode = EMode::Push);

    /// The first icon is for a hot or pressed button (in check mode only a pressed one), the second for the other
    /// states. Without a second the first is always shown; without a first there is none.
    void SetIcons(const wxBitmap& in, const wxBitmap& out = {});
    void SetIconIds(int inId, int outId = 0);
    /// The cursor over the button; 0 for the usual one.
    void SetCursorId(int id);
    void SetTooltipText(const wxString& text, bool activate = true);
    /// What a click on a push button opens in the browser.
    void SetUrl(const std::string& url) { m_strUrl = url; }
    void SetCaptionCentered(bool centered);
    /// Gives the button the windows' background tile for a face.
    void DrawTransparent();

    /// Does nothing to a push button.
    void SetCheck(bool checked);
    bool GetCheck() const { return m_bChecked; }
    bool IsCheckMode() const { return m_mode == EMode::Check; }
    bool IsHot() const { return m_bHot; }
    bool IsPressed() const { return (m_bMouseDown && m_bHot) || m_bSpaceDown || m_bChecked; }

    /// Does all that a click with the mouse does, unless the button is disabled.
    void Click();

    bool Enable(bool enable = true) override;
    void SetLabel(const wxString& caption) override;

protected:
    virtual void OnDraw(wxDC& dc);
    virtual void PaintFace(wxDC& dc);
    virtual void OnClicked();
    CRect GetBounds() const;
    /// How far the icon and the caption are pushed in.
    CPoint GetPressedOffset() const;
    /// Draws in the caption's colour, or embossed while the button is disabled.
    void PaintInk(const std::function<void(CPoint offset, COLORREF color)>& draw) const;

private:
    void PaintBorder(wxDC& dc) const;
    /// Returns the room that is left for the caption.
    CRect PaintIcon(wxDC& dc) const;
    void PaintCaption(wxDC& dc, const CRect& room) const;

    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void SetState(bool& flag, bool value);
    /// Also forgets a press that is under way.
    void CancelHover();

    const EMode m_mode;
    bool m_bCaptionCentered = true;
    bool m_bTransparent = false;
    bool m_bHot = false;
    bool m_bMouseDown = false;
    bool m_bSpaceDown = false;
    bool m_bChecked = false;
    std::string m_strUrl;
    wxBitmap m_iconIn;
    wxBitmap m_iconOut;
};

/// Either of the two Enter keys.
bool IsEnterKey(const wxKeyEvent& event);
