#include "frame/DockArt.h"

#include "app/OrvelleApp.h"
#include "frame/BarPainting.h"
#include "platform/WxConversions.h"

namespace
{
constexpr int kSashSize = 7;
constexpr int kCaptionSize = 18;
constexpr COLORREF kCaptionStart = MakeColor(0x0A, 0x24, 0x6A);
constexpr COLORREF kCaptionEnd = MakeColor(0x5A, 0x86, 0xC0);
} // namespace

CDockArt::CDockArt()
{
    SetMetric(wxAUI_DOCKART_SASH_SIZE, kSashSize);
    SetMetric(wxAUI_DOCKART_CAPTION_SIZE, kCaptionSize);
    SetMetric(wxAUI_DOCKART_GRIPPER_SIZE, kGripperSize);
    SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_HORIZONTAL);
    SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, ToWx(kCaptionStart));
    SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, ToWx(kCaptionEnd));
    SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, ToWx(kWhite));
    SetFont(wxAUI_DOCKART_CAPTION_FONT, GetApp().m_fontUIScaled.Bold());
}

void CDockArt::DrawSash(wxDC& dc, wxWindow*, int, const wxRect& rect)
{
    CDC target(dc);
    DrawBevel(target, FromWx(rect), kBarHighlight, kBarShadow);
}

void CDockArt::DrawGripper(wxDC& dc, wxWindow*, const wxRect& rect, wxAuiPaneInfo&)
{
    CDC target(dc);
    DrawBarGripper(target, FromWx(rect));
}

void CDockArt::DrawBorder(wxDC& dc, wxWindow*, const wxRect& rect, wxAuiPaneInfo& pane)
{
    CDC target(dc);
    if (pane.IsToolbar())
        DrawBevel(target, FromWx(rect), kBarHighlight, kBarShadow);
    else
        DrawBevel(target, FromWx(rect), kBarShadow, kBarHighlight);
}
