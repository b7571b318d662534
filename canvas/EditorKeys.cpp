/*
 * Turns keys into caret moves, selections and edits of the current label. PreTranslateKey collects
 * typed characters in the application's m_strPendingText, and InsertPendingText later hands them
 * to InsertText as one undo step; most other keys first flush what is waiting, so that edits
 * happen in the order they were typed. InsertText and RemoveText make the same edit in each edited
 * object that shows the same text. Track rows are index ranges into that text, so BuildTrackRows
 * has to follow a change before the rows are used again. m_nAnchor is the end that stays put while
 * Shift extends a selection.
 */
#include "canvas/RichTextEditor.h"

#include "app/OrvelleApp.h"
#include "app/SettingNames.h"
#include "canvas/OrvelleView.h"
#include "canvas/TextEdits.h"
#include "canvas/TrackRows.h"
#include "controls/MessageDlg.h"
#include "frame/MainFrame.h"
#include "platform/CatchAll.h"
#include "platform/Strings.h"

#include <array>
#include <wx/event.h>
#include <wx/utils.h>

namespace
{
// A number, a title and a time, each closed by a field end: the smallest complete list, put in
// when a deletion leaves no text.
constexpr char kLastTrackText[] = "1. \bTrack 1\b 0:01\b";
constexpr char kTrackTipText[] =
    "There must be at least one track.\r\n\r\nTo completely delete this object, right-mouse click and select 'Delete "
    "Object'.\r\nTo insert a track, press the ENTER key before or after an existing track.\r\n  ";
constexpr char kTipTitle[] = " Kestrow Orvelle Tip:";

bool ShowsNumbers(const CRichChild& object)
{
    return ShowsTrackNumbers(object.TrackNumbers());
}

bool ShowsTimes(const CRichChild& object)
{
    return ShowsTrackTimes(object.TrackNumbers());
}

int FirstShownColumn(const CRichChild& object)
{
    // Titles have no switch, so with numbers and times hidden both the first and the last shown
    // column are 2.
    return ShowsNumbers(object) ? 1 : 2;
}

int LastShownColumn(const CRichChild& object)
{
    return ShowsTimes(object) ? 3 : 2;
}

/// The row whose fields hold a character, or -1.
int FindRow(const CRichChild& object, int index)
{
    const std::vector<CTrackRow>& rows = object.m_arrTrackRows;
    // A row's range takes in hidden fields and the field ends.
    for (int row = 0; row < std::ssize(rows); ++row)
        if (index >= rows[row].number.first && index <= rows[row].time.last)
            return row;
    return -1;
}

bool InField(const CCharRange& field, int index)
{
    return index >= field.first && index <= field.last;
}

/// Numeric keypad keys do what the others do.
int NormalizeKey(int key)
{
    switch (key)
    {
    case WXK_NUMPAD_LEFT:
        return WXK_LEFT;
    case WXK_NUMPAD_RIGHT:
        return WXK_RIGHT;
    case WXK_NUMPAD_UP:
        return WXK_UP;
    case WXK_NUMPAD_DOWN:
        return WXK_DOWN;
    case WXK_NUMPAD_HOME:
        return WXK_HOME;
    case WXK_NUMPAD_END:
        return WXK_END;
    case WXK_NUMPAD_DELETE:
        return WXK_DELETE;
    case WXK_NUMPAD_ENTER:
        return WXK_RETURN;
    default:
        return key;
    }
}

bool IsArrowKey(int key)
{
    return key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN;
}

void RunCommand(ECommandId id)
{
    if (CMainFrame* frame = GetApp().GetMainFrame())
        frame->ExecuteCommand(id);
}

/// The character as the label stores it; nothing when it cannot go into a label.
std::optional<char> ToLabelChar(wxChar32 unicode)
{
    // The character is converted there and back. One without a counterpart in the label's
    // character set comes back as something else and is refused.
    const char ansi = CodePointToAnsi(unicode);
    if (AnsiToCodePoint(ansi) != static_cast<char32_t>(unicode) || !IsTypeableChar(ansi))
        return std::nullopt;
    return ansi;
}
} // namespace

