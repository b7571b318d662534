/*
 * Lays out text upright and then turns the result to the object's angle. LayoutTextObject clears
 * the old caches, turns the object's box upright and hands it to LayoutUpright, which builds the
 * track rows and picks the text, list or table form. Each form measures the characters, breaks
 * them into lines and stores these in the object; with auto-fit it first searches for a font
 * height. TurnBack comes last, because the earlier steps work in upright coordinates.
 */
#include "canvas/TextLayout.h"

#include "app/RichChild.h"
#include "canvas/AutoFit.h"
#include "canvas/LineBreaker.h"
#include "canvas/MeasuredText.h"
#include "canvas/TrackRows.h"
#include "canvas/TrackTable.h"
#include "canvas/ViewTransform.h"
#include "platform/CatchAll.h"

namespace
{
constexpr int kHalfColumnGap = 15;

/// A stretch of the text and where it goes.
struct CColumn
{
    int first;
    int end;
    CLayoutArea area;
    CFlowRules rules;
};

CColumn MakeSingleColumn(const CRichChild& object, const CLayoutArea& area)
{
    return {0,
            static_cast<int>(object.m_strChars.size()),
            area,
            {.alignment = GetAlignment(object), .continueBeyondHole = true, .retryLower = true}};
}

// Gives the right column the opposite side, so that two columns aligned left and right face
// outwards or inwards together; centred ones stay centred.
EAlignment Mirror(EAlignment alignment)
{
    if (alignment == EAlignment::Center)
        return alignment;
    return alignment == EAlignment::Left ? EAlignment::Right : EAlignment::Left;
}

std::vector<CColumn> MakeListColumns(const CRichChild& object, const CLayoutArea& area)
{
    CColumn left = MakeSingleColumn(object, area);
    left.rules.skipHole = object.TextLayout() == TrackLayout::TopAndBottom;
    left.rules.continueBeyondHole = object.WrapStyle() == Wrap::Track;
    if (object.TextLayout() != TrackLayout::TwoColumns)
        return {left};

    // Must be set before the copy below, so that both columns share the rule.
    left.rules.retryLower = false;
    CColumn right = left;
    right.rules.alignment = Mirror(left.rules.alignment);
    const std::vector<CTrackRow>& rows = object.m_arrTrackRows;
    // With an odd number of tracks the left column gets the extra one: 5 rows split after index 2,
    // giving 3 and 2. The split lies just past the field end of that track's time. Without rows
    // the left column takes the whole text and the right one is empty.
    left.end = right.first = rows.empty() ? right.end : rows[(rows.size() - 1) / 2].time.last + 1;
    // A box from 0 to 400 has an inset of 215, so the columns run from 0 to 185 and from 215 to
    // 400.
    const int inset = area.box.Width() / 2 + kHalfColumnGap;
    left.area.box.right -= inset;
    right.area.box.left += inset;
    return {left, right};
}

void LayoutColumns(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area,
                   const std::vector<CColumn>& columns)
{
    CMeasuredText text(object, measurer);
    std::vector<CTextLine> lines;
    // Each pass measures anew and starts with no lines, so a trial leaves nothing behind for the
    // next. It stops at the first column that fails, which can leave later columns without lines.
    const auto runPass = [&](std::optional<int> fontHeight, bool mustFit) {
        text.Measure(fontHeight);
        lines.clear();
        return std::all_of(columns.begin(), columns.end(), [&](CColumn column) {
            column.rules.mustFit = mustFit;
            return CLineBreaker(text, column.area, column.rules).Break(column.first, column.end, lines);
        });
    };

    if (object.AutoFit())
    {
        const int height = ChooseFontHeight(object, [&](int tried) { return runPass(tried, true); });
        // The height chosen need not be the last one tried, so the lines are made again for it. If
        // they still do not fit, a second pass drops that demand rather than storing the lines of
        // a pass that was cut short.
        if (!runPass(height, true))
            runPass(height, false);
        StoreFontHeight(object, height);
    }
    else
    {
        runPass(std::nullopt, false);
    }
    StoreLines(object, text, lines, area);
}

/// The object's rectangle, less a frame that keeps the letters and the caret off its edge.
CRect GetLayoutBox(const CRichChild& object, const CRichChild& section, const CViewTransform& transform)
{
    // Both rectangles go through the same conversion, and the difference places the box relative
    // to the section's corner.
    const CPoint origin = transform.LabelToClient(section.GetBoundingRect(), false, false).TopLeft();
    CRect box = transform.LabelToClient(object.GetBoundingRect(), false, false).Moved(-origin).Inflated(-1);
    --box.right;
    return box;
}

void TurnBack(CRichChild& object, int escapement, int size)
{
    for (std::size_t i = 0; i < object.m_arrCellRects.size(); ++i)
    {
        // A character without a place must keep its all-zero rectangle. Turned upside down at size
        // 100 it would become {100, 100, 100, 100}, which IsCharPlaced takes for a place.
        if (!IsCharPlaced(object, i))
            continue;
        object.m_arrCellRects[i] = RotateRect(object.m_arrCellRects[i], escapement, size, false);
        object.m_arrDrawRects[i] = RotateRect(object.m_arrDrawRects[i], escapement, size, false);
    }
}
} // namespace

