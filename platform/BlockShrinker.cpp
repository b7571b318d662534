/*
 * Averages blocks of pixels with a single row of running sums, four for each target column. AddRow
 * adds a source row to the sums; once a block's last row or the picture's last row is in,
 * FinishRow writes a target row and clears them. Rows must therefore come in order from the top,
 * each once.
 */
#include "platform/BlockShrinker.h"

namespace
{
constexpr std::size_t kChannels = sizeof(Pixel);

int DivideRoundingUp(int length, int by)
{
    return (length + by - 1) / by;
}
} // namespace

// Tries the next doubling before taking it. For 4000 x 3000 and at least 200 x 150, factor 16
// still gives 250 x 187, but 32 gives a width of 125, so the result is 16.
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
    std::uint32_t* sum = m_sums.data();
    for (std::size_t start = 0; start < row.size(); start += m_nFactor, sum += kChannels)
    {
        std::uint32_t blue = 0, green = 0, red = 0, alpha = 0;
        for (const Pixel pixel : row.subspan(start, std::min<std::size_t>(m_nFactor, row.size() - start)))
        {
            blue += pixel & 0xFF;
            green += pixel >> 8 & 0xFF;
            red += pixel >> 16 & 0xFF;
            alpha += pixel >> 24;
        }
        sum[0] += blue;
        sum[1] += green;
        sum[2] += red;
        sum[3] += alpha;
    }
    // The second test closes a block cut short at the bottom: 10 rows at factor 4 finish after
    // rows 4, 8 and 10.
    if (++m_nSourceRow % m_nFactor == 0 || m_nSourceRow == m_full.cy)
        FinishRow();
}

void CBlockShrinker::FinishRow()
{
    // The number of rows in this block: (4 - 1) % 4 + 1 = 4 after row 4, but (10 - 1) % 4 + 1 = 2
    // after row 10.
    const auto rows = static_cast<std::uint32_t>((m_nSourceRow - 1) % m_nFactor + 1);
    std::span<Pixel> target = m_target.GetRow(m_nTargetRow++);
    for (std::size_t x = 0; x < target.size(); ++x)
    {
        const auto columns = static_cast<std::uint32_t>(std::min<std::size_t>(m_nFactor, m_full.cx - x * m_nFactor));
        const std::uint32_t count = columns * rows;
        std::uint32_t* sum = &m_sums[x * kChannels];
        Pixel mean = 0;
        for (std::size_t channel = 0; channel < kChannels; ++channel)
        {
            // Half the count rounds to the nearest value, and still fits 32 bits for the largest
            // block.
            mean |= (sum[channel] + count / 2) / count << (8 * channel);
            sum[channel] = 0;
        }
        target[x] = mean;
    }
}
