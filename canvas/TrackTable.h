#pragma once

#include "canvas/TextLines.h"
#include "canvas/TrackRows.h"

#include <vector>

/// Arranges a track list in three columns: the numbers at the left, the times flush right, the titles between them.
class CTrackTable
{
public:
    CTrackTable(const CRichChild& object, const CMeasuredText& text, const CRect& box);

    /// Finds the lines of every cell at the size that the text was last measured at. False when the rows pass the
    /// bottom of the box, or the columns do not fit side by side even with the titles wrapped at every blank.
    bool Arrange(bool wrapTitles);

    std::span<const CTextLine> GetLines() const { return m_arrLines; }

private:
    struct Cell
    {
        ETrackField field;
        int first;
        int end;
    };

    int GetNarrowestWidth(ETrackField field) const;
    int ArrangeRow(std::span<const Cell> cells, int top, CSegment titleColumn, bool wrapTitles);

    const CMeasuredText& m_text;
    CRect m_box;
    EAlignment m_titleAlignment;
    bool m_bWordWrap;
    std::vector<Cell> m_arrCells;
    std::vector<CTextLine> m_arrLines;
};
