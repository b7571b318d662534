#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <wx/bitmap.h>
#include <wx/control.h>

class CDC;
class wxDC;

/// Paints the windows' background tile over the control so that it lines up with the tile of its parent, which
/// then seems to show through.
void TileUnder(const wxWindow& control, CDC& dc);
/// The same on a window's paint DC, before anything else is drawn on it.
void TileUnder(const wxWindow& control, wxDC& dc);

/// Draws a static's text from its top-left corner, or centred in it, in the control's font and the given colour.
void DrawStaticText(const wxWindow& control, wxDC& dc, bool centered, COLORREF color);

/// Makes a control at least as big as its text in its font, `left` pixels in from its left edge, so that no text
/// is cut off at a font larger than the layout was made for. It grows to the right, or both ways when centred, and
/// downwards; it never shrinks.
void GrowToShowText(wxWindow& control, const wxString& text, int left = 0, bool centered = false);

/// The base of the statics below: a control that never takes the focus and paints itself whole.
class CSkinStaticBase : public wxControl
{
public:
    /// wxALIGN_CENTER_HORIZONTAL in the style centres the text.
    CSkinStaticBase(wxWindow* parent, const wxString& text, const CRect& rect, long style = 0);

    bool AcceptsFocus() const override { return false; }
    void SetLabel(const wxString& text) override;
    bool SetFont(const wxFont& font) override;

protected:
    virtual void OnDraw(wxDC& dc) = 0;
};

/// Black text over the tile, from the top-left corner or centred.
class CSkinStatic : public CSkinStaticBase
{
public:
    using CSkinStaticBase::CSkinStaticBase;

    void SetCentered(bool centered);

private:
    void OnDraw(wxDC& dc) override;

    bool m_bCentered = false;
};

/// A label whose text turns grey while it is disabled.
class CSkinLabel : public CSkinStaticBase
{
public:
    using CSkinStaticBase::CSkinStaticBase;

    /// Repaints at once.
    bool Enable(bool enable = true) override;

private:
    void OnDraw(wxDC& dc) override;
};

/// Black text over the tile; the style's alignment says where.
class CTransparentStatic : public CSkinStaticBase
{
public:
    using CSkinStaticBase::CSkinStaticBase;

private:
    void OnDraw(wxDC& dc) override;
};

/// A picture at the top-left corner, over the tile.
class CIconStatic : public CSkinStaticBase
{
public:
    CIconStatic(wxWindow* parent, const CRect& rect, const wxBitmap& icon = {});

    void SetIcon(const wxBitmap& icon);
    const wxBitmap& GetIcon() const { return m_icon; }

private:
    void OnDraw(wxDC& dc) override;

    wxBitmap m_icon;
};
