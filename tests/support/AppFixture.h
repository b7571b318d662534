#pragma once

#include "app/OrvelleApp.h"
#include "app/OrvelleDoc.h"
#include "canvas/OrvelleView.h"
#include "frame/MainFrame.h"
#include "platform/SettingsKey.h"
#include "tests/support/GuiSession.h"
#include "tests/support/TestFolders.h"

/// The whole program in temporary folders, for GUI tests and benchmarks.
class CAppFixture
{
public:
    /// Prepares the settings of a user who has run the program before. Nothing is started yet.
    CAppFixture();
    ~CAppFixture();

    /// Runs the program's start-up, with a short splash, and waits until the main window has been painted.
    void Start();
    /// Starts, then puts a label of the standard objects alone in place of the first document, without guides or grid.
    void StartWithStandardLayout();
    /// Closes the main window without any question. The folders stay for another Start.
    void Stop();

    CMainFrame& Frame() const { return *GetApp().GetMainFrame(); }
    COrvelleView& View() const { return Frame().GetActiveView(); }
    COrvelleDoc& Doc() const { return Frame().GetActiveDocument(); }
    static CSettingsKey Settings() { return CSettingsKey::Create(EHive::LocalMachine, kSettingsKeyPath).value(); }

    /// The whole page with its margin as the view paints it, however small the window, once the pictures that are
    /// decoded for it have come unless told not to wait. The page's corner is at (kPageMargin, kPageMargin).
    std::unique_ptr<CCanvas> PaintPage(bool waitForPictures = true) const;
    /// Lets the events run until the view has the pictures that it waits for. False when they never came.
    bool WaitForPictures() const;

    CTestFolders m_folders;
};
