#pragma once

#include "app/LabelDim.h"
#include "app/PaperEditing.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// Where the paper editor's large picture of a sheet goes in the dialog: as large as the room below the top rows
/// allows, never left of the strip that the left values need. `top` is the highest it may start at.
CRect PlaceAlignPreview(const CLabelDim& paper, bool page1, float unitsPerPixelX, float unitsPerPixelY, CSize client,
                        int top);

/// The strip left of the picture that holds the left values.
inline constexpr int kAlignPreviewLeftStrip = 87;

/// What the paper editor's picture shows, in the picture's pixels: the discs or covers and a dimension line with
/// arrow heads for each value, and where each value's field and caption go, relative to the picture's corner (so
/// some lie outside it). A field's place is the left end of its middle line.
struct CAlignPreviewPlan
{
    using Line = std::pair<CPoint, CPoint>;
    enum class EArrow
    {
        Left,
        Right,
        Up,
        Down,
    };
    struct Arrow
    {
        EArrow direction;
        CPoint corner; ///< of its 10 x 10 square
    };
    struct Field
    {
        CPoint middleLeft;
        CPoint captionCorner;
    };

    std::vector<Line> dimensionLines;
    std::vector<Arrow> arrows;
    std::vector<CRect> ellipses;
    std::vector<CRect> frames;
    std::vector<Line> lines; ///< fold and tabs
    /// Indexed by EPaperValue; empty for a value that is not shown.
    std::array<std::optional<Field>, 6> fields;
};

CAlignPreviewPlan PlanAlignPreview(const CLabelDim& paper, bool page1, float unitsPerPixelX, float unitsPerPixelY,
                                   CSize picture);
