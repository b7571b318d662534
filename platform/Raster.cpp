#include "platform/Raster.h"

#include <unistd.h>

#include <atomic>
#include <vector>

namespace
{
constexpr std::size_t kChannels = sizeof(Pixel);

// Linux grants an allocation that it cannot back and later kills the process, so a small document with very many
// large pictures has to be stopped by our own count.
std::atomic<std::size_t> bytesInUse;

std::size_t GetMemoryBudget()
{
    static const std::size_t budget = static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES)) / 2 * sysconf(_SC_PAGESIZE);
    return budget;
}

/// The run of source pixels from which one target pixel is mixed.
struct Mix
{
    int first = 0;
    std::vector<float> weights;
};

Mix MixByArea(int target, double step, int sourceCount)
{
    const double from = target * step;
    const double to = std::min<double>(from + step, sourceCount);
    Mix mix{static_cast<int>(from), {}};
    for (int source = mix.first; source < to; ++source)
        mix.weights.push_back(static_cast<float>((std::min(to, source + 1.0) - std::max<double>(from, source)) / step));
    return mix;
}

Mix MixByDistance(int target, double step, int sourceCount)
{
    const double position = std::clamp((target + 0.5) * step - 0.5, 0.0, sourceCount - 1.0);
    const int first = static_cast<int>(position);
    const auto next = static_cast<float>(position - first);
    return next > 0 ? Mix{first, {1 - next, next}} : Mix{first, {1}};
}

std::vector<Mix> PlanMixes(int sourceCount, int targetCount)
{
    const double step = static_cast<double>(sourceCount) / targetCount;
    std::vector<Mix> mixes;
    for (int target = 0; target < targetCount; ++target)
        mixes.push_back(step > 1 ? MixByArea(target, step, sourceCount) : MixByDistance(target, step, sourceCount));
    return mixes;
}

void AddRow(std::span<const Pixel> row, float weight, float* sums)
{
    const auto* channels = reinterpret_cast<const std::uint8_t*>(row.data());
    for (std::size_t i = 0, count = row.size_bytes(); i < count; ++i)
        sums[i] += channels[i] * weight;
}

void MixColumns(const float* sums, const std::vector<Mix>& columns, std::span<Pixel> row)
{
    auto* channels = reinterpret_cast<std::uint8_t*>(row.data());
    for (const Mix& column : columns)
    {
        float mixed[kChannels] = {};
        const float* source = sums + column.first * kChannels;
        for (const float weight : column.weights)
            for (float& channel : mixed)
                channel += *source++ * weight;
        for (const float channel : mixed)
            *channels++ = static_cast<std::uint8_t>(channel + 0.5f);
    }
}
} // namespace

std::unique_ptr<CRaster> CRaster::Create(CSize size, std::int64_t pixelLimit)
{
    if (!IsImageSizeAllowed(size, pixelLimit))
        return nullptr;
    std::unique_ptr<CRaster> raster(new CRaster(size));
    if (bytesInUse <= GetMemoryBudget())
        raster->m_pPixels.reset(new (std::nothrow) Pixel[raster->GetCount()]);
    return raster->m_pPixels ? std::move(raster) : nullptr;
}

CRaster::CRaster(CSize size) : m_size(size)
{
    bytesInUse += GetCount() * sizeof(Pixel);
}

CRaster::~CRaster()
{
    bytesInUse -= GetCount() * sizeof(Pixel);
}

void CRaster::DetectTransparency()
{
    unsigned common = kOpaque;
    unsigned partial = 0;
    for (const Pixel pixel : GetPixels())
    {
        common &= AlphaOf(pixel);
        // Zero for 0 and 255 alone, without a branch.
        partial |= (AlphaOf(pixel) + 1) & 0xFE;
    }
    m_transparency = partial ? ETransparency::Alpha : common == kOpaque ? ETransparency::None : ETransparency::Mask;
}

std::unique_ptr<CRaster> CRaster::Resampled(CSize size) const
{
    auto result = Create(size);
    if (!result)
        return nullptr;

    const std::vector<Mix> columns = PlanMixes(m_size.cx, size.cx);
    const std::vector<Mix> rows = PlanMixes(m_size.cy, size.cy);
    std::vector<float> sums;
    for (int y = 0; y < size.cy; ++y)
    {
        sums.assign(m_size.cx * kChannels, 0);
        int source = rows[y].first;
        for (const float weight : rows[y].weights)
            AddRow(GetRow(source++), weight, sums.data());
        MixColumns(sums.data(), columns, result->GetRow(y));
    }
    if (m_transparency != ETransparency::None)
        result->DetectTransparency();
    return result;
}
