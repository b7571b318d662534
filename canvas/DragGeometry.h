#pragma once

#include "platform/Geometry.h"

#include <optional>

/// The grid line nearest to a coordinate; a remainder of exactly half goes down. A grid of 0 or less snaps nothing.
constexpr int SnapToGrid(int value, int grid)
{
    if (grid <= 0)
        return value;
    int line = grid * (value / grid);
    const int rest = value % grid;
    if (rest > grid / 2)
        line += grid;
    else if (rest < -(grid / 2))
        line -= grid;
    return line;
}

/// The largest size within `frame` that has the picture's proportions; nothing when the picture or the frame has no
/// size, or the picture is more than 500 times as long one way as the other.
inline std::optional<CSize> FitToProportions(CSize picture, CSize frame)
{
    constexpr int kMaxRatio = 500;
    if (picture.cx <= 0 || picture.cy <= 0 || frame.cx <= 0 || frame.cy <= 0 || picture.cx / picture.cy > kMaxRatio ||
        picture.cy / picture.cx > kMaxRatio)
        return std::nullopt;
    const double pictureRatio = static_cast<double>(picture.cx) / picture.cy;
    const double frameRatio = static_cast<double>(frame.cx) / frame.cy;
    CSize fitted = frame;
    if (pictureRatio > frameRatio)
        fitted.cy = static_cast<int>(static_cast<double>(picture.cy) * frame.cx / picture.cx);
    else if (pictureRatio < frameRatio)
        fitted.cx = static_cast<int>(static_cast<double>(picture.cx) * frame.cy / picture.cy);
    fitted.cx = std::max(fitted.cx, 1);
    fitted.cy = std::max(fitted.cy, 1);
    return fitted;
}
