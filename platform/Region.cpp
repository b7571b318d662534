/*
 * Keeps a set of pixels as bands from top to bottom, each with an ascending list of edges between
 * which pixels are alternately inside and outside. Union, intersection and difference all go
 * through Combined, which cuts both regions into strips where neither changes and has CombineEdges
 * merge the edges of each strip. AppendBand then joins or drops the strips. The searches and
 * merges depend on the bands being sorted, apart from each other and never without edges.
 */
#include "platform/Region.h"

#include <climits>
#include <cmath>

namespace
{
// Walks both ascending lists at once, with i and j counting the edges passed. An edge is written
// only where the rule's answer changes, so {0, 10} and {5, 15} unite to {0, 15}, while the first
// less the second gives {0, 5}. The rule must answer false for two outsides, or the result would
// end with an unpaired edge.
template <typename Rule>
std::vector<int> CombineEdges(const std::vector<int>& a, const std::vector<int>& b, Rule rule)
{
    std::vector<int> edges;
    for (std::size_t i = 0, j = 0; i < a.size() || j < b.size();)
    {
        const int x = std::min(i < a.size() ? a[i] : INT_MAX, j < b.size() ? b[j] : INT_MAX);
        // Both lists step past an edge they share before the rule is asked, so {0, 5} and {5, 10}
        // unite to {0, 10} without a seam at 5.
        i += i < a.size() && a[i] == x;
        j += j < b.size() && b[j] == x;
        // An odd number of edges passed means "inside".
        if (rule(i % 2 == 1, j % 2 == 1) != (edges.size() % 2 == 1))
            edges.push_back(x);
    }
    return edges;
}
} // namespace

CRegion::CRegion(const CRect& rect)
{
    if (!rect.IsEmpty())
        AppendBand(rect.top, rect.bottom, {rect.left, rect.right});
}

CRegion CRegion::Ellipse(const CRect& bounds)
{
    CRegion region;
    if (bounds.IsEmpty())
        return region;

    const double radiusX = bounds.Width() / 2.0;
    const double radiusY = bounds.Height() / 2.0;
    for (int row = 0; row < bounds.Height(); ++row)
    {
        const double dy = (row + 0.5 - radiusY) / radiusY;
        // The inset counts the pixels at the row's left whose centres lie outside the curve. For a
        // 4 x 4 box, row 0 has dy = -0.75, so the curve starts 0.68 in and the inset is 1, leaving
        // columns 1 to 3; row 1 has inset 0.
        const int inset = static_cast<int>(std::ceil(radiusX * (1 - std::sqrt(1 - dy * dy)) - 0.5));
        if (2 * inset < bounds.Width())
            region.AppendBand(bounds.top + row, bounds.top + row + 1, {bounds.left + inset, bounds.right - inset});
    }
    return region;
}

bool CRegion::Contains(CPoint point) const
{
    // Finds the first band that ends below the point. Bottoms and right edges are exclusive: with
    // edges {2, 5}, x = 2 has passed one edge and is inside, x = 5 has passed two and is outside.
    const auto band = std::ranges::upper_bound(m_arrBands, point.y, {}, &Band::bottom);
    return band != m_arrBands.end() && band->top <= point.y &&
           (std::ranges::upper_bound(band->edges, point.x) - band->edges.begin()) % 2 == 1;
}

CRect CRegion::GetBounds() const
{
    if (IsEmpty())
        return {};
    CRect bounds{INT_MAX, m_arrBands.front().top, INT_MIN, m_arrBands.back().bottom};
    for (const Band& band : m_arrBands)
    {
        bounds.left = std::min(bounds.left, band.edges.front());
        bounds.right = std::max(bounds.right, band.edges.back());
    }
    return bounds;
}

std::vector<CRect> CRegion::GetRects() const
{
    std::vector<CRect> rects;
    for (const Band& band : m_arrBands)
        for (std::size_t i = 0; i < band.edges.size(); i += 2)
            rects.push_back({band.edges[i], band.top, band.edges[i + 1], band.bottom});
    return rects;
}

CRegion CRegion::Moved(CPoint by) const
{
    CRegion moved = *this;
    for (Band& band : moved.m_arrBands)
    {
        band.top += by.y;
        band.bottom += by.y;
        for (int& edge : band.edges)
            edge += by.x;
    }
    return moved;
}

CRegion CRegion::United(const CRegion& other) const
{
    return Combined(other, [](bool a, bool b) { return a || b; });
}

CRegion CRegion::Intersected(const CRegion& other) const
{
    return Combined(other, [](bool a, bool b) { return a && b; });
}

CRegion CRegion::Subtracted(const CRegion& other) const
{
    return Combined(other, [](bool a, bool b) { return a && !b; });
}

// Rows are not merged here, so equal sets of pixels may be banded differently; that is why regions
// are compared by subtraction and not band by band.
void CRegion::AppendRun(int y, int left, int right)
{
    if (IsEmpty() || m_arrBands.back().top != y)
        m_arrBands.push_back({y, y + 1, {}});
    m_arrBands.back().edges.push_back(left);
    m_arrBands.back().edges.push_back(right);
}

CRegion CRegion::Combined(const CRegion& other, Rule rule) const
{
    std::vector<int> rows;
    for (const CRegion* region : {this, &other})
        for (const Band& band : region->m_arrBands)
            rows.insert(rows.end(), {band.top, band.bottom});
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    const std::vector<int> none;
    // The cursor only moves forward, so the rows must be asked for in ascending order. In a gap
    // between bands it yields the empty list, which has to outlive the returned reference.
    const auto edgesAt = [&none](const std::vector<Band>& bands, std::size_t& cursor,
                                 int y) -> const std::vector<int>& {
        while (cursor < bands.size() && bands[cursor].bottom <= y)
            ++cursor;
        return cursor < bands.size() && bands[cursor].top <= y ? bands[cursor].edges : none;
    };

    CRegion result;
    std::size_t mine = 0;
    std::size_t theirs = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        result.AppendBand(
            rows[i], rows[i + 1],
            CombineEdges(edgesAt(m_arrBands, mine, rows[i]), edgesAt(other.m_arrBands, theirs, rows[i]), rule));
    return result;
}

void CRegion::AppendBand(int top, int bottom, std::vector<int> edges)
{
    if (edges.empty())
        return;
    // Joins strips that Combined cut needlessly: rows 0 to 4 united with rows 2 to 6 of the same
    // columns arrive as three strips and end as one band.
    if (!IsEmpty() && m_arrBands.back().bottom == top && m_arrBands.back().edges == edges)
        m_arrBands.back().bottom = bottom;
    else
        m_arrBands.push_back({top, bottom, std::move(edges)});
}
