#pragma once

#include "canvas/TextLines.h"

#include <vector>

struct CMeasuredChar;

/// How lines fill an area.
struct CFlowRules
{
    EAlignment alignment = EAlignment::Left;
    /// Gives up where the text would leave the area; without it, lines run on past the right edge and the bottom.
    bool mustFit = false;
    /// Ends lines at forced breaks only.
    bool noWrap = false;
    /// Cuts a word that is too long for a line.
    bool breakWords = false;
    /// Leaves out the whole height of a disc's hole.
    bool skipHole = false;
    /// When fitting on a disc: a line left of the hole is continued right of it.
    bool continueBeyondHole = false;
    /// When fitting on a disc: a word too long for its line is tried once more, one line further down.
    bool retryLower = false;
};

/// Breaks a stretch of text into lines, from the top of an area downward.
class CLineBreaker
{
public:
    CLineBreaker(const CMeasuredText& text, const CLayoutArea& area, const CFlowRules& rules);

    /// Appends the lines of the characters from `first` up to `end`. False when they must fit and do not.
    bool Break(int first, int end, std::vector<CTextLine>& lines);

private:
    bool FindLine(int end);
    void AddChar(const CMeasuredChar& measured);
    void FindSegment();
    bool TakeSegmentFor(double width);
    bool SinkUntilWideEnough(double width);
    bool MoveDownOneLine(double width);
    void StartNextLine();
    int GetBandHeight() const { return std::max(m_line.height, m_nHeightLeftOfHole); }

    const CMeasuredText& m_text;
    CLayoutArea m_area;
    CFlowRules m_rules;
    bool m_bFitOnDisc;

    CTextLine m_line;
    /// The first line on a disc has yet to find the height at which the ring is wide enough for its first word.
    bool m_bSeekingStart = false;
    bool m_bRightOfHole = false;
    /// Of the line that the present one continues; 0 when it continues none.
    int m_nHeightLeftOfHole = 0;
};
