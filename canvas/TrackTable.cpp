/*
 * Lays out a track list as a table with a number, a title and a time column. The constructor cuts
 * the text into cells once; Arrange can then be called again after each new measurement and
 * replaces the lines of the call before. It derives the title column from the widest number and
 * time, and stacks the rows, each starting at the bottom of the one above. Its result says whether
 * the table fits, but the lines are there either way.
 */
#include "canvas/TrackTable.h"

#include "app/RichChild.h"
#include "canvas/LineBreaker.h"
#include "canvas/MeasuredText.h"

#include <cmath>

namespace
{
constexpr std::size_t kCellsPerRow = 3;

/// Gives the first lines of a row's cells one height and baseline, and returns the bottom of the tallest cell.
int LevelCells(std::span<CTextLine> lines, int top)
{
    int height = 0;
    int descent = 0;
    for (const CTextLine& line : lines)
    {
        if (line.top == top)
        {
            height = std::max(height, line.height);
            descent = std::max(descent, line.descent);
        }
    }

    int bottom = top;
    int growth = 0;
    for (CTextLine& line : lines)
    {
        if (line.top == top)
        {
            // Relies on the lines coming cell by cell, each cell beginning with a line at the
            // row's top. If a title's first line grows from 20 to 24, its later lines move down by
            // 4, until the next cell's first line sets the growth anew.
            growth = height - line.height;
            line.height = height;
            line.descent = descent;
        }
        else
        {
            line.top += growth;
        }
        bottom = std::max(bottom, line.Bottom());
    }
    return ToLayoutCoordinate(bottom);
}
} // namespace

CTrackTable::CTrackTable(const CRichChild& object, const CMeasuredText& text, const CRect& box)
    : m_text(text), m_box(box), m_titleAlignment(GetAlignment(object)), m_bWordWrap(object.WrapStyle() == Wrap::Word)
{
    // The track rows would leave out an unfinished last track.
    Cell cell{ETrackField::Number, 0, 0};
    for (const char character : object.m_strChars)
    {
        // The end is advanced first, so a cell includes its field end. The end of the text closes
        // a cell too, which keeps a last field that has no field end.
        if (++cell.end == text.GetLength() || character == kFieldEnd)
        {
            m_arrCells.push_back(cell);
            cell = {GetNextField(cell.field), cell.end, cell.end};
        }
    }
}

bool CTrackTable::Arrange(bool wrapTitles)
{
    // In a box from 0 to 300, numbers 30 wide and times 60 wide leave the titles 30 to 240.
    const CSegment titleColumn{m_box.left + GetNarrowestWidth(ETrackField::Number),
                               m_box.right - GetNarrowestWidth(ETrackField::Time)};
    m_arrLines.clear();
    int bottom = m_box.top;
    for (std::span<const Cell> rest = m_arrCells; !rest.empty();)
    {
        const std::span<const Cell> row = rest.first(std::min(rest.size(), kCellsPerRow));
        bottom = ArrangeRow(row, bottom, titleColumn, wrapTitles && m_bWordWrap);
        rest = rest.subspan(row.size());
    }
    // Height alone is not enough: a title piece that cannot be broken must also fit the column's
    // width.
    return bottom <= m_box.bottom && GetNarrowestWidth(ETrackField::Title) <= titleColumn.Width();
}

/// The width of the widest piece in a column that cannot be broken.
int CTrackTable::GetNarrowestWidth(ETrackField field) const
{
    double widest = 0;
    for (const Cell& cell : m_arrCells)
    {
        if (cell.field != field)
            continue;
        double width = 0;
        for (int i = cell.first; i < cell.end; ++i)
        {
            width += m_text[i].width;
            // Taken before the reset, so a piece includes the character after which it may break:
            // widths 10, 10 and 5 with a break after the third count as 25.
            widest = std::max(widest, width);
            if (m_text[i].role.lineBreak != EBreak::Never)
                width = 0;
        }
    }
    // Rounding up keeps a column from being narrower than its widest piece: 40.2 becomes 41.
    return ToLayoutCoordinate(std::ceil(widest));
}

/// Returns the bottom of the row.
int CTrackTable::ArrangeRow(std::span<const Cell> cells, int top, CSegment titleColumn, bool wrapTitles)
{
    // Remembers where this row's lines begin, so that levelling leaves the rows above alone.
    const std::size_t firstLine = m_arrLines.size();
    for (const Cell& cell : cells)
    {
        // Numbers and times get the full width of the box and are kept apart by their alignment,
        // left and right; the title's box is narrowed below.
        CRect box{m_box.left, top, m_box.right, m_box.bottom};
        CFlowRules rules{.alignment = cell.field == ETrackField::Time ? EAlignment::Right : EAlignment::Left,
                         .noWrap = true};
        if (cell.field == ETrackField::Title)
        {
            box.left = titleColumn.left;
            box.right = titleColumn.right;
            rules = {.alignment = m_titleAlignment, .noWrap = !wrapTitles, .breakWords = true};
        }
        CLineBreaker(m_text, {box}, rules).Break(cell.first, cell.end, m_arrLines);
    }
    return LevelCells(std::span(m_arrLines).subspan(firstLine), top);
}
