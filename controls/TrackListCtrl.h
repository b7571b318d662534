#pragma once

#include <wx/listctrl.h>

#include <array>
#include <string>
#include <vector>

class wxTextCtrl;

/// The editable table of a data disc's MP3 files: number, whether the tag text or the file name is used, playing time
/// and the name that goes on the label. Names are edited in place; a block of rows, chosen by dragging over the numbers
/// or times, moves up and down.
class CTrackListCtrl : public wxListView
{
public:
    enum EColumn
    {
        kNoColumn = 0,
        kNumberColumn,
        kUseTagColumn,
        kTimeColumn,
        kNameColumn,
        /// From here on the cells are not shown: the grid keeps them itself, as the list draws a sliver of a column
        /// of no width.
        kShownColumnCount,
        /// "2" no tag text yet, "1" the tag text is the name, "0" the file name is.
        kTagStateColumn = kShownColumnCount,
        /// The name that is not used.
        kOtherNameColumn,
        kColumnCount
    };

    explicit CTrackListCtrl(wxWindow* parent);

    /// A row for each file, named by its file name.
    void Setup(const std::vector<std::string>& names);
    /// Moves the block of selected rows, or else the row being edited, by one row.
    void MoveRow(bool up);
    /// Orders the rows by name, ignoring case, and numbers them again.
    void SortByName();

    /// The tag text of a row arrived; with `useTag` it becomes the name.
    void SetTagText(int row, const std::string& tag, bool useTag);
    void SetTime(int row, const std::string& time);
    /// Sizes the columns to what they show, once every row is filled.
    void FitColumns();

    /// Clicks are ignored until the scan has filled the table.
    void SetScanRunning(bool running) { m_bScanRunning = running; }

    std::string GetCell(int row, int column) const;
    int GetCurrentRow() const { return m_nCurRow; }
    int GetCurrentColumn() const { return m_nCurColumn; }
    int GetSelectionFirst() const { return m_nSelectFirst; }
    int GetSelectionLast() const { return m_nSelectLast; }
    wxTextCtrl& GetEdit() const { return *m_pEdit; }
    /// The rectangle of a cell in the grid's client area.
    wxRect GetCellRect(int row, int column) const;
    void HideEdit();

private:
    void SetCell(int row, int column, const std::string& text);
    void SetTagState(int row, int state);
    int GetTagState(int row) const;
    wxWindow* GetRowsWindow() const;
    /// The width that the names have when they fill the row.
    int GetNameRoom() const;
    /// Row and column under a point of the grid's client area; -1 for none.
    std::pair<int, int> CellAt(wxPoint point) const;
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnScroll(wxEvent& event);
    void OnEditKey(wxKeyEvent& event);
    void OnEditText();
    /// Edits the name of the row that many rows further down, staying within the table.
    void MoveEdit(int step);
    void StartEdit(long from = 0, long to = -1);
    void ScrollIntoView(int row);
    void PaintBlock();
    void SwapNames(int row);

    wxTextCtrl* m_pEdit = nullptr;
    int m_nCurRow = -1;
    int m_nCurColumn = -1;
    int m_nSelectFirst = -1;
    int m_nSelectLast = -1;
    bool m_bSelecting = false;
    bool m_bScanRunning = true;
    /// Per row, the cells from kShownColumnCount on.
    using HiddenCells = std::array<std::string, kColumnCount - kShownColumnCount>;
    std::vector<HiddenCells> m_arrHidden;
};
