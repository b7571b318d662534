/*
 * Checks the arithmetic behind colour picking: conversion between RGB and HSV, the mapping of
 * points on a hue wheel and of levels on a brightness bar, and the text forms of stored colours
 * and positions. The functions are called with plain values and need no window. Results are whole
 * numbers, mostly cut off rather than rounded, and input outside the range is limited to its edge.
 */
#include "controls/ColorMath.h"

#include <gtest/gtest.h>

TEST(ColorMath, RgbAndHsvConvertBothWays)
{
    struct Case
    {
        COLORREF rgb;
        CHsv hsv;
        COLORREF back;
    };
    const Case cases[] = {
        {MakeColor(255, 0, 0), {0, 255, 255}, MakeColor(255, 0, 0)},
        {MakeColor(128, 128, 128), {0, 0, 128}, MakeColor(128, 128, 128)},
        {MakeColor(0, 255, 0), {120, 255, 255}, MakeColor(0, 255, 0)},
        {MakeColor(0, 0, 255), {240, 255, 255}, MakeColor(0, 0, 255)},
        {MakeColor(255, 255, 0), {60, 255, 255}, MakeColor(255, 255, 0)},
        {MakeColor(255, 0, 255), {300, 255, 255}, MakeColor(255, 0, 255)},
        {MakeColor(0, 0, 0), {0, 0, 0}, MakeColor(0, 0, 0)},
        {MakeColor(255, 255, 255), {0, 0, 255}, MakeColor(255, 255, 255)},
        // Truncated on the way there, so not every colour comes back exactly.
        {MakeColor(255, 128, 0), {30, 255, 255}, MakeColor(255, 127, 0)},
        {MakeColor(255, 0, 1), {359, 255, 255}, MakeColor(255, 0, 4)},
    };
    for (const auto& [rgb, hsv, back] : cases)
    {
        // Hue is in degrees, the other two run to 255. For (255, 128, 0) the hue is 60 * 128 / 255
        // = 30.1, kept as 30; on the way back green is 255 * 30 / 60 = 127.5, kept as 127.
        EXPECT_EQ(RgbToHsv(rgb), hsv) << std::hex << rgb;
        EXPECT_EQ(HsvToRgb(hsv), back) << std::hex << rgb;
    }
}

TEST(ColorMath, TheWheelTurnsCounterClockwiseFromTheRight)
{
    const CPoint center{100, 100};
    struct Case
    {
        CPoint point;
        int hue;
        int saturation;
    };
    const Case cases[] = {
        {{100, 100}, 0, 0},
        {{200, 100}, 0, 255},
        {{100, 0}, 90, 255},
        {{0, 100}, 180, 255},
        {{100, 200}, 270, 255},
        {{100, 50}, 90, 127},
        // Beyond the rim the point counts as on it.
        {{100, -150}, 90, 255},
        {{400, 100}, 0, 255},
    };
    for (const auto& [point, hue, saturation] : cases)
    {
        // No radius is passed: the centre's distance from the origin, here 100, serves as one.
        // Half way out, 50 * 255 / 100 = 127.5 gives saturation 127. As y grows downward, the
        // point above the centre has hue 90.
        const CHsv hsv = WheelPointToHsv(point, center, 200);
        EXPECT_EQ(hsv.hue, hue) << point.x << "," << point.y;
        EXPECT_EQ(hsv.saturation, saturation) << point.x << "," << point.y;
        EXPECT_EQ(hsv.brightness, 200);
    }
    // Truncated toward the centre.
    EXPECT_EQ(PolarToPoint(90, 255, 100, 100), (CPoint{100, 1}));
    EXPECT_EQ(PolarToPoint(0, 255, 100, 100), (CPoint{200, 100}));
    // Without saturation the point is the centre, whatever the hue.
    EXPECT_EQ(PolarToPoint(180, 0, 100, 100), (CPoint{100, 100}));
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(0, 0, 1, 1), 1);
    // Two equal points have no direction; the angle is then 0.
    EXPECT_EQ(PointAngle(5, 5, 5, 5), 0);
}

TEST(ColorMath, TheBrightnessBarIsBlackAtTheBottom)
{
    EXPECT_EQ(BarLevelToBrightness(224, 23, 224), 0);
    EXPECT_EQ(BarLevelToBrightness(23, 23, 224), 255);
    // Levels beyond either end count as that end, so dragging past the bar is harmless.
    EXPECT_EQ(BarLevelToBrightness(500, 23, 224), 0);
    EXPECT_EQ(BarLevelToBrightness(-500, 23, 224), 255);
    EXPECT_EQ(BrightnessToBarLevel(255, 23, 224), 23);
    EXPECT_EQ(BrightnessToBarLevel(0, 23, 224), 224);
    // A bar without length gives 0, where a plain ratio would divide by zero.
    EXPECT_EQ(BarLevelToBrightness(0, 10, 10), 0);
}

TEST(ColorMath, CustomColorsAreKeptAsEightNumbersWithCommas)
{
    CCustomColors whites;
    whites.fill(0xFFFFFF);
    // Each number is followed by a comma, the last one too. Parsing depends on it: in "255,65280"
    // below, the second number has no comma and its slot stays white.
    EXPECT_EQ(FormatCustomColors(whites), "16777215,16777215,16777215,16777215,16777215,16777215,16777215,16777215,");

    const struct
    {
        const char* stored;
        CCustomColors colors;
    } cases[] = {
        {"", whites},
        {"255,65280,16711680,0,1,2,3,4,", {255, 65280, 16711680, 0, 1, 2, 3, 4}},
        // A short value leaves the slots it does not reach white; it never repeats the earlier ones.
        {"255,65280,", {255, 65280, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"255,65280", {255, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"x,,99999999999,-1,", {0, 0, 0xFFFFFF & 99999999999L, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const auto& [stored, colors] : cases)
    {
        // Text that is no number, or nothing between two commas, reads as 0. Larger or negative
        // numbers keep their low 24 bits, so -1 becomes white.
        EXPECT_EQ(ParseCustomColors(stored), colors) << stored;
    }
    EXPECT_EQ(ParseCustomColors(FormatCustomColors({1, 2, 3, 4, 5, 6, 7, 8})), (CCustomColors{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ColorMath, AWindowIsNeverSavedOffTheTopOrLeftEdge)
{
    // Two fields of five digits, 00120 and 00045, without a separator. Negative coordinates become
    // 0, as a minus sign would upset the fixed width.
    EXPECT_EQ(FormatDialogPosition({120, 45}), "0012000045");
    EXPECT_EQ(FormatDialogPosition({-30, -1}), "0000000000");
}
