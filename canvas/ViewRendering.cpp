/*
 * Renders each label section into a canvas of its own, in pixels measured from the section's top
 * left corner. RefreshLayout picks the side, derives the page and its rectangles, and asks for a
 * redraw. RenderSections clears or draws the canvases of the current page, and RenderAreas repeats
 * the same order within small areas, falling back to a whole render where it can't. On screen,
 * cover objects come first, outlines next, texts above them and grid dots after that. Several
 * helpers dereference the four sections without a test, so HasAllSections has to pass first.
 */
#include "canvas/OrvelleView.h"

#include "canvas/DiscRing.h"
#include "platform/CatchAll.h"
#include "platform/Paper.h"

#include <wx/utils.h>

namespace
{
constexpr const char* kSections[] = {Side::Back, Side::Front, Side::Disc1, Side::Disc2};

constexpr CPen kCoverOutlinePen{0x77773C};
constexpr CPen kUnusedDiscPen{0x646464, EPenStyle::Dot};
constexpr COLORREF kRingColor = 0x818146;
constexpr COLORREF kPreviewGrey = 0x808080;

// How far beyond a section its canvas is cleared, so that the bleed has room.
constexpr int kScreenClearExtra = 20;
constexpr int kPreviewClearExtra = 100;
/// How far the placeholder of the unused disc keeps from the disc's edges.
constexpr int kUnusedDiscInset = 2;

/// The canvas pixels of the grid lines from `start` up to `end`, along one axis.
template <typename ToPixel>
std::vector<int> FindGridPixels(int start, int end, int spacing, ToPixel toPixel)
{
    // A spacing of 0 would divide by zero, and a negative one would never reach end.
    spacing = std::max(spacing, 1);
    std::vector<int> pixels;
    // Lines are multiples of the spacing counted from 0, not from start: a start of 130 at a
    // spacing of 50 begins at 100. A line that lands on the same pixel as the last is dropped,
    // because inverting a dot twice would erase it.
    for (int at = spacing * (start / spacing); at < end; at += spacing)
        if (const int pixel = toPixel(at) - 1; pixels.empty() || pixel != pixels.back())
            pixels.push_back(pixel);
    return pixels;
}
} // namespace

void COrvelleView::RefreshLayout(const std::string& side)
{
    CatchAll(EError::RefreshLayout, [&] {
        if (!side.empty())
            m_strCurrentSide = side;
        // An unknown side leaves the page and its rectangles as they were and passes false to the
        // redraw; the scroll sizes are still updated.
        const CRichChild* section = FindObject(m_strCurrentSide);
        if (section)
        {
            // UpdatePageRects reads this page name, so it has to be set first. While
            // m_bCanvasesReady is false, RenderSections clears canvases but draws nothing.
            m_strCurrentPage = section->m_strPage;
            UpdatePageRects();
            m_bCanvasesReady = true;
        }
        UpdateScrollSizes();
        CenterOrigin();
        RedrawObject(nullptr, section != nullptr);
    });
}

void COrvelleView::UpdatePageRects()
{
    const CSize page = GetPageSize(m_strCurrentPage);
    m_rcPage = CRect::At({}, page);

    // A disc printer's page is judged as Letter when the printable area is chosen, while m_rcPage
    // keeps the page's own size.
    const CSize paper = page.cy == CLabelDim::kDiscPrinterPageHeight ? kLetterPaper : page;
    const CRect& area =
        paper.cx == kLetterPaper.cy || paper.cy == kLetterPaper.cy ? m_rcPrintableLetter : m_rcPrintableA4;
    m_rcPrintable = paper.cx >= paper.cy ? CRect{area.top, area.left, area.bottom, area.right} : area;
}

CCanvas* COrvelleView::GetSectionCanvas(std::string_view section) const
{
    if (section == Side::Front)
        return m_pCanvasFront.get();
    if (section == Side::Back)
        return m_pCanvasBack.get();
    if (section == Side::Disc1)
        return m_pCanvasDisc1.get();
    return section == Side::Disc2 ? m_pCanvasDisc2.get() : nullptr;
}

// Disc 2 has a canvas to outline even when the label has a single disc, but takes no content then;
// callers read null as nothing to draw.
CCanvas* COrvelleView::GetContentCanvas(std::string_view section) const
{
    return section == Side::Disc2 && !IsDoubleDisc() ? nullptr : GetSectionCanvas(section);
}

bool COrvelleView::HasAllSections() const
{
    return std::ranges::all_of(kSections, [this](const char* name) {
        const CRichChild* section = FindObject(name);
        return section && !GetObjectRect(*section).IsEmpty();
    });
}

