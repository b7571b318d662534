/*
 * Opens the Change Label Paper dialog through its command and checks which papers, indices and
 * label objects the view holds once it has closed. RunCommand queues the user's actions and then
 * issues the command, which does not return while the dialog is open, so the actions run inside
 * the dialog's modal loop. AddDiscPaper extends the view's four papers in memory, which gives an
 * added paper index 4. The last test draws both kinds of preview on off-screen canvases and
 * compares pixels with the computed plans.
 */
#include "dialogs/ChangePaperDlg.h"

#include "app/PaperPreview.h"
#include "app/TemplateFile.h"
#include "dialogs/AlignPreview.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "res/CommandIds.h"
#include "tests/dialogs/PaperDialogTools.h"
#include "tests/support/AppFixture.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

namespace
{
class ChangePaperDlg : public testing::Test, protected CAppFixture
{
protected:
    ChangePaperDlg() { Start(); }

    /// Runs Layout > Change Label Paper and works its dialog.
    void RunCommand(const std::function<void(CChangePaperDlg&, CUser&)>& actions)
    {
        bool acted = false;
        Frame().CallAfter([&] {
            CChangePaperDlg* dialog = nullptr;
            PumpUntil([&] {
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* found = dynamic_cast<CChangePaperDlg*>(window); found && found->IsModal())
                        dialog = found;
                return dialog != nullptr;
            });
            // ASSERT leaves only this lambda; acted then stays false and the check at the end of
            // RunCommand fails too.
            ASSERT_TRUE(dialog && WaitUntilUsable(*dialog));
            CUser user;
            actions(*dialog, user);
            acted = true;
            // If the actions left the dialog open, it is closed here, as ExecuteCommand would
            // otherwise go on blocking.
            if (!PumpUntil([&] { return !dialog->IsModal(); }))
                dialog->EndModal(wxID_NONE);
        });
        EXPECT_TRUE(Frame().ExecuteCommand(ID_CHANGE_LABEL_PAPER));
        EXPECT_TRUE(acted);
    }

    void AddDiscPaper(const char* name, int left)
    {
        auto& paper = *View().m_arrTemplates.emplace_back(std::make_unique<CLabelDim>(*View().m_arrTemplates[0]));
        paper.m_strName = name;
        paper.m_first.x = left;
        paper.m_second.x = left;
    }
};
} // namespace

TEST_F(ChangePaperDlg, DeletingTheLabelsPaperRenumbersAndAppliesItsReplacementEvenOnCancel)
{
    AddDiscPaper("Zed Disc", 1000);
    View().SaveSetting("String", "IndexDVD", "3");
    CMessageAnswers answers;
    answers.Answer(1);
    RunCommand([&](CChangePaperDlg& dialog, CUser& user) {
        const auto lists = FindChildren<wxListBox>(dialog);
        EXPECT_EQ(lists[0]->GetString(lists[0]->GetSelection()), "(CD/DVD Disc Label - Generic)");
        user.ClickOn(*wxWindow::FindWindowByLabel("Delete", &dialog));
        PumpUntil([&] { return View().m_arrTemplates.size() == 4; });
        EXPECT_EQ(lists[0]->GetCount(), 1u);
        EXPECT_EQ(lists[0]->GetString(lists[0]->GetSelection()), "Zed Disc");
        // Escape does not undo the deletion: the label's paper is gone, so its replacement has to
        // be applied whichever way the dialog closes.
        user.Press({WXK_ESCAPE});
    });
    EXPECT_EQ(
        answers.m_arrMessages,
        (std::vector<std::string>{"Are you sure you want to delete the ''(CD/DVD Disc Label - Generic)'' template?"}));
    // Deleting index 0 moves the later papers down by one: Zed Disc goes from 4 to 3, and the
    // stored IndexDVD from 3 to 2. An index left alone would point at the wrong paper.
    EXPECT_EQ(View().m_nDiscTemplate, 3);
    EXPECT_EQ(View().m_nCaseTemplate, 0);
    EXPECT_EQ(View().ReadSetting("IndexDVD"), "2");
    EXPECT_EQ(View().FindObject("Disc 1")->Left(), 1000);

    const CTemplateFile file = ReadCatalogue();
    EXPECT_EQ(file.templates.size(), 4u);
    EXPECT_EQ(file.discIndex, 3);
    EXPECT_EQ(file.caseIndex, 0);
}

