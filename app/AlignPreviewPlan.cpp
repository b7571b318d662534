/*
 * Works out the geometry of the paper editor's sheet picture without drawing anything.
 * PlaceAlignPreview fits the sheet's proportions on the screen into the dialog. PlanAlignPreview
 * takes a picture size, converts the paper's measurements to picture pixels with one common scale,
 * and collects lines, arrows, shapes and field places in a plan. PlanPosition and PlanDiameter
 * append to that same plan. Disc papers return before the cover frames are reached, and a size
 * that is not positive gives an empty rectangle or an empty plan.
 */
#include "app/AlignPreviewPlan.h"

#include <algorithm>

namespace
{
using Plan = CAlignPreviewPlan;
using EArrow = Plan::EArrow;

void SetField(Plan& plan, EPaperValue value, CPoint middleLeft, CPoint captionCorner)
{
    plan.fields[static_cast<int>(value)] = Plan::Field{middleLeft, captionCorner};
}

/// Both on one sheet for discs and one-page case papers; on its own sheet otherwise.
bool ShowsSecondItem(const CLabelDim& paper, bool page1)
{
    if (paper.m_nKind == CLabelDim::kDiscPaper)
        return !paper.IsDiscPrinterPaper();
    // On a two-page paper the second cover shows only while page1 is false; on other papers page1
    // makes no difference.
    return !IsTwoPagePaper(paper) || !page1;
}

/// The left and top dimensions of one cover or disc.
void PlanPosition(Plan& plan, int x, int y, int size, int height, bool disc, int topLineX, EPaperValue left,
                  EPaperValue top, int downArrowLift)
{
    // A disc passes its outer diameter as size and its hole's as height, so its middle must come
    // from size: y 10, size 100 and height 20 give 60, not 20.
    const int middle = y + (disc ? size : height) / 2;
    plan.dimensionLines.push_back({{2, middle + 1}, {x - 2, middle + 1}});
    // The arrow's square is 10 pixels wide, so it ends exactly at the item's left edge.
    plan.arrows.push_back({EArrow::Right, {x - 10, middle - 4}});
    plan.arrows.push_back({EArrow::Left, {0, middle - 4}});
    SetField(plan, left, {-76, middle}, {-76, middle - 23});

    plan.dimensionLines.push_back({{topLineX, 2}, {topLineX, y - 3}});
    plan.arrows.push_back({EArrow::Up, {topLineX - 5, 0}});
    plan.arrows.push_back({EArrow::Down, {topLineX - 5, y - downArrowLift}});
    SetField(plan, top, {topLineX - 38, -11}, {topLineX - 38, -34});
}

/// The outer or inner diameter measured on the right: two extension lines, the dimension line and a leader out to
/// the field.
void PlanDiameter(Plan& plan, int fromX, int top, int bottom, int leaderY, int width, CSize inset, int arrowX,
                  EPaperValue value)
{
    // inset holds two distances from the right edge: cx for the ends of the extension lines, cy
    // for the dimension line. With width 300 and {2, 12} these are at 298 and 288, and an arrowX
    // of 17 puts the arrow's square at 283, centred on 288.
    plan.dimensionLines.push_back({{fromX, top}, {width - inset.cx, top}});
    plan.dimensionLines.push_back({{fromX, bottom}, {width - inset.cx, bottom}});
    plan.dimensionLines.push_back({{width - inset.cy, top + 2}, {width - inset.cy, bottom - 3}});
    plan.dimensionLines.push_back({{width - inset.cy, leaderY}, {width, leaderY}});
    plan.arrows.push_back({EArrow::Up, {width - arrowX, top + 1}});
    plan.arrows.push_back({EArrow::Down, {width - arrowX, bottom - 11}});
    SetField(plan, value, {width + 1, leaderY}, {width + 2, leaderY - 23});
}
} // namespace

CRect PlaceAlignPreview(const CLabelDim& paper, bool page1, float unitsPerPixelX, float unitsPerPixelY, CSize client,
                        int top)
{
    const CSize sheet = GetEditedPageSize(paper, page1);
    // Proportions on the screen, whose pixels need not be square.
    const double width = sheet.cx / double(unitsPerPixelX);
    const double height = sheet.cy / double(unitsPerPixelY);
    if (width <= 0 || height <= 0)
        return {};
    const int room = client.cy - 10 - top;
    if (width > height)
    {
        // The picture starts at 87 and keeps 20 pixels free on its right, which makes 107.
        const int w = client.cx - 107;
        const int h = static_cast<int>(w * height / width);
        // Centred below the first 80 pixels, but never higher than top: a client height of 400 and
        // h of 200 give (400 - 200 - 80) / 2 + 80 = 140.
        if (h <= room)
            return CRect::At({kAlignPreviewLeftStrip, std::max(top, (client.cy - h - 80) / 2 + 80)}, {w, h});
        // At full width the picture would be too tall, so the height becomes room and the width
        // follows. It is then no wider than w, and so still fits to the right of the strip.
        const int byHeight = static_cast<int>(room * width / height);
        return CRect::At({std::max(kAlignPreviewLeftStrip, (client.cx - byHeight) / 2), top}, {byHeight, room});
    }
    const int byHeight = static_cast<int>(room * width / height);
    return CRect::At({(client.cx - byHeight) / 2, top}, {byHeight, room});
}

