/*
 * Drives CAlignWizardDlg with simulated clicks and keys and checks that lengths typed as text are
 * parsed, limited and stored as whole thousandths of an inch. RunDialog shows the wizard and runs
 * a test's lambda against it; the edits and choices are found by position among the wizard's
 * children. Once the wizard has closed, the tests look at the view's m_arrTemplates and, for some
 * saves, at what ReadCatalogue returns. Tests that type a length set the view's units before they
 * build the wizard.
 */
#include "dialogs/AlignWizardDlg.h"

#include "app/PaperUnits.h"
#include "app/TemplateFile.h"
#include "canvas/OrvelleView.h"
#include "controls/UpDownButton.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "tests/dialogs/PaperDialogTools.h"
#include "tests/support/AppFixture.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace
{
// Positions of the text edits in the list FindChildren returns, so the order here has to follow
// the order of the wizard's children. The arrow buttons are indexed with one less, as the name
// comes first and has none.
enum EEdit
{
    kName,
    kLeft1,
    kTop1,
    kLeft2,
    kTop2,
    kOuter,
    kInner,
};

class AlignWizardDlg : public testing::Test, protected CAppFixture
{
protected:
    AlignWizardDlg() { Start(); }

    /// Replaces an edit's text as the user would and leaves the edit with Tab or commits it with Enter.
    static void Type(CUser& user, wxTextCtrl& edit, const char* text, int key = WXK_TAB)
    {
        // Focus may arrive only after events have run, and keys sent before that would land in
        // another control.
        edit.SetFocus();
        PumpUntil([&] { return edit.HasFocus(); });
        edit.SelectAll();
        user.Text(text);
        user.Press({key});
        // Tab is done once the focus has left the edit. With Enter the focus may stay, so the
        // condition holds at once and the Yield below handles whatever is still queued.
        PumpUntil([&] { return key != WXK_TAB || !edit.HasFocus(); });
        wxTheApp->Yield(true);
    }

    static bool IsMetric(const char* units) { return std::string_view(units) == kMillimetres; }
};
} // namespace

TEST_F(AlignWizardDlg, EditingTheLabelsDiscPaperSavesItAndLaysTheLabelOutAgain)
{
    View().m_strUnits = "Inches";
    CAlignWizardDlg wizard(View().m_nDiscTemplate, false, true);
    std::vector<std::string> shown;
    const int result = RunDialog(wizard, [&](CUser& user) {
        auto edits = FindChildren<wxTextCtrl>(wizard);
        EXPECT_EQ(edits[kOuter]->GetValue(), "4.625 ''");
        Type(user, *edits[kOuter], "1.5");
        // The hole shrank with the disc.
        shown.push_back(edits[kOuter]->GetValue().utf8_string());
        shown.push_back(edits[kInner]->GetValue().utf8_string());
        // Input out of range is limited, not refused: -0.5 becomes 0.000, and the huge number
        // further down becomes 7.000, which with the 1.500 disc ends at 8.5 inches. Text without a
        // number gives 0.688, the top that is saved as m_first.y.
        Type(user, *edits[kLeft1], "-0.5");
        shown.push_back(edits[kLeft1]->GetValue().utf8_string());
        Type(user, *edits[kTop1], "junk");
        shown.push_back(edits[kTop1]->GetValue().utf8_string());
        Type(user, *edits[kLeft2], "99999999999999999999");
        shown.push_back(edits[kLeft2]->GetValue().utf8_string());
        user.Press({WXK_RETURN});
        EXPECT_TRUE(wizard.IsModal());
        user.ClickOn(*wxWindow::FindWindowByLabel("Save", &wizard));
    });
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"1.500 ''", "1.000 ''", "0.000 ''", "0.688 ''", "7.000 ''"}));

    const CLabelDim& saved = *View().m_arrTemplates[View().m_nDiscTemplate];
    // Lengths are held in thousandths of an inch, in the order left, top, outer and inner
    // diameter: 1.500 '' is 1500. The second disc gets 1500 and 1000 too, though only one pair of
    // edits holds the diameters.
    EXPECT_EQ(saved.m_first, (CLabelDim::Place{0, 688, 1500, 1000}));
    EXPECT_EQ(saved.m_second, (CLabelDim::Place{7000, 5688, 1500, 1000}));
    const CTemplateFile file = ReadCatalogue();
    EXPECT_EQ(file.templates.at(0)->m_first, saved.m_first);
    EXPECT_EQ(file.templates.at(0)->m_second, saved.m_second);
    EXPECT_EQ(View().FindObject("Disc 1")->Width(), 1500);
    EXPECT_EQ(View().FindObject("Disc 1")->Left(), 0);
}