TEST_F(ChangePaperDlg, OKAppliesTheChosenPapersAndCancelNothing)
{
    AddDiscPaper("A Disc", 1200);
    const auto choose = [&](const char* button) {
        RunCommand([&](CChangePaperDlg& dialog, CUser& user) {
            // Sorted by name, after the bracketed built-in one.
            ChooseItem(*FindChildren<wxListBox>(dialog)[0], wxEVT_LISTBOX, 1);
            user.ClickOn(*wxWindow::FindWindowByLabel(button, &dialog));
        });
    };
    choose("Cancel");
    EXPECT_EQ(View().m_nDiscTemplate, 0);
    choose("OK");
    // The list position is 1, but the index stored is 4, the paper's place in m_arrTemplates; the
    // two orders differ.
    EXPECT_EQ(View().m_nDiscTemplate, 4);
    EXPECT_EQ(View().FindObject("Disc 1")->Left(), 1200);
    EXPECT_EQ(ReadCatalogue().discIndex, 4);
}

TEST_F(ChangePaperDlg, SwitchingToADvdPaperLoadsTheDvdLabelOnlyWhenConfirmed)
{
    const auto switchToDvd = [&](int answer) {
        CMessageAnswers answers;
        answers.Answer(answer);
        RunCommand([&](CChangePaperDlg& dialog, CUser& user) {
            const auto lists = FindChildren<wxListBox>(dialog);
            ChooseItem(*lists[1], wxEVT_LISTBOX, 1);
            user.ClickOn(*wxWindow::FindWindowByLabel("OK", &dialog));
        });
        return answers.m_arrMessages;
    };
    // Answer 2 declines: the paper changes, but the label stays a jewel case. As paper and label
    // still disagree, OK in the next run can ask again, and answer 1 loads the DVD label.
    const auto messages = switchToDvd(2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("You have switched to a DVD case template."));
    EXPECT_EQ(View().m_nCaseTemplate, 1);
    EXPECT_EQ(View().m_strCaseType, "Jewel");

    switchToDvd(1);
    EXPECT_EQ(View().m_strCaseType, "DVD");
    EXPECT_EQ(View().GetCaseTemplate().m_strName, "(DVD Case - Plain Paper)");
    EXPECT_EQ(ReadCatalogue().caseIndex, View().m_nCaseTemplate);
}

TEST_F(ChangePaperDlg, PicturesShowTheSheetAndItsDiscsOrDimensionLines)
{
    CChangePaperDlg dialog(Frame());
    const auto surface = CCanvas::Create({200, 200});
    dialog.DrawPaperPreview(*surface, *View().m_arrTemplates[0], 1);
    // Planned again with the same paper, page and canvas size, to learn where the drawing should
    // have put things.
    const CPaperPreviewPlan plan = PlanPaperPreview(*View().m_arrTemplates[0], 1, View().m_fUnitsPerPixelX,
                                                    View().m_fUnitsPerPixelY, {200, 200}, 10);
    const CRect disc = plan.ellipses.front();
    EXPECT_EQ(surface->GetPixel({plan.sheet.left + 2, plan.sheet.top + 2}), kWhite);
    // (5, 5) lies in the margin outside the sheet, so it must not be white. The top of the first
    // ellipse is on the black outline, and three pixels below it is the white inside.
    EXPECT_NE(surface->GetPixel({5, 5}), kWhite);
    EXPECT_EQ(surface->GetPixel({(disc.left + disc.right) / 2, disc.top}), kBlack);
    EXPECT_EQ(surface->GetPixel({(disc.left + disc.right) / 2, disc.top + 3}), kWhite);

    // The editor's picture: a blue line from the sheet's edge to each disc and cover.
    for (const int index : {0, 1})
    {
        const CLabelDim& paper = *View().m_arrTemplates[index];
        const auto picture = CCanvas::Create({400, 500});
        const CAlignPreviewPlan lines = PlanAlignPreview(paper, true, 10, 10, picture->GetSize());
        CAlignPreview::Draw(*picture, lines, picture->GetSize());
        const auto [from, to] = lines.dimensionLines.front();
        // The line is level, so its middle has from.y. It is at least two pixels thick, and three
        // pixels down the sheet is white again. Colours keep blue in the high byte, so 0xFF0000 is
        // blue.
        EXPECT_EQ(picture->GetPixel({(from.x + to.x) / 2, from.y}), 0xFF0000u) << index;
        EXPECT_EQ(picture->GetPixel({(from.x + to.x) / 2, from.y + 1}), 0xFF0000u) << index;
        EXPECT_EQ(picture->GetPixel({(from.x + to.x) / 2, from.y + 3}), kWhite) << index;
    }
}
