/*
 * Compares regions pixel by pixel with a rule given as a predicate: the geometry of an ellipse in
 * one test, the set operation on two operands in the other. ExpectPixels serves both and also
 * checks the rectangles that a region is made of.
 */
#include "platform/Region.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
template <typename Predicate>
void ExpectPixels(const CRegion& region, const CRect& area, Predicate inside)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            ASSERT_EQ(region.Contains({x, y}), inside(CPoint{x, y})) << "at " << x << ", " << y;
            count += inside(CPoint{x, y});
        }
    // Contains has already agreed with the rule at every pixel of the area, so what is left here
    // is the rectangles' total area. Overlapping rectangles would push the count below 0.
    for (const CRect& rect : region.GetRects())
        count -= rect.Width() * rect.Height();
    EXPECT_EQ(count, 0) << "the rectangles cover each pixel once";
}

TEST(Region, EllipseHoldsExactlyThePixelsWhoseCentresLieInside)
{
    for (const CRect& bounds : {CRect{0, 0, 266, 266}, {-7, 3, 94, 40}, {5, 5, 6, 6}, {0, 0, 2, 9}})
    {
        const CRegion ellipse = CRegion::Ellipse(bounds);
        ExpectPixels(ellipse, bounds.Inflated(2), [&](CPoint p) {
            // The distance of the pixel's centre from the middle of the bounds, in half widths,
            // with everything doubled to avoid fractions above the line. For bounds from 0 to 2,
            // pixel 0 gives (1 - 2) / 2 = -0.5.
            const double dx = (2 * p.x + 1 - bounds.left - bounds.right) / double(bounds.Width());
            const double dy = (2 * p.y + 1 - bounds.top - bounds.bottom) / double(bounds.Height());
            return std::hypot(dx, dy) <= 1;
        });
    }
    EXPECT_EQ(CRegion::Ellipse({10, 20, 110, 120}).GetBounds(), (CRect{10, 20, 110, 120}));
    EXPECT_TRUE(CRegion::Ellipse({10, 10, 5, 20}).IsEmpty());
}

TEST(Region, CombinesPixelByPixel)
{
    const CRegion a = CRegion::Ellipse({0, 0, 40, 40}).Subtracted(CRegion::Ellipse({12, 12, 28, 28}));
    const CRegion b = CRegion(CRect{20, -5, 50, 22}).United(CRegion(CRect{0, 45, 9, 50}));
    const CRect area{-10, -10, 60, 60};

    ExpectPixels(a.United(b), area, [&](CPoint p) { return a.Contains(p) || b.Contains(p); });
    ExpectPixels(a.Intersected(b), area, [&](CPoint p) { return a.Contains(p) && b.Contains(p); });
    ExpectPixels(a.Subtracted(b), area, [&](CPoint p) { return a.Contains(p) && !b.Contains(p); });
    ExpectPixels(a.Moved({3, -4}), area, [&](CPoint p) { return a.Contains(p - CPoint{3, -4}); });
    EXPECT_FALSE(a.Contains({20, 20}));
    EXPECT_TRUE(a.Subtracted(a).IsEmpty());
}
} // namespace