bool CRichTextEditor::PreTranslateKey(const wxKeyEvent& event)
{
    // True means that the key has been dealt with here, even if it changed nothing. False leaves
    // it to other handlers, also after an error.
    return CatchAll(EError::PreTranslateKey, false, [&] {
        const wxEventType type = event.GetEventType();
        const bool down = type == wxEVT_KEY_DOWN;
        const bool up = type == wxEVT_KEY_UP;
        const bool character = type == wxEVT_CHAR;
        const int key = NormalizeKey(event.GetKeyCode());
        // After a clipboard shortcut, key events are swallowed until a key is released, so holding
        // the keys down does not paste again and again.
        if (!m_bKeyReady)
        {
            if (up)
                m_bKeyReady = true;
            return !up;
        }
        // Backspace and Tab act on the key-down event; handling their character event too would do
        // the work twice.
        if (up || (down && key == WXK_CONTROL) || (character && (key == WXK_BACK || key == WXK_TAB)))
            return false;
        CRichChild* object = CurrentLabelObject();
        if (!object)
            return false;

        // What was typed before this key belongs before whatever the key does.
        const bool modifierOnly = key == WXK_SHIFT || key == WXK_ALT || key == WXK_RAW_CONTROL;
        // A printable key without Ctrl is left out because its own character event will add to the
        // waiting text. Enter is not printable and does flush, so its line break starts a new
        // pending text, which is what InsertText needs to recognise a new track.
        if (down && !modifierOnly && !(key >= ' ' && key < WXK_DELETE && !event.ControlDown()))
            InsertPendingText();

        const bool ctrl = event.ControlDown();
        if (down && ctrl && (key == 'X' || key == 'C' || key == 'V'))
        {
            m_bKeyReady = false;
            if (key == 'V')
            {
                // The frame knows the clipboard's formats without waiting for the program that holds it.
                const CMainFrame* frame = GetApp().GetMainFrame();
                // Text wins when the clipboard offers both and the object can take it. A picture
                // is pasted if text is not allowed or the object holds none.
                const bool picture = frame && frame->IsCommandAllowed(ID_PASTE_OBJECT) &&
                                     !(object->HasText() && frame->IsCommandAllowed(ID_PASTE_TEXT));
                RunCommand(picture ? ID_PASTE_OBJECT : ID_PASTE_TEXT);
            }
            else if (object->IsImage())
                RunCommand(key == 'X' ? ID_CUT_OBJECT : ID_COPY_OBJECT);
            else if (object->HasText() && GetSelection().first != GetSelection().last)
                RunCommand(key == 'X' ? ID_CUT_TEXT : ID_COPY_TEXT);
            // The shortcut is used up even when there was nothing to cut or copy.
            return true;
        }
        if (down && object->IsImage() && (key == WXK_DELETE || key == WXK_BACK))
        {
            RunCommand(ID_DELETE_OBJECT);
            return true;
        }
        // A fill has no characters to delete, so both keys clear the background.
        if (down && object->HasFill() && (key == WXK_DELETE || key == WXK_BACK))
        {
            RemoveBackground(object, true);
            return true;
        }
        if (!object->HasText())
            return false;

        if (character)
        {
            if (key == WXK_RETURN)
            {
                // Enter waits in the pending text like other characters. Whether it becomes a line
                // break or a new track is decided in InsertText.
                GetApp().m_strPendingText += kLineBreak;
                return true;
            }
            const wxChar32 unicode = event.GetUnicodeKey();
            // Ctrl combinations and keys without a character are not typing.
            if (unicode == WXK_NONE || ctrl)
                return false;
            if (const std::optional<char> typed = ToLabelChar(unicode))
            {
                // Enter at the end of a track adds a track only by itself; what is typed after it goes into the new
                // track, also when both come before the same idle pass.
                if (object->m_strType == Kind::Track && GetApp().m_strPendingText == std::string(1, kLineBreak))
                    InsertPendingText();
                GetApp().m_strPendingText += *typed;
            }
            else if (unicode >= ' ')
                wxBell();
            return true;
        }
        if (!down)
            return false;

        const CCharRange selection = GetSelection();
        const int last = static_cast<int>(object->m_strChars.size()) - 1;
        if (IsArrowKey(key))
        {
            // Moving between lines goes by the position of the cells, and after a deletion the
            // layout may still be outstanding.
            if (key == WXK_UP || key == WXK_DOWN)
                LayOutPendingDeletion();
            if (event.ShiftDown())
                ExtendSelectionByKey(*object, key);
            else
            {
                MoveCaret(key, true);
                // The next Shift move then extends from where the caret came to rest.
                m_nAnchor = GetSelection().first;
            }
            return true;
        }
        switch (key)
        {
        case WXK_HOME:
        case WXK_END: {
            // Home and End go to the ends of the whole text, not of the line. The last position is
            // the last character itself, not the one after it.
            const int caret = key == WXK_HOME ? 0 : std::max(last, 0);
            m_nCaretColumnX = -1;
            SetSelection(caret, caret);
            m_nAnchor = caret;
            HideAndDraw();
            return true;
        }
        case WXK_BACK:
            // The text and format changes of one key press are undone together.
            m_view.BeginUndoStep();
            RemoveText(true, true);
            m_view.EndUndoStep();
            return true;
        case WXK_DELETE:
            if (selection.first == selection.last)
            {
                // Delete is done as Backspace from one place further on: at 3 the caret goes to 4,
                // character 3 is removed and the caret ends at 3 again. It stops at the last
                // character and at a field end, because removing that would join two fields.
                const int caret = selection.first;
                if (caret >= last || caret < 0 || object->m_strChars[caret] == kFieldEnd)
                    return true;
                m_view.BeginUndoStep();
                SetSelection(caret + 1, caret + 1);
                RemoveText(true, false);
                m_view.EndUndoStep();
                return true;
            }
            m_view.BeginUndoStep();
            RemoveText(true, true);
            m_view.EndUndoStep();
            return true;
        case WXK_TAB:
            // Tab is used up in other labels as well, but moves nothing there.
            if (object->m_strType == Kind::Track)
                NextTrackCell(*object);
            return true;
        default:
            return false;
        }
    });
}

