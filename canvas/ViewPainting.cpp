/*
 * Paints the label view from back to front: background tile, page, sections, frames, selection and
 * finally the flash. The sections are not drawn object by object here but copied from canvases
 * prepared beforehand, in the places and order that PlaceSections works out. FlashSection paints
 * nothing itself: it stores a region in m_rgnFlash, asks for a repaint and starts a timer, and
 * OnDraw then inverts that region.
 */
#include "canvas/OrvelleView.h"

#include "app/OrvelleApp.h"
#include "canvas/DiscRing.h"
#include "canvas/TimerIds.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

namespace
{
constexpr CPen kPagePen{kBlack};
constexpr CPen kPrintableAreaPen{kBlack, EPenStyle::DashDotDot};
constexpr int kShadowWidth = 2;
constexpr int kFlashWidth = 6;
constexpr int kDiscFlashWidth = 7;
} // namespace

void COrvelleView::OnPaint(wxPaintEvent&)
{
    // wxWidgets requires a wxPaintDC in every paint handler, even if nothing gets drawn; without
    // it the window may be asked to paint again and again.
    wxPaintDC window(this);
    CDC dc(window);
    OnDraw(dc);
}

void COrvelleView::OnDraw(CDC& dc)
{
    CatchAll(EError::ViewDraw, [&] {
        const CDC::CSavedState saved(dc);
        // The tile is fixed to the main window, so it does not move when a bar is docked.
        const CPoint tileOrigin = FromWx(-GetPosition());
        // PlaceSections and GetSecondDiscOffset dereference the result of FindObject without a
        // test, so painting must not get past this point while a section is missing. Until then
        // the whole area shows just the tile.
        if (!m_bReadyToDraw || m_bFirstRun || !m_bCanvasesReady || !HasAllSections())
            return TileBackground(dc, dc.GetClipBox(), tileOrigin, ETileSource::View);

        const CRect page = LabelToClient(m_rcPage, true, false);
        // The clip box counts from the window's corner but the page from its own, hence the shift.
        // The page area is left out of the tiling because PaintPage fills it.
        for (const CRect& outside :
             CRegion(dc.GetClipBox()).Subtracted(CRegion(page.Moved(GetPageCorner()))).GetRects())
            TileBackground(dc, outside, tileOrigin, ETileSource::View);

        // From here on all coordinates are relative to the page corner, including those of
        // m_rgnFlash.
        dc.MoveOrigin(GetPageCorner());
        PaintPage(dc, page);
        // The two strips meet without overlapping. For a page of 600 x 400 the right one covers
        // 600 to 602 across and 2 to 402 down, the lower one 2 to 600 across and 400 to 402 down.
        dc.FillRect({page.right, kShadowWidth, page.right + kShadowWidth, page.bottom + kShadowWidth}, kBlack);
        dc.FillRect({kShadowWidth, page.bottom, page.right, page.bottom + kShadowWidth}, kBlack);
        if (m_bShowGuides && m_rcPage.Height() != CLabelDim::kDiscPrinterPageHeight)
            dc.DrawFrame(LabelToClient(m_rcPrintable, true, false), kPrintableAreaPen);
        dc.DrawFrame(page, kPagePen);
        DrawSelectionHandles(dc);
        PaintSelectionBorder(dc);
        PaintTracker(dc);
        // Inverting works on what is already there, so this has to stay the last step.
        dc.InvertRegion(m_rgnFlash);
    });
}

void COrvelleView::PaintPage(CDC& dc, const CRect& page)
{
    const CDC::CSavedState saved(dc);
    dc.IntersectClip(page);
    dc.FillRect(page, kWhite);
    // These go under the sections: there each text has its guide on the canvas.
    if (m_bShowGuides)
        PaintTextGuides(dc);

    for (const PlacedSection& section : PlaceSections())
    {
        // A clip can only be narrowed, so it is restored after each section. Otherwise the second
        // section would show only where it overlaps the first.
        const CDC::CSavedState unclipped(dc);
        dc.IntersectClip(section.shape);
        dc.BitBlt(CRect::At(section.corner, section.canvas->GetSize()), *section.canvas);
    }
}

void COrvelleView::PaintTextGuides(CDC& dc)
{
    for (const auto& object : m_arrObjects)
    {
        // On the disc page every text gets a frame, elsewhere only the current object does.
        if (!object->HasText() || object->m_strPage != m_strCurrentPage ||
            !(object->IsOnDiscPage() || object.get() == GetCurrentObject()))
            continue;
        const CRect frame = GetObjectRect(*object).Inflated(1);
        dc.DrawFrame(frame, kPagePen);
        if (object->IsOnDiscPage() && IsDiscDuplicated())
            dc.DrawFrame(frame.Moved(GetSecondDiscOffset()), kPagePen);
    }
}

CPoint COrvelleView::GetSecondDiscOffset() const
{
    // With disc corners at 40, 30 and 40, 330 the offset is 0, 300. Both discs must exist.
    return GetObjectRect(*FindObject(Side::Disc2)).TopLeft() - GetObjectRect(*FindObject(Side::Disc1)).TopLeft();
}

