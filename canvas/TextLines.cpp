/*
 * Turns finished lines into a cell rectangle, a drawing rectangle and a glyph place for each shown
 * character. StoreLines sets the characters side by side, then gives them their vertical position,
 * then shifts each line to its alignment, and may finally centre the whole text vertically. The
 * order matters: the alignment shift is measured from characters that still start at the left of
 * their segment. An all-zero cell marks a character without a place, and the later steps pass over
 * it.
 */
#include "canvas/TextLines.h"

#include "app/RichChild.h"
#include "canvas/MeasuredText.h"
#include "platform/CatchAll.h"

namespace
{
/// Sets the characters side by side from the left of the line's segment.
void PlaceChars(CRichChild& object, const CMeasuredText& text, const CTextLine& line)
{
    // The sum stays fractional and each edge is rounded from it, so rounding errors do not add up
    // and neighbours meet without a gap. Three widths of 10.4 from 0 give edges at 10, 21 and 31.
    double x = line.segment.left;
    for (int i = line.first; i < line.end; ++i)
    {
        const CMeasuredChar& measured = text[i];
        // The last character's gap is dropped, so it does not count as used room when the line is
        // aligned.
        const double gap = i + 1 < line.end ? measured.gap : 0;
        if (measured.role.shown)
        {
            // The gap between two words is their blank; the one between two tracks belongs to no character.
            const double width = measured.width + (object.m_strChars[i] == ' ' ? gap : 0);
            const CRect cell{ToLayoutCoordinate(x), 0, ToLayoutCoordinate(x + width), measured.height};
            object.m_arrCellRects[i] = object.m_arrDrawRects[i] = cell;
            // Keeps what rounding took from the position: at 20.8 the cell starts at 21 and the
            // glyph is offset by -0.2.
            object.m_arrGlyphPlaces[i] = {static_cast<float>(x - cell.left), measured.fontHeight, measured.descent};
        }
        x += measured.width + gap;
    }
}

void MoveChars(CRichChild& object, int first, int end, CPoint by)
{
    for (int i = first; i < end; ++i)
    {
        if (!IsCharPlaced(object, i))
            continue;
        object.m_arrCellRects[i] = object.m_arrCellRects[i].Moved(by);
        object.m_arrDrawRects[i] = object.m_arrDrawRects[i].Moved(by);
    }
}

int GetAlignmentShift(const CRichChild& object, const CTextLine& line)
{
    // Ends up as the right edge of the last placed character. In a segment from 0 to 200 with that
    // edge at 150, the shift is 50 for right and 25 for centred text.
    int right = line.segment.left;
    for (int i = line.first; i < line.end; ++i)
    {
        if (IsCharPlaced(object, i))
            right = object.m_arrCellRects[i].right;
    }
    const int room = line.segment.right - right;
    return line.alignment == EAlignment::Left ? 0 : line.alignment == EAlignment::Right ? room : room / 2;
}

void CenterVertically(CRichChild& object, std::span<const CTextLine> lines, const CRect& box)
{
    int bottom = box.top;
    for (const CTextLine& line : lines)
        bottom = std::max(bottom, line.Bottom());
    // One shift for the whole text keeps the line spacing. Lines down to 60 in a box from 0 to 100
    // move by 20; lines that overflow to 120 move up by 10.
    for (const CTextLine& line : lines)
        MoveChars(object, line.first, line.end, {0, (box.bottom - bottom) / 2});
}
} // namespace

EAlignment GetAlignment(const CRichChild& object)
{
    if (object.Alignment() == Align::Left)
        return EAlignment::Left;
    return object.Alignment() == Align::Right ? EAlignment::Right : EAlignment::Center;
}

void StoreLines(CRichChild& object, const CMeasuredText& text, std::span<const CTextLine> lines,
                const CLayoutArea& area)
{
    // The arrays must have a slot for each character before PlaceChars writes to them by index,
    // and the zeros mark characters as not placed.
    object.m_arrGlyphPlaces.assign(text.GetLength(), {});
    object.m_arrDrawRects.assign(text.GetLength(), {});
    object.m_arrCellRects.assign(text.GetLength(), {});
    for (const CTextLine& line : lines)
    {
        PlaceChars(object, text, line);
        AlignLineBaseline(object, line);
    }
    AlignLines(object, lines);
    // On a disc each line was fitted to the ring at its own height, so moving it up or down could
    // push it off the ring.
    if (object.AutoFit() && !area.disc)
        CenterVertically(object, lines, area.box);
}

void AlignLineBaseline(CRichChild& object, const CTextLine& line)
{
    for (int i = line.first; i < line.end; ++i)
    {
        if (!IsCharPlaced(object, i))
            continue;
        CGlyphPlace& place = object.m_arrGlyphPlaces[i];
        place.lineDescent = line.descent;
        object.m_arrCellRects[i].top = line.top;
        object.m_arrCellRects[i].bottom = line.Bottom();
        // The drawing rectangle hugs the baseline instead of filling the line. For a line from 0
        // to 20 with descent 5 and a character with descent 3, it runs from 17 to 18.
        object.m_arrDrawRects[i].top = line.Bottom() - line.descent / 2 - 1;
        object.m_arrDrawRects[i].bottom = line.Bottom() - line.descent + place.descent;
    }
}

void AlignLines(CRichChild& object, std::span<const CTextLine> lines)
{
    CatchAll(EError::AlignLines, [&] {
        for (const CTextLine& line : lines)
            MoveChars(object, line.first, line.end, {GetAlignmentShift(object, line), 0});
    });
}

bool IsCharPlaced(const CRichChild& object, std::size_t index)
{
    return object.m_arrCellRects[index] != CRect{};
}