bool CRichTextEditor::InsertPendingText()
{
    COrvelleApp& app = GetApp();
    if (app.m_strPendingText.empty())
        return false;
    // Emptied before the insertion, so that a call arriving during it finds nothing to insert a
    // second time.
    const std::string text = std::exchange(app.m_strPendingText, {});
    m_view.BeginUndoStep();
    InsertText(text);
    m_view.EndUndoStep();
    return true;
}

void CRichTextEditor::MoveCaret(int key, bool updateScreen)
{
    CatchAll(EError::MoveCaret, [&] {
        StopCaretTimer();
        CRichChild* object = CurrentLabelObject();
        if (!object || !object->HasText() || object->m_strChars.empty())
            return;
        const CCharRange selection = GetSelection();
        const int last = static_cast<int>(object->m_strChars.size()) - 1;
        // Left and Right on a selected range go to its start or end without a further step.
        const bool range = selection.first != selection.last;
        const bool track = object->m_strType == Kind::Track;
        if (track && object->m_arrTrackRows.empty())
            BuildTrackRows(*object);
        const std::vector<CTrackRow>& rows = object->m_arrTrackRows;
        int index = selection.first;

        if (key == WXK_LEFT)
        {
            // A sideways move gives up the column remembered for Up and Down.
            m_nCaretColumnX = -1;
            if (range)
                index = selection.first;
            else if (selection.first > 0)
            {
                index = selection.first - 1;
                // Hidden fields are stepped over in two stages. With numbers and times both
                // hidden, Left from the start of the second title lands in that row's number, goes
                // on to the end of the first row's time and from there to the end of the first
                // title. In the first row the caret stays where it is. The time test must come
                // second, since the first jump may end in a time.
                const int row = FindRow(*object, selection.first);
                if (track && row >= 0 && !ShowsNumbers(*object) && InField(rows[row].number, index))
                    index = row > 0 ? rows[row - 1].time.last : selection.first;
                const int previous = FindRow(*object, index);
                if (track && previous >= 0 && !ShowsTimes(*object) && InField(rows[previous].time, index))
                    index = rows[previous].title.last;
            }
        }
        else if (key == WXK_RIGHT)
        {
            m_nCaretColumnX = -1;
            if (range)
                index = selection.last;
            else if (selection.first < last)
            {
                index = selection.first + 1;
                // The mirror of Left: out of a hidden time to the number of the next row, and from
                // a hidden number to its title. In the last row the caret stays.
                const int row = FindRow(*object, selection.first);
                if (track && row >= 0 && !ShowsTimes(*object) && InField(rows[row].time, index))
                    index = row + 1 < std::ssize(rows) ? rows[row + 1].number.first : selection.first;
                const int next = FindRow(*object, index);
                if (track && next >= 0 && !ShowsNumbers(*object) && InField(rows[next].number, index))
                    index = rows[next].title.first;
            }
        }
        else if (key == WXK_UP || key == WXK_DOWN)
        {
            const CRect rect = GetCharCanvasRect(*object, range ? selection.last : selection.first);
            // Without a cell there is no position to start from.
            if (rect == CRect{})
                return;
            // The middle of the starting character is kept over successive moves, so the caret
            // finds its column again after a shorter line.
            if (m_nCaretColumnX == -1)
                m_nCaretColumnX = (rect.left + rect.right) / 2;
            // Held in a local and written back after HitTest, so the column survives whatever the
            // hit test does with it. The point tested lies one pixel above or below the current
            // cell, with the column unchanged.
            const int columnX = m_nCaretColumnX;
            index = HitTest(columnX, key == WXK_UP ? rect.top - 1 : rect.bottom + 1, false);
            m_nCaretColumnX = columnX;
        }
        SetSelection(index, index);
        if (updateScreen)
            HideAndDraw();
    });
}

