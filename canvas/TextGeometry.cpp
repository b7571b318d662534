/*
 * Maps angle names to escapements, turns rectangles between their shown and upright positions,
 * rounds positions, and finds the room that a band of text has on a disc. The functions keep no
 * state, so they can be called in any order.
 */
#include "canvas/TextGeometry.h"

#include "app/LabelTerms.h"

#include <cmath>

namespace
{
/// Half the width of a circle at a distance from its centre; nothing at or beyond its edge.
std::optional<int> GetHalfChord(double radius, double distance)
{
    if (distance >= radius)
        return std::nullopt;
    return static_cast<int>(std::sqrt(radius * radius - distance * distance));
}

// A chord from 10 to 90 with a hole from 40 to 60 gives 10 to 40 and 60 to 90. A hole that reaches
// past an end of the chord makes that side's width zero or negative, hence the tests for more than
// 0.
CChordSegments CutOutHole(CSegment chord, CSegment hole)
{
    const CSegment before{chord.left, std::min(chord.right, hole.left)};
    const CSegment after{std::max(chord.left, hole.right), chord.right};
    if (before.Width() > 0 && after.Width() > 0)
        return {before, after};
    if (before.Width() > 0)
        return {before};
    return {after.Width() > 0 ? after : CSegment{}};
}
} // namespace

int GetEscapement(std::string_view angle)
{
    if (angle == TextAngle::Deg90)
        return kEscapementUpward;
    if (angle == TextAngle::Deg180)
        return kEscapementUpsideDown;
    return angle == TextAngle::Deg270 ? kEscapementDownward : kEscapementUpright;
}

CRect RotateRect(const CRect& rect, int escapement, int size, bool toUpright)
{
    if (escapement == kEscapementUpright)
        return rect;
    if (escapement == kEscapementUpsideDown)
        return {size - rect.right, size - rect.bottom, size - rect.left, size - rect.top};
    // Upward text turned upright and downward text turned back need the same quarter turn. At size
    // 100 it takes {10, 20, 30, 25} to {75, 10, 80, 30}, and the last return undoes it.
    if ((escapement == kEscapementUpward) == toUpright)
        return {size - rect.bottom, rect.left, size - rect.top, rect.right};
    return {rect.top, size - rect.right, rect.bottom, size - rect.left};
}

int ToLayoutCoordinate(double position)
{
    constexpr double kLimit = 1 << 24;
    return static_cast<int>(std::floor(std::clamp(position, -kLimit, kLimit) + 0.5));
}

CChordSegments DiscChordSegments(const CLayoutArea& area, int top, int height)
{
    if (!area.disc)
        return {{area.box.left, area.box.right}};

    const CDiscShape& disc = *area.disc;
    const int centre = disc.outerRadius;
    const int bottom = top + height;

    // The outer circle is narrowest at the band's edge farthest from the centre. With an outer
    // radius of 100, no margin and a band from 20 to 40, that distance is 80, so the chord runs
    // from 40 to 160.
    const int farthest = std::max(std::abs(centre - top), std::abs(centre - bottom));
    const std::optional<int> outer = GetHalfChord(disc.outerRadius - disc.margin, farthest);
    if (!outer)
        return {{centre, centre}};
    const int left = std::max(centre - *outer, area.box.left);
    const CSegment chord{left, std::max(left, std::min(centre + *outer, area.box.right))};

    // The hole is widest at the band's nearest point, which is at distance 0 when the band spans
    // the centre.
    const int nearest = std::max({top - centre, centre - bottom, 0});
    const std::optional<int> inner = GetHalfChord(disc.innerRadius + disc.margin, nearest);
    return inner ? CutOutHole(chord, {centre - *inner, centre + *inner}) : CChordSegments{chord};
}
