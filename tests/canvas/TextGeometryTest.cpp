/*
 * Checks the arithmetic under text layout: turning rectangles between the page and an upright
 * frame, and finding the stretches of a disc on which a line of text may lie.
 */
#include "canvas/TextGeometry.h"

#include "app/LabelTerms.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

TEST(TextGeometry, RotateRectTurnsUprightAndBack)
{
    // With a size of 200, the turn for 90 degrees takes (x, y) to (200 - y, x), so 20 to 90 in y
    // becomes 110 to 180 in x. An angle other than the four known ones counts as no turn.
    const CRect rect{10, 20, 40, 90};
    const std::pair<const char*, CRect> cases[] = {
        {TextAngle::Deg0, rect},
        {"45 degrees", rect},
        {TextAngle::Deg90, {110, 10, 180, 40}},
        {TextAngle::Deg180, {160, 110, 190, 180}},
        {TextAngle::Deg270, {20, 160, 90, 190}},
    };
    for (const auto& [angle, upright] : cases)
    {
        SCOPED_TRACE(angle);
        EXPECT_EQ(RotateRect(rect, GetEscapement(angle), 200, true), upright);
        EXPECT_EQ(RotateRect(upright, GetEscapement(angle), 200, false), rect);
    }
}

TEST(TextGeometry, DiscChordsStayOnTheRingInsideTheMargins)
{
    // With the margin, the ring runs from radius 50 to radius 250 around (260, 260).
    const CDiscShape disc{.outerRadius = 260, .innerRadius = 40, .margin = 10};
    // The line's edge farther from the centre limits the outer chord, the nearer one the gap at
    // the hole. From 190 to 230 they lie 70 and 30 away, which gives half chords of 240 and 40,
    // and so 20 to 220 and 300 to 500.
    const struct
    {
        const char* name;
        CSegment box;
        int top;
        int height;
        CChordSegments expected;
    } cases[] = {
        {"in the outer margin", {0, 520}, 5, 20, {{260, 260}}},
        {"upper half, by its top", {0, 520}, 60, 20, {{110, 410}}},
        {"lower half, by its bottom", {0, 520}, 440, 20, {{110, 410}}},
        {"cut by the box", {150, 300}, 60, 20, {{150, 300}}},
        {"beside the box", {0, 100}, 60, 20, {{110, 110}}},
        {"touching the hole's margin", {0, 520}, 190, 20, {{20, 500}}},
        {"into the hole", {0, 520}, 190, 40, {{20, 220}, CSegment{300, 500}}},
        {"across the centre, reaching further down", {0, 520}, 250, 160, {{60, 210}, CSegment{310, 460}}},
        {"left of the hole only", {0, 260}, 190, 40, {{20, 220}}},
        {"right of the hole only", {260, 520}, 190, 40, {{300, 500}}},
        {"within the hole's width", {230, 290}, 190, 40, {}},
    };
    for (const auto& test : cases)
    {
        const CLayoutArea area{{test.box.left, 0, test.box.right, 520}, disc};
        EXPECT_EQ(DiscChordSegments(area, test.top, test.height), test.expected) << test.name;
    }
}