void CRichTextEditor::ExtendSelectionByKey(CRichChild& object, int key)
{
    CatchAll(EError::ExtendSelectionByKey, [&] {
        const CCharRange selection = GetSelection();
        const int count = static_cast<int>(object.m_arrCellRects.size());
        // The positions below are looked up in the cells, so the selection must lie within them.
        if (selection.first < 0 || selection.last >= count || count == 0)
            return;
        // A false result means that the rows do not fit the selection; the list is then treated
        // like ordinary text.
        if (object.m_strType == Kind::Track && ExtendTrackSelection(object, key))
            return HideAndDraw();
        const int start = selection.first;
        const int end = selection.last;
        // The end opposite the anchor moves. From a caret at 5, Left gives {4, 5}; with the anchor
        // still at 5, the next Left moves the start to 3.
        bool movesEnd = m_nAnchor <= start;
        // Up in a selection within one line extends from its start.
        if (start != end && GetCharCanvasRect(object, start).top == GetCharCanvasRect(object, end).top && key == WXK_UP)
            movesEnd = false;
        const int fixed = movesEnd ? start : end;
        int moving = movesEnd ? end : start;
        if (key == WXK_LEFT || key == WXK_RIGHT)
        {
            m_nCaretColumnX = -1;
            moving = std::clamp(moving + (key == WXK_LEFT ? -1 : 1), 0, count - 1);
        }
        else
        {
            const CRect rect = GetCharCanvasRect(object, moving);
            if (m_nCaretColumnX == -1)
                m_nCaretColumnX = (rect.left + rect.right) / 2;
            const int columnX = m_nCaretColumnX;
            moving = HitTest(columnX, key == WXK_UP ? rect.top - 1 : rect.bottom + 1, false);
            m_nCaretColumnX = columnX;
        }
        // The moving end may have passed the fixed one, so the two are put in order again.
        SetSelection(std::min(fixed, moving), std::max(fixed, moving));
        HideAndDraw();
    });
}

// Track lists select cell by cell.
bool CRichTextEditor::ExtendTrackSelection(CRichChild& object, int key)
{
    if (object.m_arrTrackRows.empty())
        BuildTrackRows(object);
    const std::vector<CTrackRow>& rows = object.m_arrTrackRows;
    const int rowCount = static_cast<int>(rows.size());
    const CCharRange selection = GetSelection();
    // The cell coordinates must fit the rows before they are used as indices.
    if (rowCount == 0 || m_nStartRow < 0 || m_nEndRow >= rowCount || m_nStartRow >= rowCount)
        return false;
    const int lastColumn = LastShownColumn(object);
    const int firstColumn = FirstShownColumn(object);

    if (key == WXK_UP || key == WXK_DOWN)
    {
        const CTrackRow& startRow = rows[m_nStartRow];
        // An anchor outside the start row belongs to the other end, so the start is the one to
        // move.
        const bool movesStart = m_nAnchor < startRow.number.first || m_nAnchor > startRow.time.last;
        const int row = (movesStart ? m_nStartRow : m_nEndRow) + (key == WXK_UP ? -1 : 1);
        const int column = movesStart ? m_nStartColumn : m_nEndColumn;
        // At the edge of the list the key is used up without a change.
        if (row < 0 || row >= rowCount)
            return true;
        const CCharRange& cell = GetTrackCell(rows[row], column);
        // The middle of the cell stands for the cell, clear of its borders with the neighbours.
        const int middle = (cell.first + cell.last) / 2;
        const int otherRow = movesStart ? m_nEndRow : m_nStartRow;
        const int otherColumn = movesStart ? m_nEndColumn : m_nStartColumn;
        // When the moving end comes back to the fixed cell, the selection shrinks to the anchor.
        if (row == otherRow && column == otherColumn)
            SetSelection(m_nAnchor, m_nAnchor);
        else
            SetSelection(movesStart ? middle : selection.first, movesStart ? selection.last : middle);
        return true;
    }

    const bool severalCells = m_nStartRow != m_nEndRow || m_nStartColumn != m_nEndColumn;
    if (severalCells)
    {
        const int anchorRow = FindRow(object, m_nAnchor);
        const int anchorColumn = anchorRow >= 0 ? FindTrackColumn(rows[anchorRow], m_nAnchor) : 0;
        // If the anchor's cell closes the selection, the start moves, otherwise the end.
        const bool anchorAtEnd = anchorRow >= 0 && GetTrackCell(rows[anchorRow], anchorColumn).last == selection.last;
        int row = anchorAtEnd ? m_nStartRow : m_nEndRow;
        int column = anchorAtEnd ? m_nStartColumn : m_nEndColumn;
        // The step is made inside the conditions. The tests before ++ and -- allow just one of
        // them to run, so their order within each condition matters. With the end moving and
        // columns 2 to 3 selected, Right from column 3 reaches 4, which is past the last shown
        // column, and goes on at column 2 of the next row.
        if (anchorAtEnd && key == WXK_RIGHT && ++column > m_nEndColumn)
        {
            column = firstColumn;
            ++row;
        }
        else if (!anchorAtEnd && key == WXK_RIGHT && ++column > lastColumn)
        {
            column = m_nStartColumn;
            ++row;
        }
        else if (anchorAtEnd && key == WXK_LEFT && --column < 1)
        {
            column = m_nEndColumn;
            --row;
        }
        else if (!anchorAtEnd && key == WXK_LEFT && --column < m_nStartColumn)
        {
            column = lastColumn;
            --row;
        }
        if (row < 0 || row >= rowCount)
            return true;
        const CCharRange& cell = GetTrackCell(rows[row], column);
        int start = anchorAtEnd ? cell.first : selection.first;
        int end = anchorAtEnd ? selection.last : cell.last;
        // The moving cell may have passed the fixed end.
        if (start > end)
            std::swap(start, end);
        SetSelection(start, end);
        // Once a single cell is left, the anchor goes to the side that lets the next press of the
        // same key keep shrinking it: Right then moves the start, Left moves the end.
        if (m_nStartRow == m_nEndRow && m_nStartColumn == m_nEndColumn)
            m_nAnchor = key == WXK_RIGHT ? GetSelection().last : GetSelection().first;
        return true;
    }

    // Within one cell the selection changes character by character.
    int start = selection.first;
    int end = selection.last;
    const int count = static_cast<int>(object.m_strChars.size());
    const CTrackRow& row = rows[m_nEndRow];
    if (key == WXK_RIGHT)
    {
        // Past the last shown field of the row, the end jumps to the same column of the next row,
        // so hidden text is not walked through.
        const int fieldEnd = lastColumn == 3 ? row.time.last : row.title.last;
        if (end + 1 > fieldEnd && m_nEndRow + 1 < rowCount)
            end = GetTrackCell(rows[m_nEndRow + 1], m_nEndColumn).first;
        // A bare caret has its anchor at both ends. Right then lets the end grow, and the start
        // moves only when there is a range to shrink.
        if (m_nAnchor == selection.last && start < end)
            start = std::min(start + 1, count - 1);
        else
            end = std::min(end + 1, count - 1);
    }
    else
    {
        const CTrackRow& first = rows[m_nStartRow];
        // The same jump backwards, to the end of the cell in the row above.
        const int fieldStart = firstColumn == 1 ? first.number.first : first.title.first;
        if (start - 1 < fieldStart && m_nStartRow > 0)
            start = GetTrackCell(rows[m_nStartRow - 1], m_nStartColumn).last;
        // For Left a bare caret extends its start. An end that moves back stops at the start and
        // does not cross it.
        if (m_nAnchor == selection.last)
            start = std::max(start - 1, 0);
        else
            end = std::max(end - 1, start);
    }
    SetSelection(start, end);
    return true;
}

