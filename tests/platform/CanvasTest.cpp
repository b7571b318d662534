/*
 * Draws on small canvases and compares every pixel with a function that tells the colour expected
 * at a point, so a stray pixel fails a test as surely as a missing one. The canvases start black
 * or with a pattern that differs at each point, which also shows up a shift by one pixel.
 */
#include "platform/Canvas.h"

#include "platform/Region.h"

#include <gtest/gtest.h>

namespace
{
constexpr CSize kSize{64, 48};

COLORREF Pattern(CPoint p)
{
    // The factors keep each part within a byte on this canvas: red reaches 63 * 4 + 3 = 255, green
    // 235 and blue 110. Red gives x and, with it, blue gives y.
    return MakeColor(p.x * 4 + p.y % 4, p.y * 5, p.x + p.y);
}

std::unique_ptr<CCanvas> MakePatternCanvas()
{
    auto canvas = CCanvas::Create(kSize);
    for (int y = 0; y < kSize.cy; ++y)
        for (int x = 0; x < kSize.cx; ++x)
            canvas->FillRect({x, y, x + 1, y + 1}, Pattern({x, y}));
    return canvas;
}

template <typename Expected>
void ExpectEveryPixel(const CCanvas& canvas, Expected expected)
{
    for (int y = 0; y < kSize.cy; ++y)
        for (int x = 0; x < kSize.cx; ++x)
            ASSERT_EQ(canvas.GetPixel({x, y}), expected(CPoint{x, y})) << "at " << x << ", " << y;
}

TEST(Canvas, InversionIsExactAndHonoursTheClip)
{
    const auto canvas = MakePatternCanvas();
    const CRegion ring = CRegion::Ellipse({2, 2, 46, 46}).Subtracted(CRegion::Ellipse({16, 16, 32, 32}));
    const CRect clip{0, 0, 40, 30};
    canvas->IntersectClip(clip);

    canvas->InvertRegion(ring);
    ExpectEveryPixel(*canvas,
                     [&](CPoint p) { return ring.Contains(p) && clip.Contains(p) ? Pattern(p) ^ kWhite : Pattern(p); });
    // The clip still holds, so inverting the same points again must bring back the pattern
    // exactly.
    canvas->InvertRegion(ring);
    ExpectEveryPixel(*canvas, Pattern);
}

TEST(Canvas, XorInvertsUnderWhiteOnly)
{
    const auto canvas = MakePatternCanvas();
    const auto strip = CCanvas::Create({6, 1});
    strip->FillRect({3, 0, 6, 1}, kWhite);

    // The source is read from x = 1, so its white columns 3 to 5 land on 12 to 14. It ends there,
    // and the rest of the wider target stays as it was.
    canvas->BitBlt({10, 5, 60, 6}, *strip, {1, 0}, ERasterOp::Xor);
    ExpectEveryPixel(*canvas, [](CPoint p) {
        return CRect{12, 5, 15, 6}.Contains(p) ? Pattern(p) ^ kWhite : Pattern(p);
    });
}

TEST(Canvas, CopyThroughARegionTouchesNothingElse)
{
    const auto canvas = CCanvas::Create(kSize);
    const CRegion disc = CRegion::Ellipse({5, 5, 45, 45});
    canvas->IntersectClip(disc);

    // Point p takes the source at p - {3, 3} + {7, 1}, which is p + {4, -2}.
    canvas->BitBlt({3, 3, 64, 48}, *MakePatternCanvas(), {7, 1});
    ExpectEveryPixel(*canvas, [&](CPoint p) { return disc.Contains(p) ? Pattern(p + CPoint{4, -2}) : kBlack; });
}

TEST(Canvas, LinesAndFramesAreOnePixelWideAndLeaveOutTheEndPoint)
{
    const auto canvas = CCanvas::Create(kSize);
    const CRect frame{30, 30, 40, 36};
    canvas->DrawLine({2, 3}, {9, 3}, {kWhite});
    // Drawn upwards, the line leaves out its upper end: rows 11 to 15 are set and 10 is not.
    canvas->DrawLine({20, 15}, {20, 10}, {kWhite});
    canvas->DrawFrame(frame, {kWhite});

    ExpectEveryPixel(*canvas, [&](CPoint p) {
        const bool drawn = CRect{2, 3, 9, 4}.Contains(p) || CRect{20, 11, 21, 16}.Contains(p) ||
                           (frame.Contains(p) && !frame.Inflated(-1).Contains(p));
        return drawn ? kWhite : kBlack;
    });
}

TEST(Canvas, ImpossibleSizesAreRefused)
{
    EXPECT_FALSE(CCanvas::Create({0, 10}));
    EXPECT_FALSE(CCanvas::Create({100000, 100000}));
}
} // namespace
