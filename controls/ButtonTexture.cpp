/*
 * Computes the grey, grainy face of a button as palette indices. The palette runs from dark to
 * light grey, GetLight shades both axes, and GetGrain shifts every pixel a little. One number is
 * drawn per pixel, so a texture depends on how far the generator has already run.
 */
#include "controls/ButtonTexture.h"

namespace
{
/// How many palette entries the grain moves a pixel either way.
constexpr int kNoise = 8;
constexpr unsigned kHotLightenPercent = 10;

constexpr int kLastIndex = CPaletteDib::kPaletteEntries - 1;
constexpr int kMiddleIndex = CPaletteDib::kPaletteEntries / 2;
constexpr int kDarkestGrey = 128;
constexpr int kMiddleGrey = RedOf(kBackgroundGrey);
constexpr int kLightestGrey = 255;

// Two straight ramps meet at the middle grey. The added 1 lets the last index reach 255 exactly.
int GetGrey(int index)
{
    if (index < kMiddleIndex)
        return kDarkestGrey + (kMiddleGrey - kDarkestGrey) * index / kMiddleIndex;
    return kMiddleGrey + (kLightestGrey - kMiddleGrey) * (index + 1 - kMiddleIndex) / kMiddleIndex;
}

/// The light along one axis, by the distance from its dark end. The cube keeps the middle flat.
int GetLight(int distance, int length)
{
    const int offset = kLastIndex * distance / length - (kMiddleIndex - 1);
    return offset * offset * offset / (kMiddleIndex * kMiddleIndex);
}

// A draw of 0 to 32767 is divided by 2047, giving 0 to 16, and so -8 to 8.
int GetGrain(NoiseGenerator& generator)
{
    constexpr int kLargestDraw = 0x7FFF;
    constexpr int kDrawsPerStep = kLargestDraw / (2 * kNoise);
    return static_cast<int>(generator() & kLargestDraw) / kDrawsPerStep - kNoise;
}
} // namespace

CButtonTexture BuildTexture(CSize size, NoiseGenerator& generator)
{
    CPaletteDib face(size);
    for (int index = 0; index <= kLastIndex; ++index)
        face.SetPaletteEntry(index, MakeColor(GetGrey(index), GetGrey(index), GetGrey(index)));

    const auto [width, height] = face.GetSize();
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
        {
            const int light = GetLight(row, height) + GetLight(width - x, width);
            const int shade = kMiddleIndex + light * (kMiddleIndex - kNoise) / kMiddleIndex;
            // The clamp leaves kNoise entries free at both ends, so the grain cannot push an index
            // out of the palette. Row 0 is the dark end and goes to the bottom.
            face.SetIndex({x, height - 1 - row}, std::clamp(shade, kNoise, kLastIndex - kNoise) + GetGrain(generator));
        }

    // Both faces share the same pixels; the hot one differs in its palette.
    CButtonTexture texture{face, face};
    texture.hotFace.BlendPalette(kWhite, kHotLightenPercent);
    return texture;
}