// In painting order: the current side comes last, so that it lies on top.
std::vector<COrvelleView::PlacedSection> COrvelleView::PlaceSections() const
{
    std::vector<PlacedSection> sections;
    const CRichChild& disc1 = *FindObject(Side::Disc1);
    if (disc1.m_strPage == m_strCurrentPage)
    {
        // The paper of a CD/DVD printer has both discs in one place and shows one at a time.
        const bool onePlace = GetDiscTemplate().IsDiscPrinterPaper();
        const bool secondIsCurrent = IsDoubleDisc() && m_strCurrentSide == Side::Disc2;
        const CRect outer = GetObjectRect(disc1);
        const CRegion ring = MakeRing(outer, GetObjectRect(disc1, false, false));
        const CPoint offset = GetSecondDiscOffset();
        // On disc printer paper exactly one of the two conditions holds, on other paper both do. A
        // duplicated disc shows the canvas of disc 1 in the second place too.
        if (!onePlace || secondIsCurrent)
            sections.push_back({(IsDiscDuplicated() ? m_pCanvasDisc1 : m_pCanvasDisc2).get(), outer.TopLeft() + offset,
                                ring.Moved(offset)});
        if (!onePlace || !secondIsCurrent)
            sections.push_back({m_pCanvasDisc1.get(), outer.TopLeft(), ring});
    }
    for (const char* name : {Side::Back, Side::Front})
        if (const CRichChild& cover = *FindObject(name); cover.m_strPage == m_strCurrentPage)
            sections.push_back({GetSectionCanvas(name), GetObjectRect(cover).TopLeft(), CRegion(GetObjectRect(cover))});

    const CCanvas* current = GetSectionCanvas(m_strCurrentSide);
    // The partition is stable, so the other sections keep their order. With a duplicated disc both
    // places share one canvas and move to the end together.
    std::ranges::stable_partition(sections,
                                  [current](const PlacedSection& section) { return section.canvas != current; });
    return sections;
}

void COrvelleView::TileBackground(CDC& dc, const CRect& rect, CPoint origin, ETileSource source) const
{
    CatchAll(EError::TileBackground, [&] {
        dc.Tile(rect, (source == ETileSource::View ? m_pBackgroundDC : GetApp().m_pBackgroundDC).get(), origin);
    });
}

void COrvelleView::FlashSection(const CRichChild* object)
{
    CatchAll(EError::FlashSection, [&] {
        if (!object)
            object = GetCurrentObject();
        // Without a second disc in use there is nothing to flash for it.
        if (!object || (object->m_strName == Side::Disc2 && !IsDoubleDisc()))
            return;

        if (object->IsDisc())
        {
            const CRect outer = GetObjectRect(*object);
            const CRect hole = GetObjectRect(*object, false, false);
            // Two bands, one inside the outer rim and one around the hole, so that the disc's ring
            // shape stays recognisable.
            m_rgnFlash = MakeRing(outer, outer.Inflated(-kDiscFlashWidth))
                             .United(MakeRing(hole.Inflated(kDiscFlashWidth), hole));
        }
        else
        {
            // Cutting the frame to the visible part of the window keeps all four sides in sight
            // when the section is partly scrolled away. A visible width of 0 to 400 becomes 1 to
            // 399, and the frame lies between that and 7 to 393.
            const CRect visible =
                GetFlashRect(*object).Intersected(GetClientBounds().Moved(-GetPageCorner())).Inflated(-1);
            m_rgnFlash = CRegion(visible).Subtracted(CRegion(visible.Inflated(-kFlashWidth)));
        }
        Refresh(false);
        m_timerRedraw.StartOnce(kFlashMilliseconds);
    });
}

// A panel reaches from fold line to fold line.
CRect COrvelleView::GetFlashRect(const CRichChild& object) const
{
    CRect rect = GetObjectRect(object);
    // Takes one edge of a neighbouring panel, or the fallback if that panel does not exist, so a
    // cover without tabs flashes at its own edges.
    const auto edgeOf = [this](const char* name, int CRect::*edge, int fallback) {
        const CRichChild* panel = FindObject(name);
        return panel ? GetObjectRect(*panel).*edge : fallback;
    };

    if (object.m_strName == ObjectName::LeftTab || object.m_strName == ObjectName::FrontInside)
        ++rect.right;
    else if (object.m_strName == Side::Back)
    {
        rect.left = edgeOf(ObjectName::LeftTab, &CRect::right, rect.left);
        // The right edge is exclusive, so one more pixel takes in the fold line. With tabs from 0
        // to 40 and 460 to 500, the back flashes from 40 to 461.
        rect.right = edgeOf(ObjectName::RightTab, &CRect::left, rect.right) + 1;
    }
    else if (object.m_strName == Side::Front && object.m_nFolded)
        rect.left = edgeOf(ObjectName::FrontInside, &CRect::right, rect.left);
    else if (object.m_strType == Kind::Page)
        rect = rect.Inflated(-1);
    return rect;
}
