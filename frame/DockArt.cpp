/*
 * Paints the sashes, grippers, borders and captions around docked bars for the wxAUI manager. The
 * constructor sets the sizes that the manager lays these parts out with. Each drawing method that
 * paints wraps the wxDC in a CDC and returns early when its rectangle lies outside the clip box.
 */
#include "frame/DockArt.h"

#include "app/OrvelleApp.h"
#include "canvas/OrvelleView.h"
#include "frame/BarPainting.h"
#include "frame/MainFrame.h"
#include "platform/WxConversions.h"

#include <wx/dc.h>

namespace
{
constexpr int kSashSize = 7;
constexpr int kCaptionSize = 18;
/// The area that a click hides the bar in, though nothing is drawn there.
constexpr int kCloseAreaSize = 11;
constexpr CPoint kCaptionTextOffset{22, 2};
constexpr CPoint kCaptionIconOffset{2, 1};
} // namespace

COLORREF GetCaptionBandColor(int band)
{
    // Interpolates in 64ths, so band 0 is exactly the start colour. Red runs from 10 to 166: band
    // 32 gives (640 + 32 * 156) >> 6 = 88, and band 63 gives 163, just short of the end.
    const auto mix = [band](int start, int end) { return (64 * start + band * (end - start)) >> 6; };
    return MakeColor(mix(RedOf(kCaptionStart), RedOf(kCaptionEnd)), mix(GreenOf(kCaptionStart), GreenOf(kCaptionEnd)),
                     mix(BlueOf(kCaptionStart), BlueOf(kCaptionEnd)));
}

void DrawCaptionGradient(CDC& dc, const CRect& rect)
{
    const int width = rect.Width();
    for (int band = 0; band < kCaptionBands; ++band)
    {
        // A band's right edge uses the same formula as the next band's left edge, so rounding
        // leaves neither gaps nor overlaps, and the last band ends exactly at the width. At width
        // 32, band 0 runs from 0 to 0 and is skipped, while band 1 covers the first pixel.
        const int left = rect.left + (band * width >> 6);
        const int right = rect.left + ((band + 1) * width >> 6);
        if (right > left)
            dc.FillRect({left, rect.top, right, rect.bottom}, GetCaptionBandColor(band));
    }
}

CDockArt::CDockArt()
{
    SetMetric(wxAUI_DOCKART_SASH_SIZE, kSashSize);
    SetMetric(wxAUI_DOCKART_CAPTION_SIZE, kCaptionSize);
    SetMetric(wxAUI_DOCKART_GRIPPER_SIZE, kGripperSize);
    SetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE, kCloseAreaSize);
    SetFont(wxAUI_DOCKART_CAPTION_FONT, GetApp().m_fontUIScaled.Bold());
}

// The manager paints every part of the frame whenever a part of the view is painted: a part outside what is being
// painted is left out, where it would change nothing.
bool CDockArt::IsPainted(const CDC& target, const wxRect& rect)
{
    return !target.GetClipBox().Intersected(FromWx(rect)).IsEmpty();
}

void CDockArt::DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect)
{
    CDC target(dc);
    if (!IsPainted(target, rect))
        return;
    const CRect edge = FromWx(rect);
    TileBitmap(target, edge);
    auto* frame = dynamic_cast<CMainFrame*>(window);
    // The cast fails for a window that is not the main frame, whose sash then gets just the tile
    // and the bevel.
    if (frame && orientation == wxVERTICAL)
    {
        // The clip and the moved origin must end with this block, because the bevel below takes
        // its edge in window coordinates.
        const CDC::CSavedState saved(target);
        target.IntersectClip(edge);
        target.MoveOrigin(edge.TopLeft());
        frame->GetActiveView().PaintCenteredPicture(target, edge);
    }
    DrawBevel(target, edge, kBarHighlight, kBarShadow);
}

void CDockArt::DrawGripper(wxDC& dc, wxWindow*, const wxRect& rect, wxAuiPaneInfo&)
{
    CDC target(dc);
    if (!IsPainted(target, rect))
        return;
    DrawBarGripper(target, FromWx(rect));
}

void CDockArt::DrawBorder(wxDC& dc, wxWindow*, const wxRect& rect, wxAuiPaneInfo& pane)
{
    CDC target(dc);
    if (!IsPainted(target, rect))
        return;
    if (pane.IsToolbar())
        DrawBevel(target, FromWx(rect), kBarHighlight, kBarShadow);
    else
        DrawBevel(target, FromWx(rect), kBarShadow, kBarHighlight);
}

void CDockArt::DrawCaption(wxDC& dc, wxWindow*, const wxString& text, const wxRect& rect, wxAuiPaneInfo& pane)
{
    {
        CDC target(dc);
        if (!IsPainted(target, rect))
            return;
        DrawCaptionGradient(target, FromWx(rect));
    }
    // Cuts a long title off at the caption's edge.
    const wxDCClipper clip(dc, rect);
    dc.SetFont(GetFont(wxAUI_DOCKART_CAPTION_FONT));
    dc.SetTextForeground(ToWx(kCaptionText));
    dc.DrawText(text, rect.GetTopLeft() + ToWx(kCaptionTextOffset));
    if (pane.icon.IsOk())
        dc.DrawBitmap(pane.icon.GetBitmapFor(pane.window), rect.GetTopLeft() + ToWx(kCaptionIconOffset), true);
}
