/*
 * Drives the application through its main window: creation and its failure, recent and dropped
 * files, questions about a changed label, and a run of dialogs. Most tests call Start, act through
 * Choose or Drop, and pump events until the document shows the result. An answer for a message box
 * has to be queued in m_dialogs before the action that asks. Tests in which a dialog must really
 * show unregister m_dialogs first.
 */
#include "tests/frame/FrameFixture.h"

#include "controls/ButtonMenu.h"
#include "dialogs/AlignWizardDlg.h"
#include "dialogs/ChangePaperDlg.h"
#include "dialogs/GridSizeDlg.h"
#include "dialogs/UnitsDlg.h"
#include "frame/PropertiesBar.h"
#include "gallery/ImageSearchDlg.h"
#include "gallery/ImagesBar.h"
#include "platform/FileDialogs.h"
#include "platform/Screen.h"
#include "platform/WxConversions.h"
#include "tests/dialogs/PaperDialogTools.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/StderrCapture.h"

#include <wx/choice.h>

using testing::ElementsAre;

namespace
{
// In these tests No gives up the changes and lets the action go on, while Cancel keeps the label
// open and still modified.
constexpr int kAnswerNo = 2;
constexpr int kAnswerCancel = 3;

class MainFrame : public CFrameFixture
{
protected:
    std::filesystem::path CopyOfOpenLabel(const std::string& name) const
    {
        // copy_file throws when the target exists, so a name can be used only once in the folder.
        std::filesystem::copy_file(Doc().GetPathName(), m_folders / name);
        return m_folders / name;
    }

    void Drop(const std::filesystem::path& path) const
    {
        // The event deletes the array in its destructor, so it has to come from new[].
        wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, new wxString[1]{PathToWx(path)});
        Frame().ProcessWindowEvent(drop);
    }
};

// Index 0 is the file opened last; older files follow with rising ids.
ECommandId RecentFile(int index)
{
    return static_cast<ECommandId>(ID_RECENT_FILE + index);
}

} // namespace

TEST_F(MainFrame, IsMadeHiddenWithTheViewAtItsFullSize)
{
    ASSERT_TRUE(GetApp().InitInstance());
    EXPECT_FALSE(Frame().IsShown());
    EXPECT_EQ(Frame().GetRect(), GetWorkArea());
    // The bars take the rest of the frame, so the view only has to fill more than three quarters
    // of the work area each way.
    EXPECT_GT(View().GetSize().x, GetWorkArea().width * 3 / 4);
    EXPECT_GT(View().GetSize().y, GetWorkArea().height * 3 / 4);
    EXPECT_GT(View().GetPosition().y, ToolBar().GetRect().GetBottom());
    EXPECT_FALSE(Frame().GetIcons().IsEmpty());
}

TEST_F(MainFrame, CreationFailsAfterAnError)
{
    // The error strikes after the menu bar has been attached, so creation stops half way. OnCreate
    // must catch it, report it once and return false.
    class CFailingFrame : public CMainFrame
    {
        void SetMenuBar(wxMenuBar* bar) override
        {
            CMainFrame::SetMenuBar(bar);
            throw std::bad_alloc();
        }
    } frame;

    const CErrorCapture errors;
    EXPECT_FALSE(frame.OnCreate());
    EXPECT_THAT(errors.m_arrReports, ElementsAre("Error 174"));
    EXPECT_EQ(frame.m_nCdDriveCount, 0);
}

