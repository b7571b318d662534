#pragma once

#include <cstdint>

/// A colour as 0x00BBGGRR, the order in which documents and settings store it.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColor(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

constexpr std::uint8_t RedOf(COLORREF color)
{
    return color & 0xFF;
}

constexpr std::uint8_t GreenOf(COLORREF color)
{
    return color >> 8 & 0xFF;
}

constexpr std::uint8_t BlueOf(COLORREF color)
{
    return color >> 16 & 0xFF;
}

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;
/// The colour that stands for "transparent" in the program's own bitmaps.
inline constexpr COLORREF kMaskColor = 0xFF00FF;
/// The mean colour of the background tiles, used where they are missing.
inline constexpr COLORREF kBackgroundGrey = 0xB9B9B9;
