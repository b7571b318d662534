/*
 * Turns a paper template, measured in label units, into pixel shapes for a small preview picture.
 * The sheet is first converted to pixels, then one scale is derived from it and applied to the
 * covers, discs, fold and tabs, so that they keep their places on the sheet. A disc template ends
 * early with circles only; the others get frames and lines depending on the sheet asked for.
 */
#include "app/PaperPreview.h"

#include <cmath>

CPaperPreviewPlan PlanPaperPreview(const CLabelDim& paper, int sheet, float unitsPerPixelX, float unitsPerPixelY,
                                   CSize picture, int margin)
{
    CPaperPreviewPlan plan;
    const CSize size = sheet == 1 ? paper.m_sizePage1 : paper.m_sizePage2;
    // Tested before the divisions below. An early return leaves the plan without any shape.
    if (unitsPerPixelX <= 0 || unitsPerPixelY <= 0)
        return plan;
    const int width = static_cast<int>(size.cx / unitsPerPixelX);
    const int height = static_cast<int>(size.cy / unitsPerPixelY);
    const int roomX = picture.cx - 2 * margin;
    const int roomY = picture.cy - 2 * margin;
    if (width <= 0 || height <= 0 || roomX <= 0 || roomY <= 0)
        return plan;

    // A square sheet counts as portrait. Example: 1100 by 850 pixels in a 240 by 240 picture with
    // margin 10 is landscape, the scale is 1100 / 220 = 5, the sheet becomes 220 by 170 and its
    // origin (10, 35).
    const bool landscape = height < width;
    const float scale = landscape ? float(width) / float(roomX) : float(height) / float(roomY);
    const int sheetWidth = static_cast<int>(width / scale);
    const int sheetHeight = static_cast<int>(height / scale);
    const CPoint origin =
        landscape ? CPoint{margin, (picture.cy - sheetHeight) / 2} : CPoint{(picture.cx - sheetWidth) / 2, margin};
    plan.sheet = CRect::At(origin, {sheetWidth, sheetHeight});
    const auto at = [origin](int x, int y) { return CPoint{origin.x + x, origin.y + y}; };
    plan.edges = {{at(sheetWidth, 1), at(sheetWidth, sheetHeight)}, {at(0, sheetHeight), at(sheetWidth, sheetHeight)}};

    const auto toX = [&](int units) { return static_cast<int>(units / unitsPerPixelX / scale); };
    const auto toY = [&](int units) { return static_cast<int>(units / unitsPerPixelY / scale); };
    const auto place = [&](const CLabelDim::Place& item) {
        return CLabelDim::Place{toX(item.x), toY(item.y), toX(item.width), toY(item.height)};
    };
    const CLabelDim::Place first = place(paper.m_first);
    const CLabelDim::Place second = place(paper.m_second);
    const int tab = toX(paper.m_nTabWidth);

    if (paper.m_nFrontPage == 1)
    {
        for (const CLabelDim::Place& disc : {first, second})
        {
            // A disc's height is its hole's diameter; the circle is as high as it is wide.
            const int outer = disc.width;
            plan.ellipses.push_back(CRect::At(at(disc.x, disc.y), {outer, outer}));
            // Centres the hole in the disc: an outer width of 120 and a hole of 15 give 60 - 7 =
            // 53.
            const int inset = outer / 2 - disc.height / 2;
            plan.ellipses.push_back(CRect::At(at(disc.x + inset, disc.y + inset), {disc.height, disc.height}));
        }
        return plan;
    }
    if (sheet == 1)
    {
        plan.frames.push_back(CRect::At(at(first.x, first.y), {first.width, first.height}));
        if (paper.m_nFolded)
            plan.lines.push_back(
                {at(first.x + first.width / 2, first.y), at(first.x + first.width / 2, first.y + first.height)});
    }
    // When both covers share a page, sheet 1 shows the second cover besides the first; sheet 2
    // shows the second alone.
    if (sheet == 2 || paper.m_nFrontPage == paper.m_nBackPage)
    {
        plan.frames.push_back(CRect::At(at(second.x, second.y), {second.width, second.height}));
        for (const int x : {second.x + tab, second.x + second.width - tab})
            plan.lines.push_back({at(x, second.y), at(x, second.y + second.height)});
    }
    return plan;
}