TEST_F(AlignWizardDlg, SaveKeepsEveryValueTypedWhenTheEditsNeverLostTheFocus)
{
    View().m_strUnits = "Inches";
    CAlignWizardDlg wizard(View().m_nDiscTemplate, false, true);
    RunDialog(wizard, [&](CUser& user) {
        auto edits = FindChildren<wxTextCtrl>(wizard);
        // As typed where no window manager hands the keyboard around: no edit hears that it was left.
        edits[kTop1]->ChangeValue("1.25");
        edits[kLeft1]->ChangeValue("2");
        user.ClickOn(*wxWindow::FindWindowByLabel("Save", &wizard));
    });
    const CLabelDim& saved = *View().m_arrTemplates[View().m_nDiscTemplate];
    EXPECT_EQ(saved.m_first.x, 2000);
    EXPECT_EQ(saved.m_first.y, 1250);
    EXPECT_EQ(ReadCatalogue().templates.at(0)->m_first, saved.m_first);
}

TEST_F(AlignWizardDlg, AnUntouchedPaperComesBackExactlyInMillimetres)
{
    View().m_strUnits = "Millimeters";
    View().m_arrTemplates[0]->m_first.x = 1000;
    const CLabelDim before = *View().m_arrTemplates[0];
    CAlignWizardDlg wizard(0, false, true);
    RunDialog(wizard, [&](CUser& user) {
        auto edits = FindChildren<wxTextCtrl>(wizard);
        EXPECT_EQ(edits[kLeft1]->GetValue(), "25.4 mm");
        // Moving through the edits makes each one lose the focus without a change. If the shown
        // text were read back, rounding would creep in: 4625 is 117.475 mm, and a rounded 117.5 mm
        // would return as 4626.
        for (int edit = kLeft1; edit <= kInner; ++edit)
        {
            edits[edit]->SetFocus();
            wxTheApp->Yield(true);
        }
        user.ClickOn(*wxWindow::FindWindowByLabel("Save", &wizard));
    });
    const CLabelDim& after = *View().m_arrTemplates[0];
    EXPECT_EQ(after.m_first, before.m_first);
    EXPECT_EQ(after.m_second, before.m_second);
}

TEST_F(AlignWizardDlg, SaveWantsAUniqueNameAndANewPaperSurvivesARestart)
{
    CMessageAnswers answers;
    const std::size_t count = View().m_arrTemplates.size();
    const CLabelDim jewel = View().GetCaseTemplate();
    int result = 0;
    {
        // The inner block destroys the wizard before Stop is called below.
        CAlignWizardDlg wizard(View().m_nCaseTemplate, true, true);
        result = RunDialog(wizard, [&](CUser& user) {
            auto edits = FindChildren<wxTextCtrl>(wizard);
            EXPECT_EQ(edits[kName]->GetValue(), "Custom Jewel Case 1");
            wxWindow& save = *wxWindow::FindWindowByLabel("Save", &wizard);
            Type(user, *edits[kName], " ");
            user.ClickOn(save);
            PumpUntil([&] { return answers.m_arrMessages.size() == 1; });
            // This name belongs to a disc paper, yet it is refused for a case, so names are unique
            // across both kinds.
            Type(user, *edits[kName], "(CD/DVD Disc Label - Generic)");
            user.ClickOn(save);
            PumpUntil([&] { return answers.m_arrMessages.size() == 2; });
            EXPECT_TRUE(wizard.IsModal());
            Type(user, *edits[kName], "My Case");
            user.ClickOn(save);
        });
    }
    EXPECT_EQ(result, CSkinDialog::kResultOK);
    ASSERT_EQ(View().m_arrTemplates.size(), count + 1);
    EXPECT_EQ(View().m_arrTemplates.back()->m_strName, "My Case");
    EXPECT_EQ(View().GetCaseTemplate().m_strName, jewel.m_strName);
    EXPECT_EQ(ReadCatalogue().templates.back()->m_strName, "My Case");

    Stop();
    Start();
    EXPECT_EQ(View().m_arrTemplates.back()->m_strName, "My Case");
}

