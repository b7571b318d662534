#pragma once

#include "platform/Color.h"

#include <algorithm>

/// 0xAARRGGBB with the colour already multiplied by the alpha, as cairo draws it.
using Pixel = std::uint32_t;

inline constexpr unsigned kOpaque = 0xFF;

constexpr unsigned AlphaOf(Pixel pixel)
{
    return pixel >> 24;
}

constexpr Pixel MakePixel(COLORREF color, unsigned alpha = kOpaque)
{
    const auto scaled = [alpha](unsigned channel) { return (channel * alpha + kOpaque / 2) / kOpaque; };
    return alpha << 24 | scaled(RedOf(color)) << 16 | scaled(GreenOf(color)) << 8 | scaled(BlueOf(color));
}

/// The colour that a pixel was made from; black for a fully transparent one.
constexpr COLORREF ColorOf(Pixel pixel)
{
    const unsigned alpha = AlphaOf(pixel);
    if (alpha == kOpaque || alpha == 0)
        return MakeColor(pixel >> 16, pixel >> 8, pixel);
    const auto restored = [alpha](unsigned channel) {
        return std::min(kOpaque, ((channel & 0xFF) * kOpaque + alpha / 2) / alpha);
    };
    return MakeColor(restored(pixel >> 16), restored(pixel >> 8), restored(pixel));
}

/// The opaque pixel that is seen when a pixel lies on a background.
constexpr Pixel Flattened(Pixel pixel, COLORREF background)
{
    return pixel + MakePixel(background, kOpaque - AlphaOf(pixel));
}
