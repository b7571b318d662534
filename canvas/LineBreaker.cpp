/*
 * Fills an area with lines, one character at a time. Break calls FindLine for each line, which
 * adds characters until a forced break, the end of the text or a lack of width, and StartNextLine
 * then moves on, either across the hole of a disc or downward. On a disc the usable width depends
 * on the line's top and height, so FindSegment has to run again whenever one of them changes.
 */
#include "canvas/LineBreaker.h"

#include "canvas/MeasuredText.h"

#include <utility>

CLineBreaker::CLineBreaker(const CMeasuredText& text, const CLayoutArea& area, const CFlowRules& rules)
    : m_text(text), m_area(area), m_rules(rules), m_bFitOnDisc(rules.mustFit && area.disc)
{
}

bool CLineBreaker::Break(int first, int end, std::vector<CTextLine>& lines)
{
    m_line = {.first = first, .end = first, .top = m_area.box.top, .alignment = m_rules.alignment};
    m_bSeekingStart = m_bFitOnDisc;
    while (m_line.first < end)
    {
        if (!FindLine(end) || (m_rules.mustFit && m_line.Bottom() > m_area.box.bottom))
            return false;
        lines.push_back(m_line);
        StartNextLine();
    }
    return true;
}

/// Extends the present line as far as it can go.
bool CLineBreaker::FindLine(int end)
{
    std::optional<CTextLine> upToLastBreak;
    bool mayRetry = m_bFitOnDisc && m_rules.retryLower;
    FindSegment();
    for (double x = 0;;)
    {
        const CTextLine before = m_line;
        const CMeasuredChar& measured = m_text[m_line.end];
        AddChar(measured);
        // The gap after the last character is left out of the width. With letters 10 wide and a
        // space of width 0 and gap 5, "ab " measures 20, and the next letter brings it to 35.
        const double width = x + measured.width;
        x = width + measured.gap;
        const EBreak lineBreak = m_line.end == end ? EBreak::Forced : measured.role.lineBreak;

        if (m_bSeekingStart)
        {
            // The first word is gathered whole before a height is sought for it, so widths are not
            // checked until then.
            if (lineBreak == EBreak::Never)
                continue;
            if (!SinkUntilWideEnough(width))
                return false;
            m_bSeekingStart = false;
        }

        if (width > m_line.segment.Width() && !m_rules.noWrap)
        {
            // At least one character must stay on the line, or Break would never get past this
            // place.
            const bool cutsWord = m_rules.breakWords && before.end > before.first && measured.width > 0;
            if (upToLastBreak || cutsWord)
            {
                // Going back restores the height, top and segment of that moment too, so a tall
                // character that is dropped leaves no trace.
                m_line = upToLastBreak.value_or(before);
                return true;
            }
            if (m_rules.mustFit && !(std::exchange(mayRetry, false) && MoveDownOneLine(width)))
                return false;
        }

        if (lineBreak == EBreak::Forced)
            return true;
        if (lineBreak == EBreak::Allowed)
            upToLastBreak = m_line;
    }
}

void CLineBreaker::AddChar(const CMeasuredChar& measured)
{
    ++m_line.end;
    m_line.descent = std::max(m_line.descent, measured.descent);
    if (measured.height > m_line.height)
    {
        m_line.height = measured.height;
        FindSegment();
    }
}

/// Called whenever the line's top or height has changed.
void CLineBreaker::FindSegment()
{
    if (m_rules.skipHole && m_area.disc)
    {
        const int centre = m_area.disc->outerRadius;
        const int reach = m_area.disc->innerRadius + m_area.disc->margin;
        // With an outer radius of 600, an inner one of 200 and a margin of 10, a line that touches
        // the band from 390 to 810 starts at 810 instead.
        if (m_line.Bottom() > centre - reach && m_line.top < centre + reach)
            m_line.top = centre + reach;
    }
    const CChordSegments segments = DiscChordSegments(m_area, m_line.top, GetBandHeight());
    m_line.segment = m_bRightOfHole ? segments.second.value_or(CSegment{}) : segments.first;
}

/// Puts the line into the first segment at its height that has the width.
bool CLineBreaker::TakeSegmentFor(double width)
{
    m_nHeightLeftOfHole = 0;
    for (const bool rightOfHole : {false, true})
    {
        m_bRightOfHole = rightOfHole;
        FindSegment();
        // Even a line without width needs a place on the ring.
        if (m_line.segment.Width() > 0 && width <= m_line.segment.Width())
            return true;
    }
    return false;
}

bool CLineBreaker::SinkUntilWideEnough(double width)
{
    // No height can help a word wider than the whole box, so the search is spared.
    if (width > m_area.box.Width())
        return false;
    for (; m_line.Bottom() <= m_area.box.bottom; ++m_line.top)
    {
        if (TakeSegmentFor(width))
            return true;
    }
    return false;
}

bool CLineBreaker::MoveDownOneLine(double width)
{
    m_line.top += GetBandHeight();
    return TakeSegmentFor(width);
}

void CLineBreaker::StartNextLine()
{
    // Taken first, because the lines below change the height that it depends on. After a left part
    // 20 high and a right part 30 high, the next line starts 30 lower.
    const int bandHeight = GetBandHeight();
    m_bRightOfHole = m_bFitOnDisc && m_rules.continueBeyondHole && !m_bRightOfHole &&
                     DiscChordSegments(m_area, m_line.top, bandHeight).second;
    m_nHeightLeftOfHole = m_bRightOfHole ? bandHeight : 0;
    if (!m_bRightOfHole)
        m_line.top = ToLayoutCoordinate(m_line.top + bandHeight);
    m_line.first = m_line.end;
    m_line.height = m_line.descent = 0;
}
