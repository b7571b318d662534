/*
 * Shows a table whose names are edited through one text control laid over the current row, and
 * whose rows move as a block or get sorted. Setup comes first, as it makes the columns, the rows
 * and the hidden cells that the other methods index. GetCell and SetCell hide that some cells live
 * in the list and others in m_arrHidden. Mouse presses and drags set the current cell and the
 * block, which MoveRow then works on. Typed text goes into the list at once, so the text control
 * can be hidden at any moment without losing it.
 */
#include "controls/TrackListCtrl.h"

#include "app/OrvelleApp.h"
#include "controls/TiledListCtrl.h"
#include "platform/CatchAll.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"

#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr int kEditId = 1035;
constexpr int kStateImageSize = 13;
constexpr int kTimeColumnExtra = 7;
constexpr int kNameColumnRoom = 16;
constexpr int kEditAbove = 2;
constexpr int kEditBelow = 3;
constexpr int kNoTagState = 2;
/// What the list adds to the widest text when it fits a column to its contents.
constexpr int kAutoSizeMargin = 10;

/// What moves with a row: all but its number.
constexpr int kFirstMovingColumn = CTrackListCtrl::kTimeColumn;

// Only a to z change; accented letters of the ANSI text keep their bytes and so sort after the
// plain letters.
std::string UpperCased(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
} // namespace

CTrackListCtrl::CTrackListCtrl(wxWindow* parent)
    : wxListView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN)
{
    m_pEdit = new wxTextCtrl(this, kEditId, {}, wxDefaultPosition, wxDefaultSize,
                             wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER | wxBORDER_SIMPLE);
    m_pEdit->Hide();
    m_pEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnEditText(); });
    m_pEdit->Bind(wxEVT_KEY_DOWN, &CTrackListCtrl::OnEditKey, this);
    m_pEdit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { MoveEdit(1); });
    // The columns keep the widths the table gives them: the header neither resizes nor sorts.
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, [](wxListEvent& event) { event.Veto(); });

    if (wxWindow* rows = GetRowsWindow())
    {
        rows->Bind(wxEVT_LEFT_DOWN, &CTrackListCtrl::OnLButtonDown, this);
        // The second press of a double click comes as an event of its own; without this, quick
        // clicks on a check box would be lost.
        rows->Bind(wxEVT_LEFT_DCLICK, &CTrackListCtrl::OnLButtonDown, this);
        rows->Bind(wxEVT_MOTION, &CTrackListCtrl::OnMouseMove, this);
        rows->Bind(wxEVT_LEFT_UP, &CTrackListCtrl::OnLButtonUp, this);
        rows->Bind(wxEVT_MOUSEWHEEL, &CTrackListCtrl::OnScroll, this);
        for (const wxEventType type :
             {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
              wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM})
            rows->Bind(type, &CTrackListCtrl::OnScroll, this);
    }
}

wxWindow* CTrackListCtrl::GetRowsWindow() const
{
    return GetListRowsWindow(*this);
}

void CTrackListCtrl::Setup(const std::vector<std::string>& names)
{
    CatchAll(EError::TrackListSetup, [&] {
        auto* images = new wxImageList(kStateImageSize, kStateImageSize, true, 3);
        // The order matters: SetTagState uses the state as the image index, so 0 shows the
        // unchecked box, 1 the checked one and 2 the disabled one.
        for (const int id : {IDB_CHECK_UNCHECKED, IDB_CHECK_CHECKED, IDB_CHECK_DISABLED})
        {
            wxImage image = LoadImageResource(id);
            // A blank image takes the place of one that fails to load, so that the indexes of
            // those after it still hold.
            if (!image.IsOk())
                image = wxImage(kStateImageSize, kStateImageSize);
            image.SetMaskColour(RedOf(kMaskColor), GreenOf(kMaskColor), BlueOf(kMaskColor));
            images->Add(wxBitmap(image));
        }
        // The list owns the images from here on and deletes them.
        AssignImageList(images, wxIMAGE_LIST_SMALL);

        const wxFont& font = GetApp().m_fontUI;
        if (font.IsOk())
        {
            SetFont(font);
            m_pEdit->SetFont(font);
        }
        m_pEdit->SetMargins(4, 0);

        ClearAll();
        // This must precede the filling of the rows, as SetCell drops a hidden cell whose row is
        // not in the vector yet.
        m_arrHidden.assign(names.size(), {});
        const struct
        {
            const char* header;
            wxListColumnFormat format;
        } columns[kShownColumnCount] = {{"", wxLIST_FORMAT_LEFT},
                                        {"", wxLIST_FORMAT_CENTRE},
                                        {"Use Tag", wxLIST_FORMAT_LEFT},
                                        {"Time", wxLIST_FORMAT_CENTRE},
                                        {"Track Name", wxLIST_FORMAT_LEFT}};
        // All columns start without width; kNoColumn stays that way, and the others are sized
        // below once the rows have texts to measure.
        for (int c = 0; c < kShownColumnCount; ++c)
            InsertColumn(c, columns[c].header, columns[c].format, 0);

        for (std::size_t i = 0; i < names.size(); ++i)
        {
            const long row = InsertItem(static_cast<long>(i), wxString(), -1);
            SetCell(row, kNumberColumn, std::to_string(i + 1));
            SetCell(row, kNameColumn, names[i]);
            SetItemData(row, static_cast<long>(i));
            SetTagState(row, kNoTagState);
        }

        SetColumnWidth(kNumberColumn, wxLIST_AUTOSIZE);
        SetColumnWidth(kUseTagColumn, wxLIST_AUTOSIZE_USEHEADER);
        SetColumnWidth(kTimeColumn, wxLIST_AUTOSIZE_USEHEADER);
        SetColumnWidth(kTimeColumn, GetColumnWidth(kTimeColumn) + kTimeColumnExtra);
        SetColumnWidth(kNameColumn, std::max(GetNameRoom(), 40));
        Refresh();
    });
}