TEST_F(AlignWizardDlg, OnePageOrTwoAndTheSheetButtonChooseWhatIsEdited)
{
    CAlignWizardDlg wizard(View().m_nCaseTemplate, false, false);
    RunDialog(wizard, [&](CUser& user) {
        auto edits = FindChildren<wxTextCtrl>(wizard);
        auto choices = FindChildren<wxChoice>(wizard);
        // Started on the back cover's sheet: only its values show.
        EXPECT_FALSE(wizard.IsFirstPage());
        EXPECT_FALSE(edits[kLeft1]->IsShown());
        EXPECT_TRUE(edits[kLeft2]->IsShown());
        EXPECT_FALSE(edits[kOuter]->IsShown());

        // Item 0 puts both covers on the first page, so m_nBackPage is 2, and the wizard leaves
        // the back sheet to show the left edits of both. Item 1 further down splits them again and
        // hides the second edit.
        ChooseItem(*choices[2], wxEVT_CHOICE, 0);
        EXPECT_TRUE(wizard.IsFirstPage());
        EXPECT_EQ(wizard.GetWorkingCopy().m_nBackPage, 2);
        EXPECT_EQ(wizard.GetWorkingCopy().m_nFolded, 0);
        EXPECT_TRUE(edits[kLeft1]->IsShown());
        EXPECT_TRUE(edits[kLeft2]->IsShown());
        EXPECT_EQ(edits[kLeft1]->GetValue(), "1.870 ''");

        ChooseItem(*choices[2], wxEVT_CHOICE, 1);
        EXPECT_EQ(wizard.GetWorkingCopy().m_nBackPage, 3);
        EXPECT_EQ(wizard.GetWorkingCopy().m_nFolded, 1);
        EXPECT_FALSE(edits[kLeft2]->IsShown());
        user.Press({WXK_ESCAPE});
    });
    // Cancel leaves the catalogue as it was.
    EXPECT_EQ(View().GetCaseTemplate().m_nBackPage, 3);
}

TEST_F(AlignWizardDlg, ArrowButtonsStepTheValuesAndKeysDoNotCloseTheWizard)
{
    const auto step = [&](const char* units, int clicksUp, int clicksDown) {
        View().m_strUnits = units;
        CAlignWizardDlg wizard(0, false, true);
        std::string shown;
        RunDialog(wizard, [&](CUser& user) {
            const auto edits = FindChildren<wxTextCtrl>(wizard);
            const auto arrows = FindChildren<CUpDownButton>(wizard);
            const wxRect area = arrows[kOuter - 1]->GetScreenRect();
            for (int i = 0; i < clicksUp + clicksDown; ++i)
            {
                const bool up = i < clicksUp;
                // The upper part of the button steps up and the lower part down, so the pointer
                // goes two pixels inside the matching edge.
                user.MouseMove(wxPoint(area.x + area.width / 2, up ? area.y + 2 : area.GetBottom() - 2));
                user.MouseClick();
                wxTheApp->Yield(true);
            }
            // Waits for the text to leave its starting value, so the net number of clicks must not
            // be zero.
            PumpUntil([&] { return edits[kOuter]->GetValue() != FormatLength(4625, IsMetric(units)); });
            shown = edits[kOuter]->GetValue().utf8_string();

            // Enter in a list and the arrow keys leave everything as it is.
            FindChildren<wxChoice>(wizard)[1]->SetFocus();
            user.Press({WXK_RETURN, WXK_DOWN, WXK_UP});
            wxTheApp->Yield(true);
            EXPECT_TRUE(wizard.IsModal());
            EXPECT_EQ(wizard.GetWorkingCopy().m_sizePage1, View().m_arrTemplates[0]->m_sizePage1);
            user.Press({WXK_ESCAPE});
        });
        return shown;
    };
    // Three up and one down leave two steps of 0.010 '': 4.625 becomes 4.645. In millimetres a
    // step is 0.1, so 117.475 less 0.2 shows as 117.3.
    EXPECT_EQ(step("Inches", 3, 1), "4.645 ''");
    EXPECT_EQ(step("Millimeters", 0, 2), "117.3 mm");
    EXPECT_EQ(View().m_arrTemplates[0]->m_first.width, 4625);
}

TEST_F(AlignWizardDlg, ThePrinterPaperPutsOneDiscOnTheCarrierSheet)
{
    View().m_strUnits = "Inches";
    CAlignWizardDlg wizard(0, false, true);
    RunDialog(wizard, [&](CUser& user) {
        auto edits = FindChildren<wxTextCtrl>(wizard);
        ChooseItem(*FindChildren<wxChoice>(wizard)[1], wxEVT_CHOICE, kPaperDiscPrinter);
        EXPECT_FALSE(edits[kLeft2]->IsShown());
        // The one disc is centred across a width of 8.5 inches: (8500 - 4625) / 2 is 1937.5, shown
        // as 1.938.
        EXPECT_EQ(edits[kLeft1]->GetValue(), "1.938 ''");
        // 9 is limited to 3.875, where the right edge of the 4.625 disc meets 8.5 inches.
        Type(user, *edits[kLeft1], "9");
        EXPECT_EQ(edits[kLeft1]->GetValue(), "3.875 ''");
        user.ClickOn(*wxWindow::FindWindowByLabel("Save", &wizard));
    });
    const CLabelDim& saved = *View().m_arrTemplates[0];
    EXPECT_EQ(saved.m_sizePage1, (CSize{5500, 5500}));
    // The typed left ends up in m_arrRects[0], while m_first.x is the centred place on the 5500
    // sheet: (5500 - 4625) / 2, rounded down to 437.
    EXPECT_EQ(saved.m_first.x, 437);
    EXPECT_EQ(saved.m_arrRects[0].left, 3875);
    EXPECT_EQ(saved.m_arrRects[1].top, 5688);
}
