/*
 * Paints a toolbar's background, buttons, separators and gripper, wrapping the wxDC in a CDC for
 * the shared bar drawing functions. DrawButton reduces an item's state to enabled, pressed and
 * hot, which together choose its image, offset and bevel.
 */
#include "frame/ToolBarArt.h"

#include "frame/BarPainting.h"
#include "platform/WxConversions.h"

#include <wx/aui/framemanager.h>
#include <wx/dc.h>

namespace
{
constexpr int kSeparatorSize = 8;

const wxBitmapBundle& ChooseImage(const wxAuiToolBarItem& item, bool enabled, bool hot)
{
    // A disabled item without an image of its own falls through to the normal one, as its hot is
    // false too.
    if (!enabled && item.GetDisabledBitmapBundle().IsOk())
        return item.GetDisabledBitmapBundle();
    return hot && item.GetHoverBitmapBundle().IsOk() ? item.GetHoverBitmapBundle() : item.GetBitmapBundle();
}
} // namespace

CToolBarArt::CToolBarArt(wxSize buttonSize) : m_sizeButton(buttonSize)
{
    SetElementSize(wxAUI_TBART_SEPARATOR_SIZE, kSeparatorSize);
    SetElementSize(wxAUI_TBART_GRIPPER_SIZE, kGripperSize);
}

void CToolBarArt::DrawBackground(wxDC& dc, wxWindow* window, const wxRect&)
{
    CDC target(dc);
    TileBar(target, *window);
}

void CToolBarArt::DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect)
{
    const bool enabled = !(item.GetState() & wxAUI_BUTTON_STATE_DISABLED);
    const bool pressed =
        enabled && (item.IsSticky() || (item.GetState() & (wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_CHECKED)));
    const bool hot = enabled && (item.GetState() & wxAUI_BUTTON_STATE_HOVER);

    const wxBitmap image = ChooseImage(item, enabled, hot).GetBitmapFor(window);
    const wxPoint corner = wxRect(image.GetLogicalSize()).CenterIn(rect).GetTopLeft();
    // The image moves one pixel right and down with the sunken bevel; the button's rectangle stays
    // put.
    dc.DrawBitmap(image, pressed ? corner + wxPoint(1, 1) : corner, true);

    CDC target(dc);
    // Pressed wins over hot, so a checked button stays sunk under the pointer. A disabled one gets
    // no bevel.
    if (pressed)
        DrawBevel(target, FromWx(rect), kBarShadow, kBarHighlight);
    else if (hot)
        DrawBevel(target, FromWx(rect), kBarHighlight, kBarShadow);
}

void CToolBarArt::DrawSeparator(wxDC& dc, wxWindow*, const wxRect& rect)
{
    CDC target(dc);
    DrawBarSeparator(target, FromWx(rect));
}

void CToolBarArt::DrawGripper(wxDC& dc, wxWindow*, const wxRect& rect)
{
    CDC target(dc);
    DrawBarGripper(target, FromWx(rect));
}