TEST_F(MainFrame, ListsAndOpensTheRecentFiles)
{
    Start();
    // The names try what a menu label treats specially: an ampersand marks a mnemonic and a tab
    // starts an accelerator. The last one is too long to show whole.
    const std::vector<std::string> names = {"a.orv", "R&B_mix.orv", "x\tCtrl+Q.orv", std::string(200, 'n') + ".orv"};
    for (const std::string& name : names)
        GetApp().OpenDocumentFile(CopyOfOpenLabel(name));

    // The newest file comes first, so entry 0 is the name of 204 characters, which the menu has to
    // shorten.
    EXPECT_LT(Item(RecentFile(0)).GetItemLabelText().length(), 100u);
    // If the tab in the name reached the menu as it is, Ctrl+Q would become this item's
    // accelerator.
    EXPECT_EQ(Item(RecentFile(1)).GetAccel(), nullptr);
    EXPECT_THAT(Item(RecentFile(2)).GetItemLabelText().utf8_string(),
                testing::AllOf(testing::StartsWith("3 "), testing::EndsWith("/R&B_mix.orv")));
    // The menu ends at four files. The label that Start opened has been pushed out by the fourth
    // one.
    EXPECT_EQ(Frame().GetMenuBar()->FindItem(ToMenuId(RecentFile(4))), nullptr);

    // The list is now n..., x, R&B_mix, a, so entry 3 is a.orv. Opening it moves it to the front
    // and the others down, which makes entry 3 R&B_mix.orv for the second choice.
    Choose(RecentFile(3));
    EXPECT_EQ(Doc().GetPathName(), m_folders / names[0]);
    Choose(RecentFile(3));
    EXPECT_EQ(Doc().GetPathName(), m_folders / names[1]);
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre());
}

TEST_F(MainFrame, OpensADroppedFileAfterTheDropButNotUnderADialog)
{
    Start();
    const auto first = CopyOfOpenLabel("first.orv");
    Drop(first);
    // The drop handler only queues the opening, so nothing has changed when Drop returns.
    EXPECT_NE(Doc().GetPathName(), first);
    EXPECT_TRUE(PumpUntil([&] { return Doc().GetPathName() == first; }));

    // The dialog below has to run its own modal loop instead of getting an answer from the script.
    m_dialogs.Unregister();
    wxDialog dialog(&Frame(), wxID_ANY, {});
    Drop(CopyOfOpenLabel("second.orv"));
    // Queued after the drop, so that whatever the drop has queued on the frame runs first, while
    // the dialog is still modal.
    Frame().CallAfter([&] { dialog.EndModal(wxID_OK); });
    dialog.ShowModal();
    m_dialogs.Register();
    EXPECT_EQ(Doc().GetPathName(), first);
}

TEST_F(MainFrame, ARecentFileOrADroppedFileFirstAsksAboutAChangedLabel)
{
    Start();
    const std::filesystem::path firstLabel = Doc().GetPathName();
    const std::string question = "Save changes to " + Doc().GetTitle() + "?";
    const auto dropped = CopyOfOpenLabel("dropped.orv");
    Doc().SetModifiedFlag(true);

    m_dialogs.Answer(kAnswerCancel);
    Drop(dropped);
    EXPECT_TRUE(PumpUntil([&] { return m_dialogs.m_arrMessages.size() == 1; }));
    m_dialogs.Answer(kAnswerCancel);
    // The dropped file was not opened, so entry 0 is still the open label itself. Choosing it asks
    // all the same.
    Choose(RecentFile(0));
    EXPECT_EQ(Doc().GetPathName(), firstLabel);
    EXPECT_TRUE(Doc().IsModified());

    m_dialogs.Answer(kAnswerNo);
    Drop(dropped);
    EXPECT_TRUE(PumpUntil([&] { return Doc().GetPathName() == dropped; }));
    EXPECT_FALSE(Doc().IsModified());

    Doc().SetModifiedFlag(true);
    m_dialogs.Answer(kAnswerNo);
    // Opening the dropped file has moved the first label from entry 0 to entry 1.
    Choose(RecentFile(1));
    EXPECT_EQ(Doc().GetPathName(), firstLabel);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_THAT(m_dialogs.m_arrMessages, ElementsAre(question, question, question, "Save changes to dropped.orv?"));
}