void COrvelleView::RenderSections(ERenderMode mode)
{
    CatchAllSteps(EError::RenderSections, [&](int& step) {
        std::optional<wxBusyCursor> waitCursor;
        if (m_bWaitCursorRender)
            waitCursor.emplace();
        if (!HasAllSections())
            return;

        step = 2;
        if (mode == RS_CLEAR_SCREEN || mode == RS_CLEAR_PREVIEW)
        {
            // The editor hears of a clear before the canvases are wiped, and of a screen draw
            // after all else is drawn; RenderAreas keeps the same order.
            m_editor.OnRender(mode);
            return mode == RS_CLEAR_SCREEN ? ClearCanvases(kWhite, kScreenClearExtra)
                                           : ClearCanvases(kPreviewGrey, kPreviewClearExtra);
        }
        if (!m_bCanvasesReady)
            return;

        std::vector<CRichChild*> objects;
        for (const auto& object : m_arrObjects)
            if (object->m_strPage == m_strCurrentPage)
                objects.push_back(object.get());

        step = 3;
        for (const CRichChild* object : objects)
            DrawCoverObject(*object, nullptr, {}, mode);
        step = 14;
        // Outlines lie above the cover objects but below the texts, and are drawn for the screen
        // only: the preview ends after the texts.
        if (mode == RS_DRAW_SCREEN)
            DrawSectionOutlines();
        step = 15;
        for (CRichChild* object : objects)
            RenderTextObject(*object, nullptr, {}, mode);
        if (mode != RS_DRAW_SCREEN)
            return;

        step = 16;
        for (const CRichChild* object : objects)
            if (m_bShowGrid && object->m_strType == Kind::Cover)
                DrawGridDots(*object);
        step = 20;
        m_editor.OnRender(mode);
    });
}

// Every object draws into its own section's canvas and within its own rectangle, so only the objects of the section
// that meet an area are drawn again, clipped to it, in the order of a whole render.
void COrvelleView::RenderAreas(const std::vector<CRenderArea>& areas)
{
    // A single area without a content canvas or on another page sends the whole call to a full
    // render.
    const auto renderable = [this](const CRenderArea& area) {
        return area.section && GetContentCanvas(area.section->m_strName) && area.section->m_strPage == m_strCurrentPage;
    };
    if (!m_bCanvasesReady || !HasAllSections() || !std::ranges::all_of(areas, renderable))
    {
        RenderSections(RS_CLEAR_SCREEN);
        return RenderSections(RS_DRAW_SCREEN);
    }

    m_editor.OnRender(RS_CLEAR_SCREEN);
    for (const CRenderArea& area : areas)
        RenderArea(*area.section, area.rect);
    m_editor.OnRender(RS_DRAW_SCREEN);
}

void COrvelleView::RenderArea(const CRichChild& section, const CRect& rect)
{
    // Not null, because RenderAreas has checked each area with renderable.
    CCanvas& canvas = *GetContentCanvas(section.m_strName);
    const CPoint corner = GetObjectRect(section).TopLeft();
    // A text's guide lies a pixel outside it.
    const CRect area = rect.Inflated(2).Moved(-corner);
    // Fills reach out by their bleed.
    const auto meets = [&](const CRichChild& each) {
        return each.m_strSection == section.m_strName && each.m_strPage == m_strCurrentPage &&
               (each.HasFill() || !GetObjectRect(each).Inflated(1).Moved(-corner).Intersected(area).IsEmpty());
    };

    const CDC::CSavedState saved(canvas);
    // Has to come before the wipe and the outlines. DrawDiscRing may invert pixels, and inverting
    // those outside the freshly wiped area a second time would remove the ring there.
    canvas.IntersectClip(area);
    canvas.FillRect(area, kWhite);
    for (const auto& each : m_arrObjects)
        if (meets(*each))
            DrawCoverObject(*each, nullptr, {}, RS_DRAW_SCREEN);
    if (section.IsDisc())
        DrawDiscOutline(section);
    else
        DrawCoverOutline(section);
    for (const auto& each : m_arrObjects)
        if (meets(*each))
            RenderTextObject(*each, nullptr, {}, RS_DRAW_SCREEN);
    if (m_bShowGrid)
        for (const auto& each : m_arrObjects)
            if (each->m_strType == Kind::Cover && each->m_strPage == m_strCurrentPage &&
                each->m_strSection == section.m_strName)
                DrawGridDots(*each, area);
}

void COrvelleView::ClearCanvases(COLORREF color, int extra)
{
    for (const char* name : kSections)
    {
        const CRichChild& section = *FindObject(name);
        const CSize size = GetObjectRect(section).Size();
        // Takes the section canvas, not the content canvas, so that an unused disc 2 is wiped too.
        if (section.m_strPage == m_strCurrentPage)
            GetSectionCanvas(name)->FillRect({0, 0, size.cx + extra, size.cy + extra}, color);
    }
}

void COrvelleView::DrawSectionOutlines()
{
    for (const char* name : kSections)
    {
        const CRichChild& section = *FindObject(name);
        if (section.m_strPage != m_strCurrentPage)
            continue;
        if (section.m_strName == Side::Front || section.m_strName == Side::Back)
            DrawCoverOutline(section);
        else
            DrawDiscOutline(section);
    }
}