// The name column gets the widest of four measures, the names out of use among them, so that a
// click on a check box does not bring up a text that is cut short. With names of 180, an unused
// name of 210 + 10, a header of 90 and room for 200, it becomes 220 wide. The time column is sized
// first because GetNameRoom subtracts its width.
void CTrackListCtrl::FitColumns()
{
    SetColumnWidth(kTimeColumn, wxLIST_AUTOSIZE_USEHEADER);
    SetColumnWidth(kTimeColumn, GetColumnWidth(kTimeColumn) + kTimeColumnExtra);
    SetColumnWidth(kNameColumn, wxLIST_AUTOSIZE);
    const int nameWidth = GetColumnWidth(kNameColumn);
    int otherWidth = 0;
    for (const HiddenCells& hidden : m_arrHidden)
        if (const std::string& other = hidden[kOtherNameColumn - kShownColumnCount]; !other.empty())
            otherWidth = std::max(otherWidth, GetTextExtent(AnsiToWx(other)).x + kAutoSizeMargin);
    // Short names would leave the header cut short and the rest of the row to the hidden columns.
    SetColumnWidth(kNameColumn, wxLIST_AUTOSIZE_USEHEADER);
    const int headerWidth = GetColumnWidth(kNameColumn);
    SetColumnWidth(kNameColumn, std::max({nameWidth, otherWidth, headerWidth, GetNameRoom()}));
}

// A client width of 400 with columns of 30, 60 and 50 leaves 400 - 140 - 16 = 244. In a narrow
// window the result can be negative, so the callers take it only as one operand of a maximum.
int CTrackListCtrl::GetNameRoom() const
{
    const int used = GetColumnWidth(kNumberColumn) + GetColumnWidth(kUseTagColumn) + GetColumnWidth(kTimeColumn);
    return GetClientSize().x - used - kNameColumnRoom;
}

std::string CTrackListCtrl::GetCell(int row, int column) const
{
    if (column < kShownColumnCount)
        return WxToAnsi(GetItemText(row, column));
    return row >= 0 && row < std::ssize(m_arrHidden) && column < kColumnCount
               ? m_arrHidden[row][column - kShownColumnCount]
               : std::string();
}

void CTrackListCtrl::SetCell(int row, int column, const std::string& text)
{
    if (column < kShownColumnCount)
        SetItem(row, column, AnsiToWx(text));
    else if (row >= 0 && row < std::ssize(m_arrHidden) && column < kColumnCount)
        m_arrHidden[row][column - kShownColumnCount] = text;
}

// The clamping keeps the result a valid image index, whatever the cell holds.
int CTrackListCtrl::GetTagState(int row) const
{
    return std::clamp(ParseInt(GetCell(row, kTagStateColumn)), 0, kNoTagState);
}

void CTrackListCtrl::SetTagState(int row, int state)
{
    SetCell(row, kTagStateColumn, std::to_string(state));
    SetItemColumnImage(row, kUseTagColumn, state);
}

