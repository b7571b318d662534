/*
 * Paints the static controls over a background tile that matches their parent's, and keeps them
 * large enough for their text. The base class binds the paint event and passes it to the derived
 * OnDraw, which lays the tile first and then the text or picture. Changes of label or font go
 * through GrowToShowText, which may resize the control.
 */
#include "controls/SkinStatics.h"

#include "app/OrvelleApp.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/arrstr.h>
#include <wx/dcclient.h>

#include <algorithm>

namespace
{
constexpr COLORREF kDisabledTextColor = 0x808080;
} // namespace

void TileUnder(const wxWindow& control, CDC& dc)
{
    // The negative position moves the tile's origin to the parent's corner: for a control at 30,
    // 40 it starts at -30, -40.
    TileBitmap(dc, FromWx(control.GetClientRect()), -FromWx(control.GetPosition()));
}

void TileUnder(const wxWindow& control, wxDC& dc)
{
    CDC tile(dc);
    TileUnder(control, tile);
}

// No static of the program has a mnemonic, and its texts name papers, files and albums that may hold an "&".
void DrawStaticText(const wxWindow& control, wxDC& dc, bool centered, COLORREF color)
{
    dc.SetFont(control.GetFont());
    dc.SetTextForeground(ToWx(color));
    dc.DrawLabel(control.GetLabel(), control.GetClientRect(),
                 wxALIGN_TOP | (centered ? wxALIGN_CENTER_HORIZONTAL : wxALIGN_LEFT));
}

CSkinStaticBase::CSkinStaticBase(wxWindow* parent, const wxString& text, const CRect& rect, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, ToWx(rect.TopLeft()), ToWx(rect).GetSize(),
           (style & ~wxBORDER_MASK) | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    // The base version only stores the text; SetFont below then does the growing once, with the
    // final font.
    wxControl::SetLabel(text);
    SetFont(GetApp().m_fontUIScaled);
    // OnDraw has no body until the derived object is built, so nothing in this constructor may
    // force an immediate repaint.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        OnDraw(dc);
    });
}

void CSkinStaticBase::SetLabel(const wxString& text)
{
    wxControl::SetLabel(text);
    GrowToShowText(*this, text, 0, HasFlag(wxALIGN_CENTER_HORIZONTAL));
    Refresh();
}

bool CSkinStaticBase::SetFont(const wxFont& font)
{
    const bool changed = wxControl::SetFont(font);
    GrowToShowText(*this, GetLabel(), 0, HasFlag(wxALIGN_CENTER_HORIZONTAL));
    return changed;
}

void GrowToShowText(wxWindow& control, const wxString& text, int left, bool centered)
{
    if (text.empty() || !control.GetFont().IsOk())
        return;
    // Measured without a device context, which a window that is not on the screen yet cannot give.
    wxSize needed(left, 0);
    // The null escape character turns escaping off, so a backslash in a file name stays part of
    // the text.
    for (const wxString& line : wxSplit(text, '\n', '\0'))
    {
        // An empty line is measured as a space to get its height but adds no width: three lines of
        // 15 pixels, the middle one empty, need 45.
        const wxSize extent = control.GetTextExtent(line.empty() ? wxString(" ") : line);
        needed.x = std::max(needed.x, left + (line.empty() ? 0 : extent.x));
        needed.y += extent.y;
    }
    const wxRect now = control.GetRect();
    if (needed.x <= now.width && needed.y <= now.height)
        return;
    wxRect grown = now;
    grown.width = std::max(now.width, needed.x);
    grown.height = std::max(now.height, needed.y);
    // A control at x 50 that grows from 100 to 121 pixels moves to x 40, leaving the odd pixel on
    // the right.
    if (centered)
        grown.x -= (grown.width - now.width) / 2;
    control.SetSize(grown);
}

void CSkinStatic::SetCentered(bool centered)
{
    m_bCentered = centered;
    Refresh();
}

void CSkinStatic::OnDraw(wxDC& dc)
{
    CatchAll(EError::SkinStaticPaint, [&] {
        TileUnder(*this, dc);
        DrawStaticText(*this, dc, m_bCentered, kBlack);
    });
}

bool CSkinLabel::Enable(bool enable)
{
    const bool changed = wxControl::Enable(enable);
    Refresh();
    // Refresh only marks the label as stale; Update paints it now, even if the caller keeps the
    // event loop waiting.
    Update();
    return changed;
}

void CSkinLabel::OnDraw(wxDC& dc)
{
    CatchAll(EError::SkinLabelPaint, [&] {
        TileUnder(*this, dc);
        // Asks for the label's own state, so disabling only its parent does not turn the text
        // grey.
        DrawStaticText(*this, dc, HasFlag(wxALIGN_CENTER_HORIZONTAL), IsThisEnabled() ? kBlack : kDisabledTextColor);
    });
}

void CTransparentStatic::OnDraw(wxDC& dc)
{
    CatchAll(EError::TransparentStaticPaint, [&] {
        TileUnder(*this, dc);
        DrawStaticText(*this, dc, HasFlag(wxALIGN_CENTER_HORIZONTAL), kBlack);
    });
}

CIconStatic::CIconStatic(wxWindow* parent, const CRect& rect, const wxBitmap& icon)
    : CSkinStaticBase(parent, "", rect), m_icon(icon)
{
}

void CIconStatic::SetIcon(const wxBitmap& icon)
{
    m_icon = icon;
    Refresh();
}

void CIconStatic::OnDraw(wxDC& dc)
{
    CatchAll(EError::IconStaticPaint, [&] {
        TileUnder(*this, dc);
        // Without a valid bitmap just the tile is painted. The last argument applies the mask,
        // letting the tile show through transparent parts.
        if (m_icon.IsOk())
            dc.DrawBitmap(m_icon, 0, 0, true);
    });
}