void CRichTextEditor::NextTrackCell(CRichChild& object)
{
    CatchAll(EError::NextTrackCell, [&] {
        StopCaretTimer();
        if (object.m_arrTrackRows.empty())
            BuildTrackRows(object);
        const std::vector<CTrackRow>& rows = object.m_arrTrackRows;
        if (rows.empty())
            return;
        // Goes down the same column and starts again at the top: in a list of five rows, row 4 is
        // followed by row 0.
        int row = m_nEndRow + 1;
        if (row >= std::ssize(rows) || row < 0)
            row = 0;
        // There may be no valid column yet.
        const int column = std::clamp(m_nEndColumn, 1, 3);
        const CCharRange& cell = GetTrackCell(rows[row], column);
        // `last` is the field end. The selection is half open, so the text of the cell is selected
        // but not what closes it.
        SetSelection(cell.first, cell.last);
        m_nAnchor = cell.first;
        HideAndDraw();
    });
}

void CRichTextEditor::RecordTextChange(const CRichChild& object, bool before)
{
    // The text and its three format arrays run in parallel, so undo needs the four together. The
    // call comes in pairs, with `before` true ahead of an edit and false after it; the keys of
    // both tables stand in the same order.
    static constexpr std::array<const char*, 4> kBefore = {UndoKey::PrevText, UndoKey::PrevFont, UndoKey::PrevColor,
                                                           UndoKey::PrevUnderline};
    static constexpr std::array<const char*, 4> kAfter = {UndoKey::NextText, UndoKey::NextFont, UndoKey::NextColor,
                                                          UndoKey::NextUnderline};
    for (const char* key : before ? kBefore : kAfter)
        m_view.RecordUndoChange(key, &object);
}

// Copies that show other text than the edited one, as after a file of an older version, take the album field's new
// text instead of an edit at positions that mean something else in them.
void CRichTextEditor::WriteBackLinkedText(const CRichChild& object)
{
    if (!object.LinkText())
        return;
    m_view.SetBoundFieldText(object.m_strName, object.GetPlainText());
    // Copies with the same text already took the edit itself. The others are refreshed, and where
    // that succeeds their rows are built anew, since the old ranges point into the old text.
    for (CRichChild* other : GetEditedObjects())
        if (other != &object && other->LinkText() && other->m_strChars != object.m_strChars &&
            m_view.RefreshLinkedObject(*other))
            BuildTrackRows(*other);
}