TEST_F(MainFrame, TheUnitsChosenShowAtOnceInThePropertiesBar)
{
    Start();
    const CButtonMenu& margin = *Frame().m_wndPropertiesBar->m_pMargin;
    ASSERT_EQ(margin.GetCurrentText(), "0.05'' Text Margin");
    m_dialogs.Unregister();
    CMessageAnswers answers;
    bool chosen = false;
    answers.m_onOther = [&](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<CUnitsDlg*>(&dialog), nullptr);
        // Queued because the dialog is not up yet at this point; the call runs once the dialog's
        // own loop handles events.
        wxTheApp->CallAfter([&dialog, &chosen] {
            ASSERT_TRUE(WaitUntilUsable(dialog));
            ChooseItem(*FindChildren<wxChoice>(dialog).at(0), wxEVT_CHOICE, 1);
            CUser().ClickOn(*wxWindow::FindWindowByLabel("OK", &dialog));
            // A failed ASSERT_TRUE leaves only this lambda, so the flag tells the test that the
            // click was reached.
            chosen = true;
        });
        // With wxID_NONE the dialog goes on to show, rather than ending at once with a given
        // result.
        return static_cast<int>(wxID_NONE);
    };
    Choose(ID_UNITS);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(View().m_strUnits, "Millimeters");
    // 0.05 inch is 0.05 * 25.4 = 1.27 mm, shown with one decimal. The test calls nothing on the
    // bar after the dialog, so the command itself must have refreshed it.
    EXPECT_EQ(margin.GetCurrentText(), "1.3 mm Text Margin");
}

