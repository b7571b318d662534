/*
 * Checks with tables of worked cases how a coordinate snaps to grid lines and how a size is cut to
 * a picture's proportions.
 */
#include "canvas/DragGeometry.h"

#include <gtest/gtest.h>

namespace
{
TEST(DragGeometry, ACoordinateSnapsToTheNearestLineAndHalfGoesDown)
{
    // A remainder of exactly half goes towards zero: 150 on 100 gives 100 and -50 gives 0, while
    // 151 and -51 go outwards. A grid of 1, 0 or less leaves the value alone.
    const struct
    {
        int value;
        int grid;
        int snapped;
    } cases[] = {
        {0, 100, 0},       {49, 100, 0},     {50, 100, 0},     {51, 100, 100},   {149, 100, 100},  {150, 100, 100},
        {151, 100, 200},   {1234, 50, 1250}, {1225, 50, 1200}, {1226, 50, 1250}, {-51, 100, -100}, {-50, 100, 0},
        {-149, 100, -100}, {777, 1, 777},    {777, 0, 777},    {777, -5, 777},   {31, 30, 30},     {46, 30, 60},
    };
    for (const auto& [value, grid, snapped] : cases)
        EXPECT_EQ(SnapToGrid(value, grid), snapped) << value << " on " << grid;
}

TEST(DragGeometry, ASizeShrinksToThePicturesProportions)
{
    // The side that limits the picture keeps its frame length and the other follows: 400 by 100 in
    // 1500 by 1500 gives 1500 * 100 / 400 = 375. A ratio of 500 to 1 still passes, 501 to 1 does
    // not.
    const struct
    {
        CSize picture;
        CSize frame;
        std::optional<CSize> fitted;
    } cases[] = {
        {{400, 100}, {1500, 1500}, CSize{1500, 375}},
        {{100, 400}, {1500, 1500}, CSize{375, 1500}},
        {{300, 300}, {1000, 600}, CSize{600, 600}},
        {{640, 480}, {640, 480}, CSize{640, 480}},
        // Very long pictures and empty sizes cannot say.
        {{1000, 1}, {500, 500}, std::nullopt},
        {{1, 501}, {500, 500}, std::nullopt},
        {{500, 1}, {500, 500}, CSize{500, 1}},
        {{0, 100}, {500, 500}, std::nullopt},
        {{100, 100}, {0, 500}, std::nullopt},
        {{100, 100}, {-20, 500}, std::nullopt},
        // Never thinner than a unit.
        {{500, 1}, {100, 100}, CSize{100, 1}},
    };
    for (const auto& [picture, frame, fitted] : cases)
    {
        // The assertion below ends the test before an empty result could be dereferenced.
        const std::optional<CSize> result = FitToProportions(picture, frame);
        ASSERT_EQ(result.has_value(), fitted.has_value()) << picture.cx << "x" << picture.cy;
        if (fitted)
        {
            EXPECT_EQ(*result, *fitted) << picture.cx << "x" << picture.cy;
        }
    }
}
} // namespace
