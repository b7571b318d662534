/*
 * Finds the child window in which the toolkit's list draws its rows and takes over its painting
 * while the list is disabled: the background tile first, then whatever PaintDisabled adds. While
 * the list is enabled the paint event is passed on and the rows appear as usual.
 */
#include "controls/TiledListCtrl.h"

#include "app/OrvelleApp.h"
#include "platform/CatchAll.h"
#include "platform/WxConversions.h"

#include <wx/dcclient.h>

wxWindow* GetListRowsWindow(const wxListView& list)
{
    // The class of that window is not published; only its address is.
    const void* rows = list.m_mainWin;
    for (wxWindow* child : list.GetChildren())
        if (static_cast<const void*>(child) == rows)
            return child;
    return nullptr;
}

CTiledListCtrl::CTiledListCtrl(wxWindow* parent, long style)
    : wxListView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxLC_NO_HEADER)
{
    m_pRows = GetListRowsWindow(*this);
    m_pRows->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        if (IsEnabled())
            return event.Skip();
        CatchAll(EError::TiledListPaint, [&] {
            wxPaintDC paint(m_pRows);
            CDC dc(paint);
            // The tile runs on from the dialog's, which then seems to show through.
            const wxWindow* top = wxGetTopLevelParent(m_pRows);
            // With the rows' window at (20, 50) in the top-level window, the tile is given the
            // offset (-20, -50).
            const CPoint origin = top ? FromWx(top->ScreenToClient(m_pRows->GetScreenPosition())) : CPoint{};
            TileBitmap(dc, FromWx(wxRect(m_pRows->GetClientSize())), -origin);
            PaintDisabled(paint);
        });
    });
}

bool CTiledListCtrl::Enable(bool enable)
{
    const bool changed = wxListView::Enable(enable);
    m_pRows->Refresh();
    return changed;
}
