#pragma once

#include "platform/ImageLimits.h"
#include "platform/Pixel.h"

#include <memory>
#include <span>

enum class ETransparency
{
    None,
    /// Each pixel is either there or not.
    Mask,
    /// Some pixels are partly transparent.
    Alpha,
};

/// The pixels of a picture, row after row from the top.
class CRaster
{
public:
    /// A raster whose pixels are still to be written. Null when the size is not allowed or memory is short.
    static std::unique_ptr<CRaster> Create(CSize size, std::int64_t pixelLimit = kMaxImagePixels);
    ~CRaster();

    CSize GetSize() const { return m_size; }
    std::span<Pixel> GetPixels() { return {m_pPixels.get(), GetCount()}; }
    std::span<const Pixel> GetPixels() const { return {m_pPixels.get(), GetCount()}; }
    std::span<Pixel> GetRow(int y) { return GetPixels().subspan(GetRowStart(y), m_size.cx); }
    std::span<const Pixel> GetRow(int y) const { return GetPixels().subspan(GetRowStart(y), m_size.cx); }

    ETransparency GetTransparency() const { return m_transparency; }
    /// To be called after writing pixels that may not all be opaque.
    void DetectTransparency();

    // These give null when the new raster cannot be created.

    /// Along a side that shrinks each pixel is the mean of those it covers; along one that grows it is interpolated
    /// between its two neighbours, the edge pixels being repeated.
    std::unique_ptr<CRaster> Resampled(CSize size) const;
    /// A copy with each pixel replaced by what the function makes of it.
    template <typename Function>
    std::unique_ptr<CRaster> Transformed(Function function) const
    {
        auto result = Create(m_size);
        if (result)
        {
            const auto pixels = GetPixels();
            std::transform(pixels.begin(), pixels.end(), result->m_pPixels.get(), function);
            result->DetectTransparency();
        }
        return result;
    }

private:
    explicit CRaster(CSize size);

    std::size_t GetRowStart(int y) const { return static_cast<std::size_t>(y) * m_size.cx; }
    std::size_t GetCount() const { return GetRowStart(m_size.cy); }

    CSize m_size;
    std::unique_ptr<Pixel[]> m_pPixels;
    ETransparency m_transparency = ETransparency::None;
};
