/*
 * Marks the selection, the caret and the framed track cell on a section's canvas by inverting
 * pixels, so drawing a mark a second time takes it away. DrawSelection works out the state wanted
 * for each character, compares it with m_arrCharStates and hands the differences to SetCharState;
 * the cell frame is tracked in the same way through m_nFramedRow and m_nFramedColumn. These
 * records have to match what the canvas carries, or the next pass would draw a mark where it meant
 * to remove one. The table helpers turn the character cells of a track list into the edges that
 * the frame follows, for upright and turned text alike.
 */
#include "canvas/RichTextEditor.h"

#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "canvas/TextGeometry.h"
#include "platform/CatchAll.h"

#include <optional>
#include <wx/window.h>

namespace
{
constexpr int kCaretWidth = 2;
constexpr int kLineBreakWidth = 2;
constexpr int kEmptyFieldInset = 2;
// Columns count from 1: number, title, time.
constexpr int kColumns = 3;

CRect Unite(const CRect& a, const CRect& b)
{
    // An all-zero rectangle means nothing has been gathered yet. Only `a` is tested, so callers
    // skip characters without a cell; a zero `b` would stretch the result to the canvas origin.
    if (a == CRect{})
        return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// A line break has no width; it is shown as a thin bar where the line ends.
CRect WidenLineBreak(const CRichChild& object, CRect rect)
{
    // The bar grows in reading direction, so upside-down text extends it to the left and upward
    // text to the top. Upright text and unknown angles share the last branch.
    const int escapement = GetEscapement(object.Angle());
    if (escapement == kEscapementUpsideDown)
        rect.left -= kLineBreakWidth;
    else if (escapement == kEscapementUpward)
        rect.top -= kLineBreakWidth;
    else if (escapement == kEscapementDownward)
        rect.bottom += kLineBreakWidth;
    else
        rect.right = rect.left + kLineBreakWidth;
    return rect;
}
} // namespace

CCanvas* CRichTextEditor::GetObjectCanvas(const CRichChild& object) const
{
    // The canvas belongs to the section, not to the object, and may be null; DrawSelection checks
    // for that.
    return m_view.GetContentCanvas(object.m_strSection);
}

void CRichTextEditor::DrawSelection(CRichChild* object, bool hide, bool updateScreen)
{
    // A null object stands for the current label. Hiding uses the same path as showing: with
    // nothing selected, the wanted state of each character is plain, and whatever is drawn gets
    // removed.
    CatchAllSteps(EError::DrawSelection, [&](int& step) {
        step = 5;
        if (!object)
            object = CurrentLabelObject();
        // There must be one cell per character. A different count means the text has changed since
        // it was laid out, and the cells can't be trusted to belong to the characters.
        const int count = object ? static_cast<int>(object->m_strChars.size()) : 0;
        if (!object || !object->HasText() || object->m_arrCellRects.empty() ||
            std::ssize(object->m_arrCellRects) != count)
            return;
        // The range {-1, -1} matches no index. A shown selection must end on an existing
        // character, so its last position is at most count - 1.
        const CCharRange selection = hide ? CCharRange{-1, -1} : GetSelection();
        if (!hide && (selection.first < 0 || selection.last >= count))
            return;

        step = 10;
        const CRichChild* section = m_view.FindObject(object->m_strSection);
        CCanvas* canvas = GetObjectCanvas(*object);
        const CRect sectionRect = section ? m_view.GetObjectRect(*section, true) : CRect();
        if (sectionRect.IsEmpty() || !canvas)
            return;
        // Canvas coordinates start at the section's corner. An object at 120, 80 in a section at
        // 100, 50 is drawn at 20, 30.
        const CRect objectRect = m_view.GetObjectRect(*object, true).Moved(-sectionRect.TopLeft());
        // States of another length belong to another text. Starting from plain assumes that the
        // canvas holds no marks of this object at that moment.
        if (std::ssize(m_arrCharStates) != count)
            m_arrCharStates.assign(count, kCharPlain);

        bool changed = false;
        {
            const CDC::CSavedState saved(*canvas);
            canvas->IntersectClip(objectRect);
            step = 20;
            if (object->m_strType == Kind::Track)
            {
                const int framedBefore = m_nFramedRow;
                // With the start row at -1, DrawTrackCellFrame sees no single cell, removes the
                // old frame and draws no new one. The row is put back because hiding does not
                // change the selection.
                if (hide)
                {
                    // A hidden selection leaves no cell frame either.
                    const int startRow = std::exchange(m_nStartRow, -1);
                    DrawTrackCellFrame(*object, *canvas, objectRect);
                    m_nStartRow = startRow;
                }
                else
                    DrawTrackCellFrame(*object, *canvas, objectRect);
                changed = framedBefore != m_nFramedRow;
            }

            step = 30;
            // The caret needs the focus, while a selected range stays visible without it.
            const bool focused = wxWindow::FindFocus() == &m_view;
            const bool range = selection.first != selection.last;
            // A range in a track list is a block of columns, so characters between its ends can
            // lie outside it. The column is followed by counting field ends.
            const bool byColumns = object->m_strType == Kind::Track && range;
            int column = 1;
            for (int i = 0; i < count; ++i)
            {
                const bool inBand = !byColumns || (column >= m_nStartColumn && column <= m_nEndColumn);
                std::uint16_t wanted = kCharPlain;
                // The range is half open: selection {3, 6} marks characters 3, 4 and 5. An empty
                // range puts the caret before its position.
                if (!hide && !range && i == selection.first && focused)
                    wanted = kCharCaret;
                else if (!hide && i >= selection.first && i < selection.last && inBand)
                    wanted = kCharSelected;
                if (m_arrCharStates[i] != wanted)
                {
                    SetCharState(*object, *canvas, i, wanted);
                    changed = true;
                }
                // The step comes after the field end has been marked, so a field end belongs to
                // the column it closes. Column 3 wraps round: 3 % 3 + 1 = 1.
                if (byColumns && object->m_strChars[i] == kFieldEnd)
                    column = column % kColumns + 1;
            }
        }

        step = 80;
        if (changed && updateScreen)
            m_view.RedrawObject(object, false);
        if (selection.first == selection.last)
            StartCaretTimer();
        else
            StopCaretTimer();
    });
}

void CRichTextEditor::SetCharState(CRichChild& object, CDC& canvas, int index, std::uint16_t state)
{
    // The first pass inverts what is recorded and so erases it, the second draws the new state;
    // plain draws nothing. From caret to selected, the bar is inverted away and then the whole
    // cell is inverted. This works only while the cell is the same as when the old mark was drawn.
    CRect rect = GetCharCanvasRect(object, index);
    // Both passes use the widened cell, so a line break is erased with the size it was drawn with.
    if (object.m_strChars[index] == kLineBreak)
        rect = WidenLineBreak(object, rect);
    for (const std::uint16_t drawn : {m_arrCharStates[index], state})
    {
        if (drawn == kCharCaret)
            DrawCaret(object, canvas, rect);
        else if (drawn == kCharSelected)
            canvas.InvertRect(rect);
    }
    m_arrCharStates[index] = state;
}

void CRichTextEditor::DrawCaret(const CRichChild& object, CDC& canvas, const CRect& rect)
{
    CatchAll(EError::DrawCaret, [&] {
        // An angle of no known name is laid out upright, so its caret is too.
        const int escapement = GetEscapement(object.Angle());
        // The bar stands at the edge where reading enters the character. An upright cell {10, 20,
        // 18, 36} gets the bar {10, 21, 12, 36}.
        if (escapement == kEscapementUpsideDown)
            canvas.InvertRect({rect.right - kCaretWidth, rect.top - 1, rect.right, rect.bottom});
        else if (escapement == kEscapementUpward)
            canvas.InvertRect({rect.left + 1, rect.bottom - kCaretWidth, rect.right, rect.bottom});
        else if (escapement == kEscapementDownward)
            canvas.InvertRect({rect.left - 1, rect.top, rect.right, rect.top + kCaretWidth});
        else
            canvas.InvertRect({rect.left, rect.top + 1, rect.left + kCaretWidth, rect.bottom});
    });
}

void CRichTextEditor::DrawTrackCellFrame(const CRichChild& object, CDC& canvas, const CRect& objectRect)
{
    CatchAll(EError::DrawTrackCellFrame, [&] {
        const int rows = static_cast<int>(object.m_arrTrackRows.size());
        // Despite its name, `several` also covers the cases without a usable cell: no start row,
        // or one beyond the rows. At most one cell is framed.
        const bool several =
            m_nStartRow < 0 || m_nStartRow != m_nEndRow || m_nStartColumn != m_nEndColumn || m_nStartRow >= rows;
        // Both early returns mean that the canvas is already right; inverting again would remove a
        // frame that should stay.
        if (several && m_nFramedRow == -1)
            return;
        if (!several && m_nFramedRow == m_nStartRow && m_nFramedColumn == m_nStartColumn)
            return;
        if (m_nFramedRow != -1)
        {
            // The framed row may have gone since, for instance after a deletion, and then has no
            // cell left to invert.
            if (m_nFramedRow < rows)
                InvertCell(object, canvas, objectRect, m_nFramedRow, m_nFramedColumn);
            // The outlines leave out the framed cell. Erasing therefore needs the old row and
            // column, so that the same fields are inverted as when they were drawn.
            OutlineEmptyFields(object, canvas, m_nFramedRow, m_nFramedColumn);
        }
        if (!several)
        {
            InvertCell(object, canvas, objectRect, m_nStartRow, m_nStartColumn);
            OutlineEmptyFields(object, canvas, m_nStartRow, m_nStartColumn);
        }
        m_nFramedRow = several ? -1 : m_nStartRow;
        m_nFramedColumn = m_nStartColumn;
    });
}

// The frame runs one pixel outside each line of the cell, so that drawing it again takes it away.
void CRichTextEditor::InvertCell(const CRichChild& object, CDC& canvas, const CRect& objectRect, int row, int column)
{
    if (object.TextLayout() == TrackLayout::Table)
        return InvertTableCell(object, canvas, objectRect, row, column);
    // The cell includes its field end, which is why the loop runs up to and including `last`.
    const CCharRange& cell = GetTrackCell(object.m_arrTrackRows[row], column);
    const bool vertical = IsVerticalText(object);
    CRect line;
    // A wrapped cell gets one frame per line. Characters share a line while their top, or their
    // left in vertical text, is equal: tops 10, 10, 26 give one frame for the first two and
    // another for the third.
    int lineKey = 0;
    const auto flush = [&] {
        if (line != CRect{})
            COrvelleView::DrawXorFrame(canvas, {line.left, line.top, line.right + 1, line.bottom});
        line = {};
    };
    for (int i = cell.first; i <= cell.last && i < std::ssize(object.m_arrCellRects); ++i)
    {
        const CRect rect = GetCharCanvasRect(object, i);
        if (object.m_arrCellRects[i] == CRect{})
            continue;
        const int key = vertical ? rect.left : rect.top;
        if (line != CRect{} && key != lineKey)
            flush();
        lineKey = key;
        line = Unite(line, rect);
    }
    // No character follows the last line to close it.
    flush();
}

// A table marks the cell's column by the two edges of the title column, each drawn just inside when the cell lies
// beyond it, and the cell's row by two lines across the whole object.
void CRichTextEditor::InvertTableCell(const CRichChild& object, CDC& canvas, const CRect& objectRect, int row,
                                      int column)
{
    // The rectangle spans the title column between its two edges, and the whole list the other
    // way.
    const CRect table = GetTableColumns(object);
    const CTrackRow& cells = object.m_arrTrackRows[row];
    const int first = GetTrackCell(cells, column).first;
    if (table == CRect{} || first >= std::ssize(object.m_arrCellRects))
        return;

    // Across the columns the numbers come first in reading direction, along them the tops of the letters.
    const int escapement = GetEscapement(object.Angle());
    const bool vertical = IsVerticalText(object);
    const bool numbersFirst = ReadsForward(escapement);
    const bool topFirst = escapement != kEscapementUpsideDown && escapement != kEscapementDownward;
    // The column that lies at the low coordinate: numbers when they come first, otherwise times.
    const int lowColumn = numbersFirst ? 1 : kColumns;
    const int highColumn = numbersFirst ? kColumns : 1;
    // With numbers first and the title column from 100 to 200, a number cell gives lines at 103
    // and 203, a title cell 98 and 203, and a time cell 98 and 198. The chosen cell is thus the
    // one left open between the lines.
    const int low = (vertical ? table.top : table.left) + (column == lowColumn ? 3 : -2);
    const int high = (vertical ? table.bottom : table.right) + (column == highColumn ? -2 : 3);

    // These two hide the direction of the text: `top` is the side of the letters' tops, whichever
    // edge of the rectangle that is.
    const auto topOf = [&](const CRect& rect) {
        return vertical ? (topFirst ? rect.left : rect.right) : (topFirst ? rect.top : rect.bottom);
    };
    const auto bottomOf = [&](const CRect& rect) {
        return vertical ? (topFirst ? rect.right : rect.left) : (topFirst ? rect.bottom : rect.top);
    };
    const int top = topOf(GetCharCanvasRect(object, first));
    // The row ends where its deepest field ends, since a title may wrap over more lines than the
    // number. Ends at 40, 56 and 40 give 56. Fields without a shown end do not count.
    std::optional<int> bottom;
    for (const CCharRange* field : {&cells.number, &cells.title, &cells.time})
    {
        if (field->last >= std::ssize(object.m_arrCellRects) || object.m_arrCellRects[field->last] == CRect{})
            continue;
        const int edge = bottomOf(GetCharCanvasRect(object, field->last));
        bottom = !bottom ? edge : topFirst ? std::max(*bottom, edge) : std::min(*bottom, edge);
    }
    // Decided before the first line is inverted, so the frame is drawn whole or not at all.
    if (!bottom)
        return;

    for (const int at : {low, high})
        canvas.InvertRect(vertical ? CRect{table.left, at, table.right, at + 1}
                                   : CRect{at, table.top, at + 1, table.bottom});
    // Where these cross the column lines, the pixels are inverted twice and look untouched. The
    // result does not depend on the order.
    for (const int at : {top, *bottom})
        canvas.InvertRect(vertical ? CRect{at, objectRect.top, at + 1, objectRect.bottom}
                                   : CRect{objectRect.left, at, objectRect.right, at + 1});
}

void CRichTextEditor::OutlineEmptyFields(const CRichChild& object, CDC& canvas, int row, int column)
{
    const std::string& chars = object.m_strChars;
    // Row -1 or one past the list spares nothing.
    const CCharRange* spared = row >= 0 && row < std::ssize(object.m_arrTrackRows)
                                   ? &GetTrackCell(object.m_arrTrackRows[row], column)
                                   : nullptr;
    for (int i = 0; i < std::ssize(chars) && i < std::ssize(object.m_arrCellRects); ++i)
    {
        // A field is empty when its end follows another field end directly, or opens the text.
        const bool empty = chars[i] == kFieldEnd && (i == 0 || chars[i - 1] == kFieldEnd);
        if (!empty || (spared && i >= spared->first && i <= spared->last) || object.m_arrCellRects[i] == CRect{})
            continue;
        COrvelleView::DrawXorFrame(canvas, GetCharCanvasRect(object, i).Inflated(-kEmptyFieldInset));
    }
}

// Gives the band between the numbers and the times, in canvas coordinates. It is empty when no
// character has a cell or when the work fails, and InvertTableCell then draws nothing.
CRect CRichTextEditor::GetTableColumns(const CRichChild& object) const
{
    return CatchAll(EError::GetTableColumns, CRect(), [&] {
        CRect numbers;
        CRect times;
        CRect all;
        for (const CTrackRow& row : object.m_arrTrackRows)
            for (int column = 1; column <= kColumns; ++column)
            {
                const CCharRange& cell = GetTrackCell(row, column);
                for (int i = cell.first; i <= cell.last && i < std::ssize(object.m_arrCellRects); ++i)
                {
                    if (object.m_arrCellRects[i] == CRect{})
                        continue;
                    const CRect rect = GetCharCanvasRect(object, i);
                    all = Unite(all, rect);
                    // Field ends widen `all`, but not the number or time column.
                    if (column == 1 && object.m_strChars[i] != kFieldEnd)
                        numbers = Unite(numbers, rect);
                    else if (column == kColumns && object.m_strChars[i] != kFieldEnd)
                        times = Unite(times, rect);
                }
            }
        if (all == CRect{})
            return CRect();
        // Without shown numbers or times the titles reach to that side of the object.
        const CRichChild* section = m_view.FindObject(object.m_strSection);
        const CRect box =
            section ? m_view.GetObjectRect(object, true).Moved(-m_view.GetObjectRect(*section, true).TopLeft()) : all;
        CRect band = all;
        const bool numbersFirst = ReadsForward(GetEscapement(object.Angle()));
        const CRect& before = numbersFirst ? numbers : times;
        const CRect& after = numbersFirst ? times : numbers;
        // Pointers to the edges let the same two assignments serve horizontal and vertical text.
        int CRect::*lowEdge = &CRect::left;
        int CRect::*highEdge = &CRect::right;
        if (IsVerticalText(object))
        {
            lowEdge = &CRect::top;
            highEdge = &CRect::bottom;
        }
        // With upright numbers ending at 30 and times starting at 180, the titles lie between 30
        // and 180.
        band.*lowEdge = before != CRect{} ? before.*highEdge : box.*lowEdge;
        band.*highEdge = after != CRect{} ? after.*lowEdge : box.*highEdge;
        // Columns that overlap would give a reversed rectangle.
        if (band.left > band.right)
            std::swap(band.left, band.right);
        if (band.top > band.bottom)
            std::swap(band.top, band.bottom);
        return band;
    });
}

void CRichTextEditor::HideAndDraw()
{
    // The first pass leaves the screen alone, so the moment without marks is not shown; the second
    // draws from a plain state and updates it.
    DrawSelection(nullptr, true, false);
    DrawSelection(nullptr, false, true);
}