TEST_F(MainFrame, ALongRunOfDialogsEndsWithTheDefaultLabelAndNoToolkitWarning)
{
    Start();
    const std::filesystem::path defaultLabel = Doc().GetPathName();
    const std::filesystem::path saved = m_folders / "saved.orv";
    // Save As gets this path without a chooser on the screen. The function refers to a local
    // variable, so it is taken out again at the end of the test.
    SetFileChooser([&](const CFileRequest&) { return saved; });
    m_dialogs.Unregister();
    CStderrCapture output;
    {
        // The dialogs show on the screen, and each is worked once it is usable.
        std::vector<std::string> worked;
        // Lives only in this block, so it is gone before m_dialogs registers again.
        CMessageAnswers answers;
        const auto work = [&](wxDialog& dialog, const char* name, auto actions) {
            // The name and the actions are copied because work has returned by the time this call
            // runs.
            wxTheApp->CallAfter([&dialog, name, actions, &worked] {
                ASSERT_TRUE(WaitUntilUsable(dialog));
                CUser user;
                actions(user);
                // Added only after the actions have ended, so the wizard's Save, worked from
                // inside the paper dialog, is listed before that dialog.
                worked.emplace_back(name);
            });
            return static_cast<int>(wxID_NONE);
        };
        const auto clickOn = [](wxDialog& dialog, const char* caption) {
            return [&dialog, caption](CUser& user) { user.ClickOn(*wxWindow::FindWindowByLabel(caption, &dialog)); };
        };
        answers.m_onOther = [&](wxDialog& dialog) {
            if (auto* paper = dynamic_cast<CChangePaperDlg*>(&dialog))
                return work(dialog, "Change Label Paper", [paper, &worked](CUser& user) {
                    // The disc paper's wizard, whose Save refills the lists.
                    user.ClickOn(*wxWindow::FindWindowByLabel("Edit Dimensions", paper));
                    // The wizard must have been worked and be off the screen. Without the first
                    // condition the wait could end before the wizard has opened, and OK would be
                    // clicked too early.
                    ASSERT_TRUE(PumpUntil([&] {
                        return !worked.empty() && std::ranges::none_of(wxTopLevelWindows, [](wxWindow* window) {
                            return dynamic_cast<CAlignWizardDlg*>(window) && window->IsShown();
                        });
                    }));
                    user.ClickOn(*wxWindow::FindWindowByLabel("OK", paper));
                });
            if (dynamic_cast<CAlignWizardDlg*>(&dialog))
                return work(dialog, "Save", clickOn(dialog, "Save"));
            if (dynamic_cast<CUnitsDlg*>(&dialog))
                return work(dialog, "Units", [&dialog](CUser& user) {
                    auto& units = *FindChildren<wxChoice>(dialog).at(0);
                    // Swaps entries 0 and 1, whichever is set now, so that the dialog makes a real
                    // change.
                    ChooseItem(units, wxEVT_CHOICE, 1 - units.GetSelection());
                    user.ClickOn(*wxWindow::FindWindowByLabel("OK", &dialog));
                });
            if (dynamic_cast<CGridSizeDlg*>(&dialog))
                return work(dialog, "Grid Size", clickOn(dialog, "OK"));
            // The unknown dialog is cancelled as well, so the run fails with a message instead of
            // waiting in a modal loop.
            ADD_FAILURE() << "an unexpected dialog";
            return static_cast<int>(CSkinDialog::kResultCancel);
        };

        Choose(ID_CHANGE_LABEL_PAPER);
        Choose(ID_UNITS);
        Choose(ID_GRID_SIZE);
        Choose(ID_FILE_SAVE_AS);
        ASSERT_EQ(Doc().GetPathName(), saved);

        CImagesBar& images = *Frame().m_wndImagesBar;
        // The chooser is not modal: the call returns, and the test has to pump events itself.
        images.OnImageSearch();
        ASSERT_TRUE(PumpUntil([&] { return images.GetSearchDialog() && images.GetSearchDialog()->IsShownOnScreen(); }));
        ASSERT_TRUE(WaitUntilUsable(*images.GetSearchDialog()));
        // While a search of the default folder runs, the button stops it instead.
        bool clicked = false;
        // The pointer is fetched anew on each turn because it becomes null once the chooser has
        // closed, which ends the wait. The flag keeps a second click from hitting a window that is
        // closing.
        ASSERT_TRUE(PumpUntil([&] {
            CImageSearchDlg* chooser = images.GetSearchDialog();
            if (chooser && !clicked && chooser->GetCloseButton().GetLabel() == "Close")
            {
                m_user.ClickOn(chooser->GetCloseButton());
                clicked = true;
            }
            return !chooser;
        }));

        const auto& recent = GetApp().m_recentFiles.GetPaths();
        // The place of the default label depends on the files opened since, so it is looked up
        // rather than counted.
        const auto found = std::ranges::find(recent, defaultLabel);
        ASSERT_NE(found, recent.end());
        Choose(RecentFile(static_cast<int>(found - recent.begin())));
        EXPECT_EQ(Doc().GetTitle(), "Untitled.orv");
        // The condition never holds, so this just runs events for 300 ms and lets late dialogs or
        // warnings appear.
        PumpUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_THAT(worked, ElementsAre("Save", "Change Label Paper", "Units", "Grid Size"));
        EXPECT_THAT(answers.m_arrMessages, ElementsAre());
    }
    SetFileChooser({});
    m_dialogs.Register();
    EXPECT_EQ(output.Finish(), "");
}

TEST_F(MainFrame, AsksAboutAChangedLabelBeforeItCloses)
{
    Start();
    Doc().SetModifiedFlag(true);

    m_dialogs.Answer(kAnswerCancel);
    wxCloseEvent sessionEnd(wxEVT_QUERY_END_SESSION);
    GetApp().ProcessEvent(sessionEnd);
    // Cancel must reach the system as a veto, or the session would go on ending.
    EXPECT_TRUE(sessionEnd.GetVeto());

    m_dialogs.Answer(kAnswerCancel);
    Choose(ID_EXIT);
    EXPECT_TRUE(Frame().IsShown());

    m_dialogs.Answer(kAnswerNo);
    Choose(ID_EXIT);
    // The frame goes away later, from the event loop, and must not be used after this wait.
    EXPECT_TRUE(PumpUntil([] { return !GetApp().GetMainFrame(); }));
    EXPECT_THAT(m_dialogs.m_arrMessages, testing::SizeIs(3));
}
