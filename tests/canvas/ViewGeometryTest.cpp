/*
 * Checks the arithmetic of the view without opening a window. The transform tests send label
 * rectangles, pixels and room sizes through a transform of known resolution, zoom, origin and
 * scroll and compare whole numbers, so a change in rounding shows as a difference of one. The
 * remaining tests give the canvas allocator a function that refuses wide sizes, and compare the
 * outline of a ring with a definition worked out pixel by pixel.
 */
#include "canvas/CanvasSizing.h"
#include "canvas/DiscRing.h"
#include "canvas/ViewTransform.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
CViewTransform MakeTransform(int dotsPerInch, int zoom)
{
    CViewTransform transform;
    transform.SetResolution(dotsPerInch, dotsPerInch);
    transform.m_nZoom = zoom;
    // A client position is the page pixel minus origin and scroll, so here x shifts by 17 - 100 =
    // -83 and y by 40.
    transform.m_ptOrigin = {-17, -40};
    transform.m_ptScroll = {100, 0};
    return transform;
}

TEST(ViewTransform, LabelUnitsToPixels)
{
    struct Case
    {
        int dotsPerInch, zoom;
        bool zoomed, scrolled;
        CRect pixels;
    };
    // A pixel is label * dpi * zoom / 10000, cut toward zero. At 96 dpi and zoom 6, 1938 gives
    // 111.6 and becomes 111, and -688 gives -39.6 and becomes -39.
    const CRect label{1938, -688, 6563, 5313};
    const Case cases[] = {
        {100, 6, false, false, {193, -68, 656, 531}},  {100, 6, true, false, {116, -41, 393, 318}},
        {100, 20, true, true, {304, -97, 1229, 1102}}, {96, 6, false, false, {186, -66, 630, 510}},
        {96, 6, true, false, {111, -39, 378, 306}},    {96, 24, true, true, {363, -118, 1429, 1264}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeTransform(c.dotsPerInch, c.zoom).LabelToClient(label, c.zoomed, c.scrolled), c.pixels)
            << c.dotsPerInch << " dpi, zoom " << c.zoom;
}

TEST(ViewTransform, PixelsToLabelUnitsAddOneSoThatTheWayBackHitsTheSamePixel)
{
    EXPECT_EQ(MakeTransform(100, 20).ClientToLabel({0, 10, 30, 40}, false), (CRect{1, 51, 151, 201}));
    EXPECT_EQ(MakeTransform(100, 20).ClientPointToLabel({17, 50}, true), (CPoint{501, 51}));
    for (const int zoom : {6, 14, 50})
    {
        const CViewTransform transform = MakeTransform(96, zoom);
        // At zoom 6 and without a shift, pixel 111 starts at 1927.08 units: 1927 would lead back
        // to pixel 110, 1928 leads to 111. The loop starts at 40, the top of the page here, so no
        // page coordinate is negative.
        for (int pixel = 40; pixel < 1500; ++pixel)
            ASSERT_EQ(transform.LabelSizeToPixels(transform.ClientPointToLabel({pixel, pixel}, true), true, true),
                      (CPoint{pixel, pixel}));
    }
}

TEST(ViewTransform, FittingZoomIsTheLargestThatFits)
{
    // 1000 x 500 label units are 100 x 50 pixels at zoom 10 and 100 dpi, 96 x 48 at 96 dpi, where zoom 46 makes
    // 441.6 pixels of the width and zoom 22 105.6 of the height.
    const struct
    {
        int dotsPerInch;
        CSize room;
        int zoom;
    } cases[] = {
        {100, {10, 10}, 6},     {100, {79, 999}, 6},   {100, {80, 999}, 8},     {100, {999, 100}, 20},
        {100, {499, 999}, 48},  {100, {500, 250}, 50}, {100, {9999, 9999}, 50}, {100, {-5, -5}, 6},
        {96, {10, 10}, 6},      {96, {75, 999}, 6},    {96, {76, 999}, 8},      {96, {999, 100}, 20},
        {96, {999, 105}, 22},   {96, {440, 999}, 44},  {96, {441, 999}, 46},    {96, {500, 250}, 50},
        {96, {9999, 9999}, 50}, {96, {-5, -5}, 6},
    };
    // At 100 dpi zoom 8 needs exactly 80 pixels of width, so room for 79 gives 6. That is also the
    // answer when nothing fits.
    for (const auto& [dotsPerInch, room, zoom] : cases)
        EXPECT_EQ(MakeTransform(dotsPerInch, 12).FindFittingZoom({1000, 500}, room), zoom)
            << dotsPerInch << " dpi, " << room.cx << " x " << room.cy;
}

TEST(ViewTransform, ThePageIsCentredWhereThereIsRoomAndScrollsElsewhere)
{
    EXPECT_EQ(CViewTransform::FindOrigin({400, 600}, {1001, 500}), (CPoint{-300, -17}));
    // Half of the 20 spare pixels is less than the margin of 17, so the margin wins across; half
    // of 36 is 18 and centres the page down.
    EXPECT_EQ(CViewTransform::FindOrigin({400, 600}, {420, 636}), (CPoint{-17, -18}));
}

TEST(CanvasSizing, RetriesSmallerAndGivesUp)
{
    const auto upTo = [](int width) {
        return [width](CSize size) { return size.cx <= width ? std::optional(size) : std::nullopt; };
    };
    const struct
    {
        CSize size, shape;
        int widest;
        CSize made;
    } cases[] = {
        {{1500, 1094}, {137, 100}, 2000, {1500, 1094}}, {{1500, 1094}, {137, 100}, 1400, {1300, 948}},
        {{1800, 1077}, {167, 100}, 1700, {1600, 958}},  {{1800, 1077}, {167, 100}, 900, {800, 479}},
        {{1080, 1080}, {1, 1}, 1000, {880, 880}},       {{880, 880}, {1, 1}, 500, {480, 480}},
    };
    // A retry takes 200 off the width and works out the height from the shape: 1500 becomes 1300,
    // and 1300 * 100 / 137 is cut to 948.
    for (const auto& test : cases)
        EXPECT_EQ(CreateLargestCanvas(test.size, test.shape, upTo(test.widest)), test.made) << test.widest;
    EXPECT_THROW(CreateLargestCanvas({1500, 1094}, {137, 100}, upTo(0)), std::runtime_error);
    // Steps of 200 lead from 1080 down to 280 and then 80. A width of 80 would be accepted here,
    // so the exception shows that sizes this small are not tried.
    EXPECT_THROW(CreateLargestCanvas({1080, 1080}, {1, 1}, upTo(199)), std::runtime_error);
}

TEST(DiscRing, TheOutlineIsExactlyTheRingsPixelsThatTouchItsSurroundings)
{
    const CRect outer{0, 0, 121, 121};
    const CRect hole{40, 40, 82, 82};
    const CRegion ring = MakeRing(outer, hole);
    const CRegion outline = MakeRingOutline(outer, hole);
    for (int y = -2; y < 123; ++y)
        for (int x = -2; x < 123; ++x)
        {
            // Diagonal neighbours do not count, and the hole counts as surroundings just as the
            // outside does.
            const bool surrounded = ring.Contains({x - 1, y}) && ring.Contains({x + 1, y}) &&
                                    ring.Contains({x, y - 1}) && ring.Contains({x, y + 1});
            ASSERT_EQ(outline.Contains({x, y}), ring.Contains({x, y}) && !surrounded) << x << ", " << y;
        }
}
} // namespace