CAlignPreviewPlan PlanAlignPreview(const CLabelDim& original, bool page1, float unitsPerPixelX, float unitsPerPixelY,
                                   CSize picture)
{
    Plan plan;
    const CSize sheet = GetEditedPageSize(original, page1);
    if (unitsPerPixelX <= 0 || unitsPerPixelY <= 0 || picture.cx <= 0 || picture.cy <= 0)
        return plan;
    const int e = static_cast<int>(sheet.cx / unitsPerPixelX);
    const int f = static_cast<int>(sheet.cy / unitsPerPixelY);
    if (e <= 0 || f <= 0)
        return plan;
    // Screen pixels of the sheet per picture pixel, taken along the longer side and used for both
    // axes. A sheet 700 screen pixels wide in a picture of 350 gives 2, so 600 units at 3 units
    // per pixel become 600 / 3 / 2 = 100.
    const float scale = e > f ? float(e) / float(picture.cx) : float(f) / float(picture.cy);
    const bool disc = original.m_nKind == CLabelDim::kDiscPaper;
    const bool printer = disc && original.IsDiscPrinterPaper();
    const bool twoPages = IsTwoPagePaper(original);
    // From here on a paper without a second page counts as page 1, whatever was passed in.
    page1 = page1 || !twoPages;

    const auto toX = [&](int units) { return static_cast<int>(units / unitsPerPixelX / scale); };
    const auto toY = [&](int units) { return static_cast<int>(units / unitsPerPixelY / scale); };
    const int x1 = toX(printer ? original.m_arrRects[0].left : original.m_first.x);
    const int y1 = toY(printer ? original.m_arrRects[0].top : original.m_first.y);
    const int w1 = toX(original.m_first.width);
    const int h1 = toY(original.m_first.height);
    const int x2 = toX(original.m_second.x);
    const int y2 = toY(original.m_second.y);
    const int w2 = toX(original.m_second.width);
    const int h2 = toY(original.m_second.height);
    const int tab = toX(original.m_nTabWidth);
    const int width = picture.cx;

    if (page1)
        PlanPosition(plan, x1, y1, w1, h1, disc, x1 + w1 / 2 + 1, EPaperValue::Left1, EPaperValue::Top1, 10);
    const bool second = ShowsSecondItem(original, page1);
    if (second)
    {
        int u = x2 + w2 / 2;
        // Beside a first item, the line moves at least 20 pixels past that item's right edge. The
        // limit of width - 34 is applied last and so wins: x1 10, w1 100, x2 20, w2 80 and width
        // 200 give max(130, 63) = 130, below the limit of 166.
        if (page1)
            u = std::min(std::max(x1 + w1 + 20, x2 + w2 / 2 + 3), width - 34);
        PlanPosition(plan, x2, y2, w2, h2, disc, u, EPaperValue::Left2, EPaperValue::Top2, disc ? 11 : 10);
        // The line no longer stands above the cover, so the cover's top edge is extended to just
        // past it.
        if (!disc && x2 + w2 < u)
            plan.dimensionLines.push_back({{x2 + w2, y2 + 1}, {u + 5, y2 + 1}});
    }

    if (disc)
    {
        const int centre = y1 + w1 / 2;
        const int holeTop = centre - h1 / 2;
        const int holeBottom = centre + h1 / 2;
        // On printer paper both diameters are measured on the one disc. The hole's dimension line
        // moves inwards to leave room for the outer one; otherwise each has a disc of its own.
        const CSize holeInset = printer ? CSize{40, 44} : CSize{2, 12};
        PlanDiameter(plan, x1 + w1 / 2, holeTop, holeBottom, centre, width, holeInset, printer ? 49 : 17,
                     EPaperValue::Height1);
        // The leader lies halfway between the top of the disc and the top of the hole, away from
        // the hole's leader at the centre. With y1 10, w1 100 and h1 20 it is at (50 + 20 - 10) /
        // 2 = 30, between 10 and 50.
        if (printer)
            PlanDiameter(plan, x1 + w1 / 2, y1, y1 + w1, (w1 / 2 + 2 * y1 - h1 / 2) / 2, width, {7, 12}, 17,
                         EPaperValue::Width1);
        else
            PlanDiameter(plan, x2 + w2 / 2, y2, y2 + w2, y2 + w2 / 2, width, {2, 12}, 17, EPaperValue::Width1);

        const auto addDisc = [&](int x, int y, int outer, int hole) {
            plan.ellipses.push_back(CRect::At({x, y}, {outer, outer}));
            // Each diameter is halved by itself, as for holeTop, so that the hole meets its
            // extension line. Outer 100 and hole 21 give 40, where halving the difference would
            // give 39.
            const int inset = outer / 2 - hole / 2;
            plan.ellipses.push_back(CRect::At({x + inset, y + inset}, {hole, hole}));
        };
        addDisc(x1, y1, w1, h1);
        if (!printer)
            addDisc(x2, y2, w2, h2);
        return plan;
    }

    if (page1)
    {
        plan.frames.push_back(CRect::At({x1, y1}, {w1, h1}));
        if (original.m_nFolded)
            plan.lines.push_back({{x1 + w1 / 2, y1}, {x1 + w1 / 2, y1 + h1}});
    }
    if (second)
    {
        plan.frames.push_back(CRect::At({x2, y2}, {w2, h2}));
        for (const int x : {x2 + tab, x2 + w2 - tab})
            plan.lines.push_back({{x, y2}, {x, y2 + h2}});
    }
    return plan;
}
