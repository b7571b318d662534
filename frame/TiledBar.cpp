/*
 * Tiles the bar's window on each paint.
 */
#include "frame/TiledBar.h"

#include "frame/BarPainting.h"

#include <wx/dcclient.h>

CTiledBar::CTiledBar(wxWindow& frame, EBarId id, wxSize size)
{
    // The paint handler covers the background itself, so erasing it first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(&frame, id, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC window(this);
        CDC dc(window);
        TileBar(dc, *this);
    });
}
