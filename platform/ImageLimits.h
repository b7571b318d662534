#pragma once

#include "platform/Geometry.h"
#include "platform/ImageFormat.h"

#include <cstdint>

/// A little below what cairo can address.
inline constexpr int kMaxImageSide = 32000;
/// Room for the largest camera pictures.
inline constexpr std::int64_t kMaxImagePixels = 120'000'000;

/// What the pictures of the open labels may hold decoded at once: the largest picture twice over. A picture is
/// decoded no larger than it is shown, so only pictures of formats that cannot be decoded at a reduced size, or
/// printing, come near it.
inline constexpr std::int64_t kMaxPicturePixelsHeld = 2 * kMaxImagePixels;

/// The most pixels that a file of the given size is believed to hold. A header may claim anything, but the densest
/// real packing, deflate at one bit for each pixel, stays below 10,000 pixels in a byte.
constexpr std::int64_t GetPixelLimit(std::size_t fileSize, int format)
{
    // The exception: a TIFF scan in black and white spends one bit on an empty row. This admits a sheet at 600 dpi.
    const std::int64_t alwaysAllowed = format == kImageTiff ? 40'000'000 : 6'000'000;
    constexpr std::int64_t kPixelsPerByte = 10'000;
    return std::min(kMaxImagePixels, alwaysAllowed + static_cast<std::int64_t>(fileSize) * kPixelsPerByte);
}

constexpr bool IsImageSizeAllowed(CSize size, std::int64_t pixelLimit = kMaxImagePixels)
{
    return size.cx > 0 && size.cy > 0 && size.cx <= kMaxImageSide && size.cy <= kMaxImageSide &&
           std::int64_t{size.cx} * size.cy <= pixelLimit;
}
