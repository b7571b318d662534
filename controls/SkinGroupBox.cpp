/*
 * Paints a group frame whose top edge is broken by the caption. OnPaint measures the caption, asks
 * GetCaptionGap where the break falls, lays the tile, draws the frame from one end of the gap
 * round to the other and puts the text in last. A change of caption or outline only stores the new
 * state and asks for a repaint.
 */
#include "controls/SkinGroupBox.h"

#include "app/OrvelleApp.h"
#include "controls/SkinStatics.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

#include <vector>

namespace
{
// The frame stands on the light tile under any desktop theme, so its colours do not follow the theme.
constexpr COLORREF kShadowColor = 0x808080;
constexpr COLORREF kHighlightColor = kWhite;
constexpr int kCaptionIndent = 10;

/// Joined lines, each stopping just before its end point, as the next one starts there.
void DrawPolyline(CDC& dc, const std::vector<CPoint>& points, COLORREF color)
{
    for (size_t i = 1; i < points.size(); ++i)
        dc.DrawLine(points[i - 1], points[i], {color});
}
} // namespace

CSkinGroupBox::CSkinGroupBox(wxWindow* parent, const wxString& caption, const CRect& rect, long style, EFrame frame)
    : m_frame(frame)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The caller's border bits are dropped so that the client area fills the whole rect and the
    // painted edges lie on its rim. Full repaint is needed because a resize moves the right and
    // bottom edges.
    Create(parent, wxID_ANY, ToWx(rect.TopLeft()), ToWx(rect).GetSize(),
           (style & ~wxBORDER_MASK) | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    wxControl::SetLabel(caption);
    SetFont(GetApp().m_fontUIScaled);
    // The caption does not turn grey from this, as OnPaint sets its colour itself.
    Disable();
    Bind(wxEVT_PAINT, &CSkinGroupBox::OnPaint, this);
}

void CSkinGroupBox::SetOutline(bool outline)
{
    m_bOutline = outline;
    Refresh();
}

void CSkinGroupBox::SetLabel(const wxString& caption)
{
    wxControl::SetLabel(caption);
    Refresh();
}

// For a box of 200 by 100 and a caption of 60 by 16, y is 8 and the gap runs from 10 to 70 on the
// left, 129 to 189 on the right, and 69 to 129 when centred.
CSkinGroupBox::SGap CSkinGroupBox::GetCaptionGap(CSize box, CSize caption) const
{
    // The last column and row are the frame's right and bottom edges.
    const CRect frame{0, 0, box.cx - 1, box.cy - 1};
    SGap gap{.y = frame.top + caption.cy / 2};
    if (HasFlag(wxALIGN_RIGHT))
    {
        gap.right = frame.right - kCaptionIndent;
        gap.left = gap.right - caption.cx;
    }
    else if (HasFlag(wxALIGN_CENTER_HORIZONTAL))
    {
        gap.left = (frame.right - caption.cx - frame.left) / 2;
        gap.right = gap.left + caption.cx;
    }
    else
    {
        gap.left = frame.left + kCaptionIndent;
        gap.right = gap.left + caption.cx;
    }
    return gap;
}

void CSkinGroupBox::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    CatchAll(EError::SkinGroupBoxPaint, [&] {
        paint.SetFont(GetFont());
        const wxString caption = GetLabel();
        // The spaces widen the gap, which keeps the line ends clear of the letters.
        const wxString framed = " " + caption + " ";
        CSize extent = FromWx(paint.GetTextExtent(framed));
        // Only the width is dropped: the gap closes, while the height still sets y, so boxes with
        // and without a caption have their top edges at the same depth.
        if (caption.empty())
            extent.cx = 0;
        const CSize size = FromWx(GetClientSize());
        const SGap gap = GetCaptionGap(size, extent);
        const CRect r{0, 0, size.cx - 1, size.cy - 1};
        const int y = gap.y;
        {
            CDC dc(paint);
            TileUnder(*this, dc);
            if (m_frame == EFrame::Flat)
            {
                DrawPolyline(
                    dc,
                    {{gap.left, y}, {r.left, y}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, y}, {gap.right, y}},
                    kBlack);
                DrawPolyline(dc,
                             {{gap.left, y + 1},
                              {r.left + 1, y + 1},
                              {r.left + 1, r.bottom - 1},
                              {r.right - 1, r.bottom - 1},
                              {r.right - 1, y + 1},
                              {gap.right, y + 1}},
                             kHighlightColor);
            }
            else
            {
                // The etched look is a grey frame with a white copy one pixel to the right and
                // below. In a box 200 wide the grey sides are at x 0 and 198, the white ones at 1
                // and 199.
                DrawPolyline(dc,
                             {{gap.left, y},
                              {r.left, y},
                              {r.left, r.bottom - 1},
                              {r.right - 1, r.bottom - 1},
                              {r.right - 1, y},
                              {gap.right, y}},
                             kShadowColor);
                DrawPolyline(dc, {{gap.left, y + 1}, {r.left + 1, y + 1}, {r.left + 1, r.bottom - 1}}, kHighlightColor);
                // As the end point is left out, aiming at y - 1 makes the line reach row y.
                DrawPolyline(dc, {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, y - 1}}, kHighlightColor);
                DrawPolyline(dc, {{r.right - 2, y + 1}, {gap.right, y + 1}}, kHighlightColor);
            }
            // Covers the outer highlight of the etched frame with black; a flat frame has black
            // there already. The end height equals y - 1, since y is half the caption's height.
            if (m_bOutline)
                DrawPolyline(dc, {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, extent.cy / 2 - 1}}, kBlack);
        }
        if (!caption.empty())
        {
            paint.SetTextForeground(ToWx(kBlack));
            paint.DrawText(framed, gap.left, y - extent.cy / 2);
        }
    });
}
