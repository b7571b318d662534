/*
 * Keeps the bars as wxAUI panes and converts between those panes and CBarState records. AddBar
 * notes each bar's default state in m_arrDefaults, which is also the list of bars that
 * GetBarStates and SetBarStates walk. Changes to a pane take effect at the next Update, after
 * which KeepToolbarsWhole gives squeezed toolbars rows of their own. Floating bars restored before
 * the first painting wait in m_heldBack until PaintDockArea has run.
 */
#include "frame/DockManager.h"

#include "frame/BarPainting.h"
#include "frame/DockArt.h"
#include "platform/ScopedValue.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"

#include <wx/aui/floatpane.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/utils.h>

// Sides are cast from wxAUI directions and passed back to them unconverted, so the values have to
// agree.
static_assert(int{CBarState::kTop} == wxAUI_DOCK_TOP && int{CBarState::kRight} == wxAUI_DOCK_RIGHT &&
              int{CBarState::kBottom} == wxAUI_DOCK_BOTTOM && int{CBarState::kLeft} == wxAUI_DOCK_LEFT);

namespace
{
/// This far inside a floating bar's corner lies its title, which the user has to be able to reach.
constexpr int kTitleInset = 10;
/// A toolbar that is dragged this close to an edge of the main window docks there.
constexpr int kDockingMargin = 8;
constexpr int kToolbarLayer = 10;

// The name is the window id in decimal, 12 becoming "12", so that GetBarPane can find a pane from
// the id alone.
wxString GetPaneName(int id)
{
    return std::to_string(id);
}

/// A dock forgets its width when its last bar leaves it, so the bar has to know.
void RememberDockedWidth(wxAuiPaneInfo& pane)
{
    // A pane that has not been laid out yet has no width, which must not overwrite the remembered
    // one.
    if (pane.IsResizable() && pane.IsDocked() && pane.IsShown() && pane.rect.width > 0)
        pane.best_size.x = pane.rect.width;
}

// Not a pure read: the present docked width goes into best_size.x first, from where dockedWidth is
// taken.
CBarState GetBarState(wxAuiPaneInfo& pane)
{
    RememberDockedWidth(pane);
    return {.id = pane.window->GetId(),
            .shown = pane.IsShown(),
            .floating = pane.IsFloating(),
            .side = static_cast<CBarState::ESide>(pane.dock_direction),
            .layer = pane.dock_layer,
            .row = pane.dock_row,
            .position = pane.dock_pos,
            .dockedWidth = pane.best_size.x,
            .floatingPosition = FromWx(pane.floating_pos),
            .floatingSize = FromWx(pane.floating_size)};
}

/// The screen that a bar was left on may be gone.
wxPoint KeepOnScreen(wxPoint position)
{
    // A bar left at (-5, 0) is tested at (5, 10) and stays if a screen is there. Otherwise it
    // moves a quarter of the way into the work area: to (480, 260) for one of 1920 by 1040 at the
    // origin.
    const bool reachable = wxDisplay::GetFromPoint(position + wxPoint(kTitleInset, kTitleInset)) != wxNOT_FOUND;
    return reachable ? position : GetWorkArea().GetPosition() + GetWorkArea().GetSize() / 4;
}

// Top and bottom win in the corners. In a client area of 800 by 600 the inner part spans 8 to 791
// and 8 to 591, so (3, 3) gives the top and (3, 300) the left. A point outside the client area
// gives no edge.
int FindEdge(const wxRect& client, wxPoint point)
{
    const wxRect inner = wxRect(client).Deflate(kDockingMargin);
    if (!client.Contains(point) || inner.Contains(point))
        return wxAUI_DOCK_NONE;
    if (point.y < inner.GetTop() || point.y > inner.GetBottom())
        return point.y < inner.GetTop() ? wxAUI_DOCK_TOP : wxAUI_DOCK_BOTTOM;
    return point.x < inner.GetLeft() ? wxAUI_DOCK_LEFT : wxAUI_DOCK_RIGHT;
}
} // namespace

CDockManager::CDockManager(wxFrame& frame, wxWindow& view) : wxAuiManager(&frame)
{
    SetArtProvider(new CDockArt);
    AddPane(&view, wxAuiPaneInfo().Name("View").CenterPane());
    Bind(wxEVT_AUI_RENDER, &CDockManager::PaintDockArea, this);
    Bind(wxEVT_AUI_PANE_CLOSE, [](wxAuiManagerEvent& event) {
        // A bar of that title holds what the user works on.
        if (event.GetPane()->caption == kUnclosableCaption)
            return event.Veto();
        // The event comes before the pane is hidden, so its docked width can still be read.
        RememberDockedWidth(*event.GetPane());
    });
    frame.Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The toolkit lays the bars out for the new size first.
        CallAfter(&CDockManager::KeepToolbarsWhole);
    });
}