// The text not in use goes to the hidden cell: the file name when the tag is used, else the tag.
// This relies on the name cell still holding the file name. Either way the row leaves kNoTagState
// and its check box starts to react; an empty tag leaves the row as it was.
void CTrackListCtrl::SetTagText(int row, const std::string& tag, bool useTag)
{
    if (row < 0 || row >= GetItemCount() || tag.empty())
        return;
    if (useTag)
    {
        SetCell(row, kOtherNameColumn, GetCell(row, kNameColumn));
        SetCell(row, kNameColumn, tag);
        SetTagState(row, 1);
    }
    else
    {
        SetCell(row, kOtherNameColumn, tag);
        SetTagState(row, 0);
    }
}

void CTrackListCtrl::SetTime(int row, const std::string& time)
{
    if (row >= 0 && row < GetItemCount())
        SetCell(row, kTimeColumn, time);
}

wxRect CTrackListCtrl::GetCellRect(int row, int column) const
{
    wxRect rect;
    if (row >= 0 && row < GetItemCount() && column >= 0 && column < kShownColumnCount)
        GetSubItemRect(row, column, rect);
    return rect;
}

// The search starts at the first visible row and stops at one that begins below the point. With
// the top row 0 at y 24 and rows 20 high, y 50 is past row 0 (24 to 43) and falls in row 1 (44 to
// 63). A point beside the columns still gives its row, with column -1.
std::pair<int, int> CTrackListCtrl::CellAt(wxPoint point) const
{
    for (long row = std::max(GetTopItem(), 0L); row < GetItemCount(); ++row)
    {
        // The column without width serves here only for the top and height of its row.
        const wxRect line = GetCellRect(static_cast<int>(row), kNoColumn);
        if (line.y > point.y)
            break;
        if (point.y >= line.y + line.height)
            continue;
        for (int column = kNumberColumn; column < kShownColumnCount; ++column)
        {
            const wxRect cell = GetCellRect(static_cast<int>(row), column);
            if (cell.width > 0 && point.x >= cell.x && point.x < cell.x + cell.width)
                return {static_cast<int>(row), column};
        }
        return {static_cast<int>(row), -1};
    }
    return {-1, -1};
}

// The event is not skipped, so the list's own handling of the press, with its selection, does not
// take place.
void CTrackListCtrl::OnLButtonDown(wxMouseEvent& event)
{
    CatchAll(EError::TrackListClick, [&] {
        if (m_bScanRunning)
            return;
        SetFocus();
        const wxWindow& rows = *static_cast<wxWindow*>(event.GetEventObject());
        // The position is relative to the rows' window, while the cell rectangles are relative to
        // the whole list with its header, hence the way through screen coordinates.
        const auto [row, column] = CellAt(ScreenToClient(rows.ClientToScreen(event.GetPosition())));
        if (row < 0)
            return;
        m_nCurRow = row;
        m_nCurColumn = column;
        switch (column)
        {
        case kNumberColumn:
        case kTimeColumn:
            // The capture brings the release of the button here even when the drag ends outside
            // the window.
            if (wxWindow* window = GetRowsWindow())
                window->CaptureMouse();
            HideEdit();
            m_nSelectFirst = m_nSelectLast = row;
            m_bSelecting = true;
            PaintBlock();
            break;
        case kUseTagColumn:
            HideEdit();
            if (GetTagState(row) != kNoTagState)
            {
                // The names and the state change together, as the state tells which name is shown:
                // state 1 with "Song" shown and "01.mp3" hidden becomes state 0 with "01.mp3"
                // shown.
                SwapNames(row);
                SetTagState(row, GetTagState(row) == 0 ? 1 : 0);
                Refresh();
            }
            break;
        case kNameColumn:
            // Editing a name gives up the block, so that MoveRow then moves the edited row.
            if (m_nSelectFirst >= 0)
            {
                m_nSelectFirst = m_nSelectLast = -1;
                PaintBlock();
            }
            StartEdit();
            break;
        default:
            HideEdit();
            break;
        }
    });
}

void CTrackListCtrl::SwapNames(int row)
{
    const std::string name = GetCell(row, kNameColumn);
    SetCell(row, kNameColumn, GetCell(row, kOtherNameColumn));
    SetCell(row, kOtherNameColumn, name);
}

// m_nSelectFirst stays where the drag began and only m_nSelectLast follows the mouse. A drag from
// row 5 up to row 2 thus holds 5 and 2 until OnLButtonUp swaps them. Outside the rows the block
// keeps its last extent.
void CTrackListCtrl::OnMouseMove(wxMouseEvent& event)
{
    CatchAll(EError::TrackListMouseMove, [&] {
        if (!m_bSelecting || !event.LeftIsDown())
            return;
        const wxWindow& rows = *static_cast<wxWindow*>(event.GetEventObject());
        const int row = CellAt(ScreenToClient(rows.ClientToScreen(event.GetPosition()))).first;
        if (row >= 0 && row != m_nSelectLast)
        {
            m_nSelectLast = row;
            PaintBlock();
        }
    });
}

