#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string_view>

// Text is laid out upright, in pixels at zoom 10, from the top-left corner of its section.

// Escapements: the direction of a line, in tenths of a degree counter-clockwise.
inline constexpr int kEscapementUpright = 0;
inline constexpr int kEscapementUpward = 900;
inline constexpr int kEscapementUpsideDown = 1800;
inline constexpr int kEscapementDownward = -900;

/// Any text that is none of TextAngle counts as upright.
int GetEscapement(std::string_view angle);

/// Whether lines of that escapement are read from left to right, or from top to bottom: whether what begins a line
/// lies at the lower coordinate.
constexpr bool ReadsForward(int escapement)
{
    return escapement != kEscapementUpsideDown && escapement != kEscapementUpward;
}

/// Turns a rectangle about the centre of the square from (0, 0) to (size, size): from where a text with that
/// escapement is shown to where it is upright, or back.
CRect RotateRect(const CRect& rect, int escapement, int size, bool toUpright);

/// Rounds a position, and holds that of an endless line or text where sums and zooming cannot overflow.
int ToLayoutCoordinate(double position);

/// A horizontal stretch that a line may fill.
struct CSegment
{
    int left = 0;
    int right = 0;

    int Width() const { return right - left; }

    friend bool operator==(CSegment, CSegment) = default;
};

/// A disc's centre lies at (outerRadius, outerRadius).
struct CDiscShape
{
    int outerRadius = 0;
    int innerRadius = 0;
    int margin = 0;
};

/// Where a text may go: its upright box and, on a disc, only the part of it that lies on the ring.
struct CLayoutArea
{
    CRect box;
    std::optional<CDiscShape> disc = {};
};

struct CChordSegments
{
    CSegment first;                      ///< of no width when there is no room at all
    std::optional<CSegment> second = {}; ///< right of the hole, when the first lies left of it

    friend bool operator==(const CChordSegments&, const CChordSegments&) = default;
};

/// The room that the area has over the whole height of a band.
CChordSegments DiscChordSegments(const CLayoutArea& area, int top, int height);
