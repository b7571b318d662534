#pragma once

#include <wx/listctrl.h>

class wxDC;

/// The child window in which the toolkit's list draws its rows; null when it has none.
wxWindow* GetListRowsWindow(const wxListView& list);

/// A list without a header that shows only the windows' background tile while it is disabled, as if it were not
/// there.
class CTiledListCtrl : public wxListView
{
public:
    CTiledListCtrl(wxWindow* parent, long style = wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);

    bool Enable(bool enable = true) override;

    /// The window that shows the rows.
    wxWindow& GetRowsWindow() const { return *m_pRows; }

protected:
    /// Paints the rows' window while the list is disabled, after the tile.
    virtual void PaintDisabled(wxDC&) {}

private:
    wxWindow* m_pRows = nullptr;
};
