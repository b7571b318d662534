/*
 * Checks the New Document dialog from three sides: answered by keys and mouse, replaced by
 * scripted results that File New has to act on, and shown by the program itself on a first start.
 * The result is a two-digit code: the tens give the chosen list item, counted from 1, and the
 * units are 1 when the default template is used. The first-start test hooks modal dialogs and
 * compares screen captures with a freshly drawn background tile while the main window changes its
 * size.
 */
#include "dialogs/NewDocumentDlg.h"

#include "platform/Folders.h"
#include "platform/Screen.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>

namespace
{
class NewDocumentDlg : public testing::Test, protected CAppFixture
{
protected:
    NewDocumentDlg() { Start(); }
};
} // namespace

TEST_F(NewDocumentDlg, IsAnsweredFromTheKeyboardWhileNewAndOpenAreDisabled)
{
    // The target disc is set to 2 beforehand so that its return to 1 shows that the dialog reset
    // it.
    const auto answer = [&](std::initializer_list<int> keys) {
        Frame().m_nTargetDisc = 2;
        CNewDocumentDlg dialog(Frame());
        const int result = RunDialog(dialog, [&](CUser& user) {
            EXPECT_FALSE(Frame().m_bNewOpenEnabled);
            user.Press(keys);
        });
        EXPECT_TRUE(Frame().m_bNewOpenEnabled);
        EXPECT_EQ(Frame().m_nTargetDisc, 1);
        return result;
    };
    // Enter alone accepts the first item with the template: 11. Down chooses the second item, and
    // Tab and Space untick the template box, giving 20. Escape gives -1 whatever is selected.
    EXPECT_EQ(answer({WXK_RETURN}), 11);
    EXPECT_EQ(answer({WXK_DOWN, WXK_TAB, WXK_SPACE, WXK_RETURN}), 20);
    EXPECT_EQ(answer({WXK_DOWN, WXK_ESCAPE}), -1);
}

TEST_F(NewDocumentDlg, ADoubleClickChoosesAnItem)
{
    CNewDocumentDlg dialog(Frame());
    const int result = RunDialog(dialog, [&](CUser& user) {
        // Unticking the template box first makes the units digit 0, so a double click on row 3,
        // the fourth item, ends as 40.
        user.ClickOn(*wxWindow::FindWindowByLabel("Use Default Template.", &dialog));
        const auto& list = dynamic_cast<wxListCtrl&>(*dialog.GetChildren().front());
        wxRect item;
        list.GetItemRect(3, item);
        user.MouseMove(list.ClientToScreen(item.GetTopLeft() + item.GetSize() / 2));
        user.MouseDblClick();
    });
    EXPECT_EQ(result, 40);
}

TEST_F(NewDocumentDlg, FileNewMakesTheChosenKindOfLabel)
{
    // The order matters: -1 stands for a cancelled dialog and must leave the Double DVD label that
    // the case before it made.
    const std::tuple<int, const char*, const char*> cases[] = {{20, "Double", "Jewel"},
                                                               {31, "Single", "DVD"},
                                                               {41, "Double", "DVD"},
                                                               {-1, "Double", "DVD"},
                                                               {10, "Single", "Jewel"}};
    CDialogScript script;
    for (const auto& [result, discMode, caseType] : cases)
    {
        script.Answer(result);
        Doc().OnFileNew();
        EXPECT_EQ(View().m_strDiscMode, discMode) << result;
        EXPECT_EQ(View().m_strCaseType, caseType) << result;
    }
    // The template file for two DVDs appears because 41 asked for the template; 20 chose two
    // jewel-case discs without it, so that file must not exist.
    EXPECT_FALSE(std::filesystem::exists(GetProgramFolder() / "Default2.orv"));
    EXPECT_TRUE(std::filesystem::exists(GetProgramFolder() / "Default2_dvd.orv"));
}

namespace
{
/// A single-disc jewel case from the default template.
constexpr int kJewelCaseFromTemplate = 11;

/// Lets the first start's New Document dialog show, and watches what the screen shows of it while the main window
/// takes the size that the window manager's maximising gives it.
class CMaximiseWhileShown : public wxModalDialogHook
{
public:
    explicit CMaximiseWhileShown(CAppFixture& app) : m_app(app) { Register(); }

    int Enter(wxDialog* dialog) override
    {
        // Returning wxID_NONE lets a dialog show as usual; another value would become its result
        // without showing it.
        if (!dynamic_cast<CNewDocumentDlg*>(dialog))
            return wxID_NONE;
        m_pDialog = dialog;
        // The window manager's maximising of the main window comes in right after the dialog's mapping.
        OnMapped(*dialog, [this] {
            // The exchange makes the resize happen once, even if the dialog is mapped again.
            if (!std::exchange(m_bMaximised, true))
                m_app.Frame().SetSize(GetWorkArea().GetSize());
        });
        // A handler bound later runs first, so the sample is taken before the view's own handling,
        // which Skip then lets run.
        m_app.View().Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            if (m_pDialog && m_bMaximised && m_app.Frame().GetSize() == GetWorkArea().GetSize())
                m_shown.push_back(ShowsItsTile());
        });
        // Enter runs before the modal loop, so the closing is queued to run inside it.
        dialog->CallAfter([this] {
            PumpUntil([&] { return !m_shown.empty(); });
            // After the view's own handling of the size.
            PumpUntil([] { return false; }, std::chrono::milliseconds(100));
            m_shown.push_back(ShowsItsTile());
            m_pDialog->EndModal(kJewelCaseFromTemplate);
        });
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        // The size handler stays bound to the view, so the pointer must be cleared for it to leave
        // a closed dialog alone.
        if (dialog == m_pDialog)
            m_pDialog = nullptr;
    }

    /// Whether the dialog's left margin, beside its list, shows the dialog's background.
    bool ShowsItsTile() const
    {
        // The tile pattern starts at the dialog's client origin, so a strip from (0, 0) can be
        // compared byte by byte, three bytes a pixel.
        const wxRect margin(0, 0, 6, m_pDialog->GetClientSize().y);
        const auto tile = CCanvas::Create(FromWx(margin.GetSize()));
        TileBitmap(*tile, tile->GetBounds());
        const wxImage expected = tile->ToImage();
        const wxImage screen = CaptureScreen({m_pDialog->ClientToScreen({0, 0}), margin.GetSize()});
        return std::ranges::equal(std::span(screen.GetData(), margin.width * margin.height * 3),
                                  std::span(expected.GetData(), margin.width * margin.height * 3));
    }

    CAppFixture& m_app;
    wxDialog* m_pDialog = nullptr;
    bool m_bMaximised = false;
    /// At each size of the view while the dialog was up, then once the dialog had been up a while.
    std::vector<bool> m_shown;
};

// Does not call Start itself, because the test must remove the configuration and register its hook
// first.
class FirstStart : public testing::Test, protected CAppFixture
{
};
} // namespace

TEST_F(FirstStart, TheNewDocumentDialogIsPaintedBeforeTheMaximisedWindowIsLaidOut)
{
    std::filesystem::remove_all(GetConfigFolder());
    CMaximiseWhileShown watch(*this);
    Start();
    // One sample is added at the end in any case, so a second one proves that the resize was seen.
    ASSERT_GE(watch.m_shown.size(), 2u) << "the main window never took its maximised size while the dialog was up";
    EXPECT_TRUE(watch.m_shown.back()) << "the dialog never painted";
    EXPECT_THAT(watch.m_shown, testing::Each(true));
    EXPECT_EQ(View().m_strCaseType, "Jewel");
}
