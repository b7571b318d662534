#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

/// A bitmap whose pixels are indices into a palette of 256 colours. All is zero when it is new.
class CPaletteDib
{
public:
    static constexpr int kPaletteEntries = 256;

    /// A size without an area gives a bitmap of no size.
    explicit CPaletteDib(CSize size);

    CSize GetSize() const { return m_size; }

    void SetPaletteEntry(std::uint8_t index, COLORREF color) { m_palette[index] = color; }
    COLORREF GetPaletteEntry(std::uint8_t index) const { return m_palette[index]; }
    /// Moves every entry towards the colour; 100 percent or more reach it.
    void BlendPalette(COLORREF color, unsigned percent);

    // The point must lie within the bitmap. The top row is row 0.
    void SetIndex(CPoint pixel, std::uint8_t index) { m_arrPixels[GetOffset(pixel)] = index; }
    std::uint8_t GetIndex(CPoint pixel) const { return m_arrPixels[GetOffset(pixel)]; }
    COLORREF GetColor(CPoint pixel) const { return m_palette[GetIndex(pixel)]; }

private:
    std::size_t GetOffset(CPoint pixel) const { return static_cast<std::size_t>(pixel.y) * m_size.cx + pixel.x; }

    CSize m_size;
    std::array<COLORREF, kPaletteEntries> m_palette{};
    std::vector<std::uint8_t> m_arrPixels;
};