void CTrackListCtrl::OnLButtonUp(wxMouseEvent&)
{
    // The capture is given back before the early return, so it does not outlast the button even
    // when no block was being chosen.
    if (wxWindow* rows = GetRowsWindow(); rows && rows->HasCapture())
        rows->ReleaseMouse();
    if (!m_bSelecting)
        return;
    m_bSelecting = false;
    if (m_nSelectFirst > m_nSelectLast)
        std::swap(m_nSelectFirst, m_nSelectLast);
}

// The block is shown by the colours of its rows instead of the list's selection, which is cleared
// as it would add a highlight of its own. Without a block both ends are -1, and every row gets the
// normal colours.
void CTrackListCtrl::PaintBlock()
{
    CatchAll(EError::TrackListOverPaint, [&] {
        const int first = std::min(m_nSelectFirst, m_nSelectLast);
        const int last = std::max(m_nSelectFirst, m_nSelectLast);
        for (int row = 0; row < GetItemCount(); ++row)
        {
            const bool inBlock = first >= 0 && row >= first && row <= last;
            SetItemBackgroundColour(
                row, wxSystemSettings::GetColour(inBlock ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW));
            SetItemTextColour(
                row, wxSystemSettings::GetColour(inBlock ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
            if (IsSelected(row))
                Select(row, false);
        }
    });
}

void CTrackListCtrl::OnScroll(wxEvent& event)
{
    CatchAll(EError::TrackListScroll, [&] {
        event.Skip();
        if (!m_pEdit->IsShown())
            return;
        long from = 0;
        long to = 0;
        m_pEdit->GetSelection(&from, &to);
        HideEdit();
        // The rows have not moved yet while this event is handled, so the text control is laid
        // over its cell again only afterwards, with its selection restored.
        CallAfter([this, from, to] { StartEdit(from, to); });
    });
}

void CTrackListCtrl::HideEdit()
{
    if (m_pEdit->IsShown())
        m_pEdit->Hide();
}

// The default range of 0 to -1 selects the whole name, so that typing replaces it.
void CTrackListCtrl::StartEdit(long from, long to)
{
    CatchAll(EError::TrackListEdit, [&] {
        if (m_nCurRow < 0 || m_nCurRow >= GetItemCount())
            return;
        m_nCurColumn = kNameColumn;
        wxRect cell = GetCellRect(m_nCurRow, kNameColumn);
        // A row scrolled out of sight has nothing to edit over.
        if (m_nCurRow < GetTopItem() || cell.y + cell.height > GetClientSize().y)
        {
            HideEdit();
            return;
        }
        // The text control needs more height than the cell: one at y 100, 18 high, gives a control
        // at 98 that is 23 high.
        cell.y -= kEditAbove;
        cell.height += kEditAbove + kEditBelow;
        cell.x = std::max(cell.x, 0);
        cell.width = GetClientSize().x - cell.x;
        // ChangeValue sends no wxEVT_TEXT, so OnEditText runs for the user's changes and not for
        // this one.
        m_pEdit->ChangeValue(GetItemText(m_nCurRow, kNameColumn));
        m_pEdit->SetSize(cell);
        m_pEdit->Show();
        m_pEdit->Raise();
        m_pEdit->SetFocus();
        m_pEdit->SetSelection(from, to);
    });
}

void CTrackListCtrl::OnEditText()
{
    CatchAll(EError::TrackListEditUpdate, [&] {
        if (m_nCurRow >= 0 && m_nCurRow < GetItemCount())
            SetItem(m_nCurRow, kNameColumn, m_pEdit->GetValue());
    });
}

void CTrackListCtrl::OnEditKey(wxKeyEvent& event)
{
    CatchAll(EError::TrackListKey, [&] {
        int step = 0;
        switch (event.GetKeyCode())
        {
        case WXK_UP:
            step = -1;
            break;
        case WXK_DOWN:
        case WXK_TAB:
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            step = 1;
            break;
        default:
            event.Skip();
            return;
        }
        MoveEdit(step);
    });
}

// Scrolling comes before StartEdit, which would hide the text control over a row that is not fully
// in view. At the ends the row stays: in a table of 10, row 9 plus 1 is clamped to 9 again.
void CTrackListCtrl::MoveEdit(int step)
{
    if (GetItemCount() == 0)
        return;
    m_nCurRow = std::clamp(m_nCurRow + step, 0, GetItemCount() - 1);
    ScrollIntoView(m_nCurRow);
    StartEdit();
}

void CTrackListCtrl::ScrollIntoView(int row)
{
    CatchAll(EError::TrackListScrollIntoView, [&] {
        const wxRect cell = GetCellRect(row, kNoColumn);
        if (row < GetTopItem() || cell.y + cell.height + kEditBelow > GetClientSize().y)
        {
            // The rows are about to move under the text control, which would then cover the wrong
            // one.
            HideEdit();
            EnsureVisible(row);
        }
    });
}

// The row next to the block changes sides with it. Moving rows 3 to 5 up saves row 2, copies 3 to
// 2, 4 to 3 and 5 to 4, and writes the saved row to 5. The numbers stay in place, so they keep
// counting from the top.
void CTrackListCtrl::MoveRow(bool up)
{
    CatchAll(EError::TrackListMoveRow, [&] {
        // A highlighted block moves whichever cell was clicked last; without one, only the name being edited does.
        if (m_nSelectFirst < 0)
        {
            if (m_nCurRow < 0 || m_nCurColumn != kNameColumn)
                return;
            m_nSelectFirst = m_nSelectLast = m_nCurRow;
        }
        HideEdit();
        const int first = std::min(m_nSelectFirst, m_nSelectLast);
        const int last = std::max(m_nSelectFirst, m_nSelectLast);
        const int other = up ? first - 1 : last + 1;
        if (other < 0 || other >= GetItemCount())
            return;

        Freeze();
        std::vector<std::string> saved;
        for (int c = kFirstMovingColumn; c < kColumnCount; ++c)
            saved.push_back(GetCell(other, c));
        const auto copyRow = [&](int from, int to) {
            for (int c = kFirstMovingColumn; c < kColumnCount; ++c)
                SetCell(to, c, GetCell(from, c));
            // The check box is an image and not a text, so it has to be set from the state just
            // copied.
            SetItemColumnImage(to, kUseTagColumn, GetTagState(to));
        };
        // The copying starts at the end that faces the saved row; the other way round, a row would
        // be overwritten before it was copied.
        if (up)
            for (int row = first; row <= last; ++row)
                copyRow(row, row - 1);
        else
            for (int row = last; row >= first; --row)
                copyRow(row, row + 1);
        const int target = up ? last : first;
        for (int c = kFirstMovingColumn; c < kColumnCount; ++c)
            SetCell(target, c, saved[c - kFirstMovingColumn]);
        SetItemColumnImage(target, kUseTagColumn, GetTagState(target));

        // When rows 3 to 5 move up, a current row of 4 becomes 3, and a current row of 2 becomes
        // 5.
        const int shift = up ? -1 : 1;
        m_nSelectFirst = first + shift;
        m_nSelectLast = last + shift;
        // The current row goes with its texts, so it stays a row of the table.
        if (m_nCurRow >= first && m_nCurRow <= last)
            m_nCurRow += shift;
        else if (m_nCurRow == other)
            m_nCurRow = target;
        PaintBlock();
        Thaw();
        ScrollIntoView(up ? m_nSelectFirst : m_nSelectLast);
        Refresh();
    });
}

// The current cell is forgotten, as its index would name another file after sorting. Names that
// differ only in the case of plain letters keep their order, because the sort is stable.
void CTrackListCtrl::SortByName()
{
    HideEdit();
    m_nCurRow = m_nCurColumn = -1;
    std::vector<std::vector<std::string>> rows(GetItemCount());
    for (int row = 0; row < GetItemCount(); ++row)
        for (int c = kFirstMovingColumn; c < kColumnCount; ++c)
            rows[row].push_back(GetCell(row, c));
    // The saved rows begin with the time, so the name is at index 4 - 3 = 1.
    constexpr int kName = kNameColumn - kFirstMovingColumn;
    std::ranges::stable_sort(rows,
                             [](const auto& a, const auto& b) { return UpperCased(a[kName]) < UpperCased(b[kName]); });

    Freeze();
    for (int row = 0; row < GetItemCount(); ++row)
    {
        for (int c = kFirstMovingColumn; c < kColumnCount; ++c)
            SetCell(row, c, rows[row][c - kFirstMovingColumn]);
        SetItemColumnImage(row, kUseTagColumn, GetTagState(row));
        SetCell(row, kNumberColumn, std::to_string(row + 1));
        SetItemData(row, row);
    }
    Thaw();
    Refresh();
}
