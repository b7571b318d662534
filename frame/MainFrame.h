#pragma once

#include "disc/CdRom.h"
#include "platform/ClipboardWatcher.h"
#include "platform/ImageList.h"
#include "res/CommandIds.h"
#include "res/ErrorNumbers.h"

#include <wx/frame.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class CColorBar;
class CDockManager;
class CImagesBar;
class CMainToolBar;
class COrvelleDoc;
class COrvelleView;
class CPropertiesBar;

/// The main window. It is made hidden; the view shows it once the splash window has gone.
class CMainFrame : public wxFrame
{
public:
    // Life cycle (MainFrame.cpp)

    CMainFrame();
    ~CMainFrame() override;

    /// Builds the menus and the bars. False when that failed.
    bool OnCreate();
    bool Show(bool show = true) override;
    /// Where the window lies while it is not maximised.
    static wxRect GetRestoredRect();

    COrvelleView& GetActiveView() const { return *m_pView; }
    COrvelleDoc& GetActiveDocument() const { return *m_pDocument; }

    // Commands (FrameCommands.cpp)

    /// Says what a command does. A command without a handler is disabled.
    void AddCommand(ECommandId id, std::function<void()> handler);
    /// Says what Edit > Insert and the Main toolbar's Insert button do with the kind of object that is chosen.
    void AddInsertCommands(std::function<void(const std::string& kind)> insertObject);
    /// Whether the selection, the undo history and the clipboard allow a command, whether or not it has a handler.
    bool IsCommandAllowed(ECommandId id) const;
    bool IsCommandEnabled(ECommandId id) const;
    /// For a page button, whether the side it shows is the one shown now, however that side came to be shown;
    /// nothing for any other command.
    std::optional<bool> IsCommandChecked(ECommandId id) const;
    /// Runs a command as its menu item would. False when it is disabled.
    bool ExecuteCommand(ECommandId id);

    // Menus (FrameMenus.cpp)

    void UpdateRecentFileMenu();
    void CheckSnapToGrid(bool on);
    void CheckShowGrid(bool on);

    // Bars (FrameBars.cpp)

    /// Puts the bars where the user left them. On a first run, or without a valid layout, it saves the default one.
    void LoadBarLayout();
    /// Whether the profile holds a layout under that name which names at least one bar, and only bars of this window.
    bool IsBarStateValid(std::string_view profileName) const;
    /// Rebuilds the Main toolbar for the label's disc mode and case type.
    void UpdateMainToolbarButtons();
    CDockManager& GetDockManager() const { return *m_pDockManager; }

    int m_nCdDriveCount = 0;
    // Set by the view when it selects an object.
    bool m_bCanCenterVert = false;
    bool m_bCanCenterHorz = false;
    bool m_bCanCutObject = false;
    bool m_bCanCopyObject = false;
    bool m_bNewOpenEnabled = true;
    /// The disc that new text or CD data belongs to on a label for two discs.
    int m_nTargetDisc = 1;
    CCdRom m_CdRom;

    // OnCreate makes the bars and fills the lists.
    CImagesBar* m_wndImagesBar = nullptr;
    CColorBar* m_wndColorBar = nullptr;
    CMainToolBar* m_wndMainToolBar = nullptr;
    CPropertiesBar* m_wndPropertiesBar = nullptr;

    CImageList m_imageListReadCd;
    CImageList m_imageListNewDocument;
    CImageList m_imageListMenuDisabled;
    CImageList m_imageListMain;
    CImageList m_imageListMainHot;
    CImageList m_imageListMainDisabled;
    CImageList m_imageListProperties;
    CImageList m_imageListPropertiesHot;

private:
    bool LoadImageLists();
    void OnClose(wxCloseEvent& event);
    void OnQueryEndSession(wxCloseEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void DestroyWindow();
    void OnDestroy();

    void RouteCommands();

    void CreateMenus();

    void CreateBars();
    void AddBarToggle(ECommandId id, wxWindow& bar, EError error);
    void SaveBarLayout();

    std::map<ECommandId, std::function<void()>> m_commands;
    CClipboardWatcher m_clipboard;
    COrvelleView* m_pView = nullptr;
    std::unique_ptr<COrvelleDoc> m_pDocument;
    std::unique_ptr<CDockManager> m_pDockManager;
};