void CRichTextEditor::InsertText(std::string_view typed)
{
    CatchAllSteps(EError::EditorInsertText, [&](int& step) {
        step = 1;
        StopCaretTimer();
        CRichChild* current = CurrentLabelObject();
        if (!current || !current->HasText())
            return;
        const bool track = current->m_strType == Kind::Track;
        // Filtered before anything is removed, so input without a usable character leaves the
        // selection standing. Field ends are let through in track lists alone, where they separate
        // cells.
        std::string text;
        for (const char c : typed)
            if (IsTypeableChar(c) || c == kLineBreak || (track && c == kFieldEnd))
                text += c;
        if (text.empty())
            return;

        step = 2;
        // The row ranges are about to be compared with the selection, so they must match the
        // present text.
        if (track)
            BuildTrackRows(*current);
        const CCharRange selection = GetSelection();
        const std::vector<CTrackRow>& rows = current->m_arrTrackRows;
        int position = selection.first;
        int startRow = -1;
        bool newTrack = false;
        // Enter adds a track when it comes alone; a line break among other characters is inserted
        // as text.
        if (track && text == std::string(1, kLineBreak))
        {
            startRow = FindRow(*current, selection.first);
            if (startRow >= 0)
            {
                const CTrackRow& row = rows[startRow];
                // A selection across the shown columns counts as standing at the end of its row,
                // so Enter adds a track and does not replace the selection.
                const bool wholeRows = selection.first != selection.last &&
                                       m_nStartColumn == FirstShownColumn(*current) &&
                                       m_nEndColumn == LastShownColumn(*current);
                const int lastShownEnd = ShowsTimes(*current) ? row.time.last : row.title.last;
                if (wholeRows)
                    position = lastShownEnd;
                // Elsewhere in the row the line break goes into the field.
                newTrack = position == lastShownEnd;
            }
        }

        step = 3;
        if (newTrack)
        {
            // Rows count from 0 and tracks from 1: Enter in row 0 makes track 2.
            const int number = startRow + 2;
            text = MakeNewTrackText(number, GetTrackTitleSuffix(current->m_strName, m_view.IsDoubleDisc()));
            // After the time's field end, even when times are hidden, so the new row does not
            // split the old one.
            position = rows[startRow].time.last + 1;
        }
        else if (const std::optional<CCharRange> title = FindWholeRowTitle(*current, selection))
        {
            // Typing over a whole track, as Enter leaves a new one, names it: its number and time stay.
            position = title->first;
            // An empty title has nothing to remove. RemoveText is told not to place the caret,
            // because this method does that at the end.
            if (title->first < title->last)
            {
                SetSelection(title->first, title->last);
                RemoveText(false, false);
            }
        }
        else if (selection.first != selection.last)
        {
            RemoveText(false, false);
            position = selection.first;
        }

        step = 5;
        // Taken after the removal, which went through the linked copies as well, so those that
        // matched still do. It is a copy because the loop changes the current text.
        const std::string before = current->m_strChars;
        for (CRichChild* object : GetEditedObjects())
        {
            if (object != current && object->m_strChars != before)
                continue;
            RecordTextChange(*object, true);
            // The same position for each object, as they hold the same text up to here.
            int at = position;
            for (const char c : text)
                InsertCharAt(*object, at++, c);
            // Both belong to the edit: the old cells no longer fit the characters, and the rows
            // after the insertion have moved.
            InvalidateTextLayout(*object);
            BuildTrackRows(*object);
            RecordTextChange(*object, false);
        }

        step = 6;
        if (newTrack)
        {
            // The tracks after the new one still carry their old numbers. Renumbering may change
            // the length of the text, so the rows are read again afterwards.
            RenumberTracks(*current);
            const std::vector<CTrackRow>& renumbered = current->m_arrTrackRows;
            if (startRow + 1 < std::ssize(renumbered))
            {
                // The new track is selected across its shown columns. That is the state
                // FindWholeRowTitle looks for, so typing straight away replaces its title.
                const CTrackRow& row = renumbered[startRow + 1];
                SetSelection(ShowsNumbers(*current) ? row.number.first : row.title.first,
                             ShowsTimes(*current) ? row.time.last : row.title.last);
            }
        }
        else
        {
            // The caret goes after the insertion, but not past the last character. Three
            // characters put in at 4 leave it at 7.
            const int caret = std::min(position + static_cast<int>(text.size()),
                                       std::max(static_cast<int>(current->m_strChars.size()) - 1, 0));
            SetSelection(caret, caret);
        }
        m_nAnchor = GetSelection().first;

        step = 7;
        // Comes before the layout, so copies that take the new field text are already up to date.
        WriteBackLinkedText(*current);
        step = 8;
        Relayout(true, true);
    });
}

std::optional<CCharRange> CRichTextEditor::FindWholeRowTitle(const CRichChild& object,
                                                             const CCharRange& selection) const
{
    const std::vector<CTrackRow>& rows = object.m_arrTrackRows;
    // The selection must lie in one row and reach across its shown columns. When titles alone are
    // shown, start and end column are equal; that case is left to the ordinary replacement of a
    // selection.
    if (object.m_strType != Kind::Track || selection.first == selection.last || m_nStartRow != m_nEndRow ||
        m_nStartRow < 0 || m_nStartRow >= std::ssize(rows) || m_nStartColumn == m_nEndColumn ||
        m_nStartColumn > FirstShownColumn(object) || m_nEndColumn < LastShownColumn(object))
        return std::nullopt;
    const CTrackRow& row = rows[m_nStartRow];
    // The columns may match while just parts of the outer cells are selected, so the exact ends
    // are compared too.
    if (selection.first != GetTrackCell(row, m_nStartColumn).first ||
        selection.last != GetTrackCell(row, m_nEndColumn).last)
        return std::nullopt;
    return row.title;
}

