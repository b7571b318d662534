#pragma once

#include "res/CommandIds.h"

#include <wx/frame.h>

#include <functional>
#include <map>
#include <memory>

class COrvelleDoc;
class COrvelleView;

/// The main window. It is made hidden; the view shows it once the splash window has gone.
class CMainFrame : public wxFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

    /// Builds the menus and the bars. False when that failed.
    bool OnCreate();
    /// Where the window lies while it is not maximised.
    static wxRect GetRestoredRect();

    COrvelleView& GetActiveView() const { return *m_pView; }
    COrvelleDoc& GetActiveDocument() const { return *m_pDocument; }

    /// Says what a command does. A command without a handler is disabled.
    void AddCommand(ECommandId id, std::function<void()> handler);
    /// Runs a command as its menu item would. False when it is disabled.
    bool ExecuteCommand(ECommandId id);

    void LoadBarLayout();
    void UpdateMainToolbarButtons();
    void UpdateRecentFileMenu();
    void CheckSnapToGrid(bool on);
    void CheckShowGrid(bool on);

    int m_nCdDriveCount = 0;
    // Set by the view when it selects an object.
    bool m_bCanCenterVert = false;
    bool m_bCanCenterHorz = false;
    bool m_bCanCutObject = false;
    bool m_bCanCopyObject = false;
    bool m_bNewOpenEnabled = true;
    /// The disc that new text or CD data belongs to on a label for two discs.
    int m_nTargetDisc = 1;

private:
    void OnClose(wxCloseEvent& event);

    std::map<ECommandId, std::function<void()>> m_commands;
    COrvelleView* m_pView = nullptr;
    std::unique_ptr<COrvelleDoc> m_pDocument;
};
