#include "platform/Raster.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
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

/// The runs of source pixels from which the target pixels are mixed, one after the other in a single array, which
/// keeps the loops over them free of indirection.
struct Mixes
{
    std::vector<int> firsts;
    /// Where each target's weights begin, and after the last one where they end.
    std::vector<int> starts{0};
    std::vector<float> weights;

    void Add(int first) { firsts.push_back(first); }
    void AddWeight(float weight) { weights.push_back(weight); }
    void EndTarget() { starts.push_back(static_cast<int>(weights.size())); }
};

void MixByArea(Mixes& mixes, int target, double step, int sourceCount)
{
    const double from = target * step;
    const double to = std::min<double>(from + step, sourceCount);
    const int first = static_cast<int>(from);
    mixes.Add(first);
    for (int source = first; source < to; ++source)
        mixes.AddWeight(static_cast<float>((std::min(to, source + 1.0) - std::max<double>(from, source)) / step));
}

void MixByDistance(Mixes& mixes, int target, double step, int sourceCount)
{
    const double position = std::clamp((target + 0.5) * step - 0.5, 0.0, sourceCount - 1.0);
    const int first = static_cast<int>(position);
    const auto next = static_cast<float>(position - first);
    mixes.Add(first);
    if (next > 0)
    {
        mixes.AddWeight(1 - next);
        mixes.AddWeight(next);
    }
    else
        mixes.AddWeight(1);
}

Mixes PlanMixes(int sourceCount, int targetCount)
{
    const double step = static_cast<double>(sourceCount) / targetCount;
    Mixes mixes;
    for (int target = 0; target < targetCount; ++target)
    {
        step > 1 ? MixByArea(mixes, target, step, sourceCount) : MixByDistance(mixes, target, step, sourceCount);
        mixes.EndTarget();
    }
    return mixes;
}

/// The first row of a mix sets the sums, the others add to them.
void AddRow(std::span<const Pixel> row, float weight, bool first, float* __restrict sums)
{
    const auto* channels = reinterpret_cast<const std::uint8_t*>(row.data());
    const std::size_t count = row.size_bytes();
    if (first)
        for (std::size_t i = 0; i < count; ++i)
            sums[i] = channels[i] * weight;
    else
        for (std::size_t i = 0; i < count; ++i)
            sums[i] += channels[i] * weight;
}

// The four channels of a pixel are mixed side by side, each exactly as it would be alone.
using Channels = float __attribute__((vector_size(kChannels * sizeof(float))));
using RoundedChannels = std::int32_t __attribute__((vector_size(kChannels * sizeof(std::int32_t))));

void MixColumns(const float* sums, const Mixes& columns, std::span<Pixel> row)
{
    auto* channels = reinterpret_cast<std::uint8_t*>(row.data());
    const std::size_t count = columns.firsts.size();
    for (std::size_t target = 0; target < count; ++target)
    {
        const float* source = sums + columns.firsts[target] * kChannels;
        Channels mixed{};
        for (int at = columns.starts[target], end = columns.starts[target + 1]; at < end; ++at, source += kChannels)
        {
            Channels pixel;
            std::memcpy(&pixel, source, sizeof pixel);
            mixed += pixel * columns.weights[at];
        }
        const RoundedChannels rounded = __builtin_convertvector(mixed + 0.5f, RoundedChannels);
        for (std::size_t channel = 0; channel < kChannels; ++channel)
            *channels++ = static_cast<std::uint8_t>(rounded[channel]);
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

    const Mixes columns = PlanMixes(m_size.cx, size.cx);
    const Mixes rows = PlanMixes(m_size.cy, size.cy);
    std::vector<float> sums(m_size.cx * kChannels);
    for (int y = 0; y < size.cy; ++y)
    {
        if (rows.starts[y] == rows.starts[y + 1])
            std::fill(sums.begin(), sums.end(), 0.0F);
        int source = rows.firsts[y];
        for (int at = rows.starts[y]; at < rows.starts[y + 1]; ++at)
            AddRow(GetRow(source++), rows.weights[at], at == rows.starts[y], sums.data());
        MixColumns(sums.data(), columns, result->GetRow(y));
    }
    if (m_transparency != ETransparency::None)
        result->DetectTransparency();
    return result;
}