void CRichTextEditor::RemoveText(bool setCaret, bool wholeRowsAllowed)
{
    CatchAll(EError::RemoveText, [&] {
        CRichChild* current = CurrentLabelObject();
        if (!current || !current->HasText())
            return;
        const bool track = current->m_strType == Kind::Track;
        if (track && current->m_arrTrackRows.empty())
            BuildTrackRows(*current);
        const CCharRange selection = GetSelection();
        const std::string& chars = current->m_strChars;
        const int count = static_cast<int>(chars.size());
        int first = selection.first;
        // From here on `last` is inclusive: selection {3, 6} removes 3 to 5.
        int last = selection.last - 1;
        if (selection.first == selection.last)
        {
            // With a bare caret the character before it goes. A field end stays, so Backspace at
            // the start of a cell does nothing.
            const int before = selection.first - 1;
            if (before < 0 || before >= count || chars[before] == kFieldEnd)
                return;
            first = last = before;
        }

        const std::vector<CTrackRow>& rows = current->m_arrTrackRows;
        const bool severalCells =
            track && (m_nStartRow != m_nEndRow || m_nStartColumn != m_nEndColumn) && selection.first != selection.last;
        bool wholeRows = false;
        if (severalCells)
        {
            // Checked before the rows are used as indices.
            if (m_nStartRow < 0 || m_nEndRow >= std::ssize(rows) || m_nStartRow > m_nEndRow)
                return;
            // Rows disappear only when the caller allows it and the selection spans the shown
            // columns. Otherwise their cells are emptied and the rows stay.
            wholeRows = wholeRowsAllowed && m_nStartColumn == FirstShownColumn(*current) &&
                        m_nEndColumn == LastShownColumn(*current);
            // Whole rows run from number to time, so that hidden fields go with them.
            first = wholeRows ? rows[m_nStartRow].number.first : GetTrackCell(rows[m_nStartRow], m_nStartColumn).first;
            last = wholeRows ? rows[m_nEndRow].time.last : GetTrackCell(rows[m_nEndRow], m_nEndColumn).last;
        }

        StopCaretTimer();
        // The band of a block is worked out from the selection itself, whatever the canvas shows.
        std::vector<bool> inBand(chars.size(), true);
        // The range from the first to the last cell crosses cells that are not selected. With the
        // titles of rows 0 and 1 selected, it takes in the time of row 0 and the number of row 1;
        // these are marked false and survive.
        if (severalCells && !wholeRows)
            for (int row = 0; row < std::ssize(rows); ++row)
                for (int column = 1; column <= 3; ++column)
                {
                    const bool selected =
                        row >= m_nStartRow && row <= m_nEndRow && column >= m_nStartColumn && column <= m_nEndColumn;
                    const CCharRange& cell = GetTrackCell(rows[row], column);
                    for (int i = cell.first; i <= cell.last && i < count; ++i)
                        inBand[i] = selected;
                }

        // `chars` refers to the current object's text, which changes in the loop, so the
        // comparison needs a copy.
        const std::string before = chars;
        const int startRow = m_nStartRow;
        for (CRichChild* object : GetEditedObjects())
        {
            if (object != current && object->m_strChars != before)
                continue;
            RecordTextChange(*object, true);
            // Saved because removing the last row can empty the format arrays as well; the
            // replacement row takes over this font and colour.
            const CFontSlot firstFont = object->m_arrFonts.empty() ? CFontSlot() : object->m_arrFonts.front();
            const CColorSlot firstColor = object->m_arrColors.empty() ? CColorSlot() : object->m_arrColors.front();
            // Field ends survive unless whole rows go, so a row keeps its three fields even when
            // they are empty.
            RemoveChars(*object, first, last,
                        [&](int i) { return wholeRows || (object->m_strChars[i] != kFieldEnd && inBand[i]); });
            if (object->m_strChars.empty())
            {
                const std::string replacement = kLastTrackText;
                object->SetPlainText(replacement);
                // The arrays must again be as long as the new text.
                object->m_arrFonts.assign(replacement.size(), CFontSlot());
                object->m_arrColors.assign(replacement.size(), std::nullopt);
                object->m_arrUnderline.assign(replacement.size(), 0);
                object->m_arrFonts.front() = firstFont;
                object->m_arrColors.front() = firstColor;
                if (object == current && GetApp().m_bShowTrackTip)
                {
                    // The tip is merely noted here and shown later, so no dialog opens in the
                    // middle of an edit.
                    GetApp().m_bShowTrackTip = false;
                    m_bTrackTipPending = true;
                }
            }
            InvalidateTextLayout(*object);
            BuildTrackRows(*object);
            RecordTextChange(*object, false);
        }

        int caret = first;
        if (wholeRows)
        {
            RenumberTracks(*current);
            const std::vector<CTrackRow>& left = current->m_arrTrackRows;
            if (left.empty())
                caret = 0;
            else
            {
                // The caret goes to the row that moved up into the gap, or to the last one. After
                // rows 3 and 4 of five are deleted, three are left and min(3, 2) picks row 2.
                const CTrackRow& row = left[std::min(startRow, static_cast<int>(left.size()) - 1)];
                caret = ShowsNumbers(*current) ? row.number.first : row.title.first;
            }
        }
        caret = std::clamp(caret, 0, std::max(static_cast<int>(current->m_strChars.size()) - 1, 0));
        // An edit of its own ends here: caret, linked copies and a layout left for later. When
        // InsertText calls, the position is only noted, since that method goes on to do the rest
        // itself.
        if (setCaret)
        {
            SetSelection(caret, caret);
            m_nAnchor = caret;
            WriteBackLinkedText(*current);
            GetApp().m_bRelayoutPending = true;
        }
        else
            m_selection = {caret, caret};
    });
}

