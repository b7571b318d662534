#pragma once

#include "frame/BarState.h"

#include <wx/aui/framemanager.h>

#include <set>

/// A bar with this caption is not hidden by a click on its close area.
inline constexpr char kUnclosableCaption[] = "View";

/// Docks and floats the main window's bars around the view and paints the tile between them. A bar is known by its
/// window id.
class CDockManager : public wxAuiManager
{
public:
    CDockManager(wxFrame& frame, wxWindow& view);

    /// The pane gives the bar's default place.
    void AddBar(wxWindow& bar, const wxAuiPaneInfo& pane);
    void DestroyBar(wxWindow& bar);
    bool IsBarShown(wxWindow& bar) { return GetPane(&bar).IsShown(); }
    void ShowBar(wxWindow& bar, bool show);
    /// Makes room for a toolbar that has changed its own size.
    void FitToolbar(wxWindow& bar);

    std::vector<CBarState> GetBarStates();
    /// Whether that bar exists and may dock on that side.
    bool Accepts(const CBarState& state);
    /// Every state must be an accepted one; bars without a state go to their default places. Floating bars stay hidden
    /// until the main window is on the screen.
    void SetBarStates(const std::vector<CBarState>& states);

private:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& place) override;
    wxAuiPaneInfo& GetBarPane(int id);
    void ApplyBarState(const CBarState& state);
    void ShowHeldBackBars();
    void PaintDockArea(wxAuiManagerEvent& event);

    // Toolbars that do not fit (DockManager.cpp)
    /// A docked toolbar that has to share its row with others and gets less than its size moves to a row of its own
    /// behind them: a restored layout or a smaller window must not hide buttons past the window's edge.
    void KeepToolbarsWhole();
    bool IsAloneInItsRow(const wxAuiPaneInfo& pane) const;
    int GetLastRow(const wxAuiPaneInfo& pane) const;
    bool m_bFittingToolbars = false;

    std::vector<CBarState> m_arrDefaults;
    /// Set by the first painting. Show returns before the window appears, and a bar that appears sooner ends up behind
    /// it.
    bool m_bOnScreen = false;
    std::set<int> m_heldBack;
};
