#pragma once

#include "platform/Raster.h"

#include <vector>

/// Makes each pixel of a smaller picture the mean of a square block of pixels, taking the rows one at a time, so that
/// a picture can be shrunk while it is read without ever being held whole. Pixels are premultiplied, so the mean is
/// also right for transparency.
class CBlockShrinker
{
public:
    /// The largest power of two, at most kMaxFactor, by which both sides can be divided and stay at least as long as
    /// asked; 1 for what asks no size.
    static int ChooseFactor(CSize full, CSize atLeast);
    /// The size of a picture shrunk by the factor: a block at the right or bottom edge may be cut short.
    static CSize GetShrunkSize(CSize full, int factor);
    /// The whole picture shrunk at once; null when the raster cannot be created.
    static std::unique_ptr<CRaster> Shrink(const CRaster& source, int factor);

    /// Into a raster of GetShrunkSize(full, factor), which the rows fill from the top.
    CBlockShrinker(CRaster& target, CSize full, int factor);
    /// The next row of the picture, `full.cx` pixels.
    void AddRow(std::span<const Pixel> row);

    /// Keeps the sums of a block within 32 bits: 255 x 4096 x 4096 < 2^32.
    static constexpr int kMaxFactor = 4096;

private:
    void FinishRow();

    CRaster& m_target;
    const CSize m_full;
    const int m_nFactor;
    int m_nSourceRow = 0;
    int m_nTargetRow = 0;
    std::vector<std::uint32_t> m_sums;
};