void CRichTextEditor::RenumberTracks(CRichChild& current)
{
    // Accepts one or two digits followed by a dot at the start of each row, such as "7." or "12.".
    // If a single row differs, the list keeps the numbers it has.
    const auto numbered = [](const CRichChild& object) {
        const std::string& chars = object.m_strChars;
        const auto digit = [&](int i) { return i < std::ssize(chars) && chars[i] >= '0' && chars[i] <= '9'; };
        const auto dot = [&](int i) { return i < std::ssize(chars) && chars[i] == '.'; };
        return std::ranges::all_of(object.m_arrTrackRows, [&](const CTrackRow& row) {
            const int f = row.number.first;
            return digit(f) && (dot(f + 1) || (digit(f + 1) && dot(f + 2)));
        });
    };
    CatchAll(EError::RenumberTracks, [&] {
        if (current.m_strType != Kind::Track)
            return;
        // The numbers are found through the rows, which must match the text after the edit.
        BuildTrackRows(current);
        if (!numbered(current))
            return;
        // Each edited list is checked for itself, so a copy with other numbering is left alone
        // while the rest are renumbered.
        for (CRichChild* object : GetEditedObjects())
        {
            if (object->m_strType != Kind::Track)
                continue;
            BuildTrackRows(*object);
            if (!numbered(*object))
                continue;
            RecordTextChange(*object, true);
            for (int i = 0; i < std::ssize(object->m_arrTrackRows); ++i)
            {
                const int n = i + 1;
                const int f = object->m_arrTrackRows[i].number.first;
                std::string& chars = object->m_strChars;
                // From two digits to one: for track 9, "10." first becomes "90." and loses its
                // second character to give "9.". The text is then shorter, so the rows after it
                // must be found anew before the loop goes on.
                if (n < 10)
                {
                    chars[f] = static_cast<char>('0' + n);
                    if (chars[f + 1] != '.')
                    {
                        RemoveChars(*object, f + 1, f + 1, [](int) { return true; });
                        BuildTrackRows(*object);
                    }
                }
                else if (n < 100)
                {
                    // From one digit to two: for track 10, "9." becomes "1." and a 0 is inserted
                    // to give "10.". Where there are two digits already, both are overwritten and
                    // nothing moves. From track 100 on, the number is left as it is.
                    chars[f] = static_cast<char>('0' + n / 10);
                    if (chars[f + 1] == '.')
                    {
                        InsertCharAt(*object, f + 1, static_cast<char>('0' + n % 10));
                        BuildTrackRows(*object);
                    }
                    else
                        chars[f + 1] = static_cast<char>('0' + n % 10);
                }
            }
            InvalidateTextLayout(*object, false);
            RecordTextChange(*object, false);
        }
    });
}

void CRichTextEditor::ShowTrackTip()
{
    CatchAll(EError::ShowTrackTip, [&] {
        COrvelleApp& app = GetApp();
        // Both flags are cleared before the dialog runs, so the tip is not asked for again while
        // it is open.
        app.m_bShowTrackTip = false;
        m_bTrackTipPending = false;
        // The dialog takes its text, buttons and title from these shared fields, so they have to
        // be set before DoModal.
        app.m_strMessageText = kTrackTipText;
        app.m_nMessageKind = kMessageApplication;
        app.m_strMessageButtons = "OK`";
        app.m_bMessageOfferDontShow = true;
        app.m_strMessageTitle = kTipTitle;
        const int result = CMessageDlg().DoModal();
        // Put back because the next message uses the same fields.
        app.m_strMessageTitle.clear();
        app.m_bMessageOfferDontShow = false;
        // The release of the key that led here may have gone to the dialog. Without this,
        // PreTranslateKey could go on swallowing keys while it waits for one.
        m_bKeyReady = true;
        // The result adds kDontShowAgain to the number of the button when the box is ticked. The
        // choice is saved, whereas the flag above holds for the running program.
        if (result == 1 + CMessageDlg::kDontShowAgain)
            m_view.SaveSetting(SettingType::Number, Setting::TrackTipOff, "1");
    });
}