void CDockManager::AddBar(wxWindow& bar, const wxAuiPaneInfo& pane)
{
    AddPane(&bar, wxAuiPaneInfo(pane).Name(GetPaneName(bar.GetId())));
    // Read back from the manager's own pane, since the one passed in has no window yet to take the
    // id from.
    m_arrDefaults.push_back(GetBarState(GetPane(&bar)));
}

void CDockManager::DestroyBar(wxWindow& bar)
{
    std::erase_if(m_arrDefaults, [&](const CBarState& state) { return state.id == bar.GetId(); });
    // The manager has to let go of the window before it is destroyed.
    DetachPane(&bar);
    bar.Destroy();
}

void CDockManager::ShowBar(wxWindow& bar, bool show)
{
    wxAuiPaneInfo& pane = GetPane(&bar);
    // Has to come before Show, because the width of a pane marked as hidden is not taken.
    RememberDockedWidth(pane);
    pane.Show(show);
    Update();
    KeepToolbarsWhole();
}

void CDockManager::FitToolbar(wxWindow& bar)
{
    wxAuiPaneInfo& pane = GetPane(&bar);
    // Dropping the old floating size keeps it from being used for the changed toolbar. A bar that
    // is floating now has a frame, which is resized directly.
    pane.BestSize(bar.GetMinSize()).FloatingSize(wxDefaultSize);
    if (pane.frame)
        pane.frame->SetClientSize(pane.best_size);
    Update();
    KeepToolbarsWhole();
}

std::vector<CBarState> CDockManager::GetBarStates()
{
    std::vector<CBarState> states;
    for (const CBarState& bar : m_arrDefaults)
    {
        states.push_back(GetBarState(GetBarPane(bar.id)));
        // A held back bar is hidden only for the moment. Reported as hidden, it would be lost from
        // a layout saved before the first painting.
        states.back().shown |= m_heldBack.contains(bar.id);
    }
    return states;
}

bool CDockManager::Accepts(const CBarState& state)
{
    // An unknown id gives a pane that is not OK, hence false. One flag answers for both sides of a
    // pair, so a bar's top and bottom flags must agree, as must its left and right ones.
    const wxAuiPaneInfo& pane = GetBarPane(state.id);
    const bool across = state.side == CBarState::kTop || state.side == CBarState::kBottom;
    return pane.IsOk() && (across ? pane.IsTopDockable() : pane.IsLeftDockable());
}

void CDockManager::SetBarStates(const std::vector<CBarState>& states)
{
    m_heldBack.clear();
    for (const CBarState& fallback : m_arrDefaults)
    {
        // Walking the defaults ignores states of unknown bars, and the first of several states
        // with the same id wins.
        const auto state = std::ranges::find(states, fallback.id, &CBarState::id);
        ApplyBarState(state != states.end() ? *state : fallback);
    }
    // Only a new dock takes its width from its bar.
    m_uiParts.Clear();
    // The parts point into the docks and so are cleared before them; Update builds both again.
    m_docks.Clear();
    Update();
    KeepToolbarsWhole();
}

// Only changes the pane; the caller runs Update once after all bars are set.
void CDockManager::ApplyBarState(const CBarState& state)
{
    wxAuiPaneInfo& pane = GetBarPane(state.id);
    pane.Direction(state.side).Layer(state.layer).Row(state.row).Position(state.position);
    pane.SetFlag(wxAuiPaneInfo::optionFloating, state.floating);
    if (state.shown && state.floating && !m_bOnScreen)
        m_heldBack.insert(state.id);
    pane.Show(state.shown && !m_heldBack.contains(state.id));
    if (state.floating)
        pane.FloatingPosition(KeepOnScreen(ToWx(state.floatingPosition)));
    // Toolbar panes are not resizable: they ignore the stored sizes and keep their best size.
    if (pane.IsResizable())
    {
        wxSize floatingSize(state.floatingSize.cx, state.floatingSize.cy);
        // The minimum comes last and so wins over the work area. With a work area of 1920 by 1040
        // and a minimum of 200 by 150, a stored 3000 by 100 becomes 1920 by 150.
        floatingSize.DecTo(GetWorkArea().GetSize());
        floatingSize.IncTo(pane.min_size);
        pane.FloatingSize(floatingSize);
        pane.best_size.x = std::max(state.dockedWidth, pane.min_size.x);
    }
}