void COrvelleView::DrawCoverOutline(const CRichChild& cover)
{
    CCanvas& canvas = *GetSectionCanvas(cover.m_strName);
    const CRect coverRect = GetObjectRect(cover);
    canvas.DrawFrame(CRect::At({}, coverRect.Size()), kCoverOutlinePen);

    // Finds the fold from an edge of the named panel, moved into canvas coordinates: a panel whose
    // right edge is at 130 on a cover that starts at 100 gives a line at 30. A missing panel draws
    // no line.
    const auto drawFold = [&](const char* panelName, int CRect::*edge) {
        if (const CRichChild* panel = FindObject(panelName))
        {
            const CRect rect = GetObjectRect(*panel).Moved(-coverRect.TopLeft());
            canvas.DrawLine({rect.*edge, 0}, {rect.*edge, rect.Height()}, kCoverOutlinePen);
        }
    };
    if (cover.m_strName == Side::Back)
    {
        drawFold(ObjectName::LeftTab, &CRect::right);
        drawFold(ObjectName::RightTab, &CRect::left);
    }
    else if (cover.m_nFolded)
        drawFold(ObjectName::FrontInside, &CRect::right);
}

void COrvelleView::DrawDiscOutline(const CRichChild& disc)
{
    CCanvas& canvas = *GetSectionCanvas(disc.m_strName);
    if (GetContentCanvas(disc.m_strName))
    {
        const bool hasBackground = HasBackground(disc);
        DrawDiscRing(disc, canvas, false, hasBackground);
        if (m_bShowGuides)
            DrawDiscRing(disc, canvas, true, hasBackground);
        return;
    }

    // Reached for disc 2 when it is unused: two dotted circles instead of a ring, the outer one
    // drawn inwards and the hole's outwards, so that both lie within the disc's surface.
    const CPoint toCanvas = -GetObjectRect(disc).TopLeft();
    canvas.DrawEllipse(GetObjectRect(disc).Moved(toCanvas).Inflated(-kUnusedDiscInset), kUnusedDiscPen);
    canvas.DrawEllipse(GetObjectRect(disc, false, false).Moved(toCanvas).Inflated(kUnusedDiscInset), kUnusedDiscPen);
}

void COrvelleView::DrawDiscRing(const CRichChild& disc, CDC& dc, bool marginRing, bool hasBackground)
{
    CatchAll(EError::DrawDiscRing, [&] {
        if (marginRing && disc.TextMargin() < 1)
            return;

        // Outlines are built once and reused until something empties them, so a change of zoom,
        // disc size or margin has to do that. The plain ring is shared, which requires both discs
        // to have the same pixel size; the margin rings are kept per disc.
        CRegion& marginOutline = disc.m_strName == Side::Disc1 ? m_rgnDisc1MarginRing : m_rgnDisc2MarginRing;
        CRegion& outline = marginRing ? marginOutline : m_rgnDiscRing;
        if (outline.IsEmpty())
        {
            // The margin narrows the ring from both sides: an inset of 10 pixels moves the outer
            // edge in and the hole's edge out by 10 each.
            const int inset = marginRing ? LabelSizeToPixels({disc.TextMargin(), 0}, true, false).x : 0;
            const CPoint toCanvas = -GetObjectRect(disc).TopLeft();
            outline = MakeRingOutline(GetObjectRect(disc).Moved(toCanvas).Inflated(-inset),
                                      GetObjectRect(disc, false, false).Moved(toCanvas).Inflated(inset));
        }
        // Inverting lets the ring stand out from a background, but a second pass over the same
        // pixels takes it away again.
        if (hasBackground)
            dc.InvertRegion(outline);
        else
            dc.FillRegion(outline, kRingColor);
    });
}

void COrvelleView::DrawGridDots(const CRichChild& cover)
{
    if (const CCanvas* canvas = GetContentCanvas(cover.m_strSection))
        DrawGridDots(cover, canvas->GetBounds());
}

// The dots are inverted one by one, without regard to the canvas's clip: only those inside the area are.
void COrvelleView::DrawGridDots(const CRichChild& cover, const CRect& area)
{
    CatchAll(EError::DrawGridDots, [&] {
        CCanvas* canvas = GetContentCanvas(cover.m_strSection);
        const CRect pixels = GetObjectRect(cover);
        if (!canvas || pixels.IsEmpty())
            return;

        const CRect bounds = cover.GetBoundingRect();
        const auto toCanvas = [&](CPoint point) { return LabelSizeToPixels(point, true, false) - pixels.TopLeft(); };
        // Each axis is converted with the other at 0, so one column or row position serves the
        // whole grid.
        std::vector<int> columns = FindGridPixels(bounds.left, bounds.right, m_nGridX, [&](int x) {
            return toCanvas({x, 0}).x;
        });
        std::vector<int> rows = FindGridPixels(bounds.top, bounds.bottom, m_nGridY, [&](int y) {
            return toCanvas({0, y}).y;
        });
        // The right and bottom edges are excluded, so areas that touch do not invert the same dot
        // twice.
        std::erase_if(columns, [&](int x) { return x < area.left || x >= area.right; });
        std::erase_if(rows, [&](int y) { return y < area.top || y >= area.bottom; });
        canvas->InvertPixels(columns, rows);
    });
}
