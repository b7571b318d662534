#include "platform/BlockShrinker.h"

namespace
{
constexpr std::size_t kChannels = sizeof(Pixel);

int DivideRoundingUp(int length, int by)
{
    return (length + by - 1) / by;
}
} // namespace

int CBlockShrinker::ChooseFactor(CSize full, CSize atLeast)
{
    if (atLeast.cx <= 0 || atLeast.cy <= 0)
        return 1;
    int factor = 1;
    while (factor < kMaxFactor && full.cx / (factor * 2) >= atLeast.cx && full.cy / (factor * 2) >= atLeast.cy)
        factor *= 2;
    return factor;
}

CSize CBlockShrinker::GetShrunkSize(CSize full, int factor)
{
    return {DivideRoundingUp(full.cx, factor), DivideRoundingUp(full.cy, factor)};
}

std::unique_ptr<CRaster> CBlockShrinker::Shrink(const CRaster& source, int factor)
{
    auto target = CRaster::Create(GetShrunkSize(source.GetSize(), factor));
    if (!target)
        return nullptr;
    CBlockShrinker shrinker(*target, source.GetSize(), factor);
    for (int y = 0; y < source.GetSize().cy; ++y)
        shrinker.AddRow(source.GetRow(y));
    target->DetectTransparency();
    return target;
}

CBlockShrinker::CBlockShrinker(CRaster& target, CSize full, int factor)
    : m_target(target), m_full(full), m_nFactor(std::clamp(factor, 1, kMaxFactor)),
      m_sums(static_cast<std::size_t>(target.GetSize().cx) * kChannels)
{
}

void CBlockShrinker::AddRow(std::span<const Pixel> row)
{
    if (m_nTargetRow >= m_target.GetSize().cy || row.size() != static_cast<std::size_t>(m_full.cx))
        return;
    const auto* channels = reinterpret_cast<const std::uint8_t*>(row.data());
    for (std::size_t x = 0; x < row.size(); ++x)
    {
        std::uint32_t* sum = &m_sums[x / m_nFactor * kChannels];
        for (std::size_t channel = 0; channel < kChannels; ++channel)
            sum[channel] += *channels++;
    }
    if (++m_nSourceRow % m_nFactor == 0 || m_nSourceRow == m_full.cy)
        FinishRow();
}

void CBlockShrinker::FinishRow()
{
    const auto rows = static_cast<std::uint32_t>((m_nSourceRow - 1) % m_nFactor + 1);
    auto* channels = reinterpret_cast<std::uint8_t*>(m_target.GetRow(m_nTargetRow++).data());
    for (int x = 0; x < m_target.GetSize().cx; ++x)
    {
        const auto columns = static_cast<std::uint32_t>(std::min(m_nFactor, m_full.cx - x * m_nFactor));
        const std::uint32_t count = columns * rows;
        std::uint32_t* sum = &m_sums[x * kChannels];
        for (std::size_t channel = 0; channel < kChannels; ++channel)
        {
            *channels++ = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
            sum[channel] = 0;
        }
    }
}
