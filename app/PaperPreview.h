#pragma once

#include "app/LabelDim.h"

#include <utility>
#include <vector>

/// What a small picture of one sheet of a paper template shows, in the picture's pixels: the sheet, the covers or
/// discs on it, the fold and the tabs.
struct CPaperPreviewPlan
{
    using Line = std::pair<CPoint, CPoint>;

    CRect sheet;                 ///< filled white; empty when the template has no such sheet
    std::vector<Line> edges;     ///< the sheet's right and bottom edges
    std::vector<CRect> ellipses; ///< discs and their holes
    std::vector<CRect> frames;   ///< covers
    std::vector<Line> lines;     ///< fold and tab lines
};

/// The sheet (1 or 2) at the largest size that fits within the margin of the picture, landscape sheets at the
/// left margin and centred up and down, portrait ones at the top margin and centred across.
CPaperPreviewPlan PlanPaperPreview(const CLabelDim& paper, int sheet, float unitsPerPixelX, float unitsPerPixelY,
                                   CSize picture, int margin);