void LayoutTextObject(CRichChild& object, const CRichChild& section, const CViewTransform& transform,
                      const CTextMeasurer& measurer)
{
    // Comes before the early return, so that an object whose text has become empty is invalidated
    // too.
    InvalidateTextLayout(object);
    if (!object.HasText() || object.m_strChars.empty())
        return;

    const auto toPixels = [&](int length) { return transform.LabelSizeToPixels({length, 0}, false, false).x; };
    // Turning about the section's own centre leaves a disc's ring where it is.
    const int size = toPixels(section.Width());
    const int escapement = GetEscapement(object.Angle());
    CLayoutArea area{RotateRect(GetLayoutBox(object, section, transform), escapement, size, true)};
    // The section's width gives the outer diameter and its height that of the hole.
    if (object.IsOnDiscPage())
        area.disc = {size / 2, toPixels(section.Height()) / 2, toPixels(section.TextMargin())};

    LayoutUpright(object, measurer, area);
    TurnBack(object, escapement, size);
}

void LayoutUpright(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area)
{
    // The two-column list needs the rows for its split. For a Text object the call returns at
    // once.
    BuildTrackRows(object);
    if (object.m_strType == Kind::Text)
        LayoutText(object, measurer, area);
    else if (object.TextLayout() == TrackLayout::Table)
        LayoutTrackTable(object, measurer, area);
    else
        LayoutTrackList(object, measurer, area);
}

void LayoutText(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area)
{
    CatchAll(EError::LayoutText, [&] { LayoutColumns(object, measurer, area, {MakeSingleColumn(object, area)}); });
}

void LayoutTrackList(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area)
{
    const auto body = [&](int& step) {
        const std::vector<CColumn> columns = MakeListColumns(object, area);
        // Counts on once the columns are made, so that an error report can tell that part from the
        // layout itself.
        ++step;
        LayoutColumns(object, measurer, area, columns);
    };
    CatchAllSteps(EError::LayoutTrackList, body, kTextStepSeparator);
}

void LayoutTrackTable(CRichChild& object, const CTextMeasurer& measurer, const CLayoutArea& area)
{
    CatchAll(EError::LayoutTrackTable, [&] {
        CMeasuredText text(object, measurer);
        CTrackTable table(object, text, area.box);
        std::optional<int> height;
        if (object.AutoFit())
        {
            // Measuring must come before arranging, because the table takes its column widths from
            // the measured characters.
            const auto fits = [&](int tried, bool wrapTitles) {
                text.Measure(tried);
                return table.Arrange(wrapTitles);
            };
            const auto fitsUnwrapped = [&](int tried) { return fits(tried, false); };
            bool gaveUp = false;
            height = ChooseFontHeight(object, fitsUnwrapped, &gaveUp);
            // Word-wrapped titles take more lines than the search has counted; no other style wraps a title. The
            // height at which a search gave up is kept as it is, like that of a text that fits nowhere.
            if (object.WrapStyle() == Wrap::Word && !gaveUp)
            {
                // The minimum is checked first, so the loop ends there even if the wrapped titles
                // still do not fit.
                while (*height > kMinFontHeight && !fits(*height, true))
                    height = ShrinkFontHeight(*height);
            }
            StoreFontHeight(object, *height);
        }
        // The trials may have ended at another height or with unwrapped titles, so the table is
        // arranged once more. Without auto-fit the height is empty and this is the first pass.
        text.Measure(height);
        table.Arrange(true);
        StoreLines(object, text, table.GetLines(), area);
    });
}