void CDockManager::ShowHeldBackBars()
{
    // The set is emptied first, while the loop runs over what it held.
    for (const int id : std::exchange(m_heldBack, {}))
        GetBarPane(id).Show();
    Update();
}

void CDockManager::KeepToolbarsWhole()
{
    // Keeps a call that arrives during one of the updates below from starting a second loop.
    if (m_bFittingToolbars)
        return;
    const CScopedValue busy(m_bFittingToolbars, true);
    // Each round moves one bar, so there are never more rounds than bars.
    for (std::size_t round = 0; round < m_panes.GetCount(); ++round)
    {
        wxAuiPaneInfo* squeezed = nullptr;
        for (std::size_t i = 0; i < m_panes.GetCount(); ++i)
        {
            wxAuiPaneInfo& pane = m_panes.Item(i);
            if (!pane.IsToolbar() || !pane.IsShown() || !pane.IsDocked() || pane.rect.IsEmpty())
                continue;
            const bool across = pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM;
            const int wanted = across ? pane.best_size.x : pane.best_size.y;
            const int given = across ? pane.rect.width : pane.rect.height;
            // A toolbar alone in its row would gain nothing from another one and would be moved
            // again in every round. One that wants 400 pixels and gets 250 beside a neighbour is
            // moved.
            if (given < wanted && !IsAloneInItsRow(pane))
            {
                squeezed = &pane;
                break;
            }
        }
        if (!squeezed)
            return;
        squeezed->Row(GetLastRow(*squeezed) + 1).Position(0);
        // The move also frees room for the neighbours, so the next round has to measure new
        // rectangles.
        Update();
    }
}

bool CDockManager::IsAloneInItsRow(const wxAuiPaneInfo& pane) const
{
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i)
    {
        const wxAuiPaneInfo& other = m_panes.Item(i);
        // Side, layer and row number together make a row; the same number on another side is a
        // different row.
        if (&other != &pane && other.IsShown() && other.IsDocked() && other.dock_direction == pane.dock_direction &&
            other.dock_layer == pane.dock_layer && other.dock_row == pane.dock_row)
            return false;
    }
    return true;
}

int CDockManager::GetLastRow(const wxAuiPaneInfo& pane) const
{
    int last = pane.dock_row;
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i)
        if (const wxAuiPaneInfo& other = m_panes.Item(i);
            other.IsDocked() && other.dock_direction == pane.dock_direction && other.dock_layer == pane.dock_layer)
            last = std::max(last, other.dock_row);
    return last;
}

wxAuiFloatingFrame* CDockManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    // A floating frame has a manager of its own, which needs its own art and the tile painting as
    // well.
    wxAuiFloatingFrame* frame = wxAuiManager::CreateFloatingFrame(parent, pane);
    frame->GetAuiManager().SetArtProvider(new CDockArt);
    frame->GetAuiManager().Bind(wxEVT_AUI_RENDER, &CDockManager::PaintDockArea, this);
    ShareAccelerators(*m_frame, *frame);
    return frame;
}

// The toolkit starts a new dock for a toolbar only when the pointer is outside the window, where it cannot go while
// that is maximised.
bool CDockManager::ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& place)
{
    const int edge = FindEdge(m_frame->GetClientSize(), m_frame->ScreenToClient(wxGetMousePosition()));
    if (place.IsToolbar() && place.IsFloating() && edge != wxAUI_DOCK_NONE)
    {
        // Works on a copy, so that when the toolkit turns this edge down, as for a side the bar
        // may not dock on, the untouched place is tried below.
        wxAuiPaneInfo docked = place;
        docked.Dock().Direction(edge).Layer(kToolbarLayer).Row(0).Position(0);
        if (wxAuiManager::ProcessDockResult(target, docked))
            return true;
    }
    return wxAuiManager::ProcessDockResult(target, place);
}

wxAuiPaneInfo& CDockManager::GetBarPane(int id)
{
    return GetPane(GetPaneName(id));
}

void CDockManager::PaintDockArea(wxAuiManagerEvent& event)
{
    wxWindow& window = *event.GetManager()->GetManagedWindow();
    // The toolkit also draws at once after each change of the layout, which GTK 3 does not reliably show.
    if (!dynamic_cast<wxPaintDC*>(event.GetDC()))
        return window.Refresh(false);

    // True only at the first painting. The bars are shown after it, as Update should not change
    // the layout in the middle of a paint event.
    if (!std::exchange(m_bOnScreen, true) && !m_heldBack.empty())
        CallAfter(&CDockManager::ShowHeldBackBars);
    CDC dc(*event.GetDC());
    TileBar(dc, window);
    // Lets the toolkit's own handler draw the sashes, captions and borders over the tile.
    event.Skip();
}
