/*
 * Checks the dialog that asks which of two discs is meant: the answer is the dialog's result, and
 * the frame's m_nTargetDisc carries the last choice from one opening to the next.
 */
#include "dialogs/DoubleCDDlg.h"

#include "frame/MainFrame.h"
#include "tests/support/AppFixture.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace
{
class DoubleCDDlg : public testing::Test, protected CAppFixture
{
protected:
    DoubleCDDlg() { Start(); }

    int Ask(const std::function<void(CUser&, CDoubleCDDlg&)>& actions)
    {
        CDoubleCDDlg dialog(Frame(), "Which disc do you want this data attached to?");
        return RunDialog(dialog, [&](CUser& user) { actions(user, dialog); });
    }
};

wxWindow& Find(const char* label, wxWindow& dialog)
{
    wxWindow* window = wxWindow::FindWindowByLabel(label, &dialog);
    EXPECT_NE(window, nullptr) << label;
    return *window;
}
} // namespace

TEST_F(DoubleCDDlg, AsksTheCallersQuestionAndPreselectsTheLastDisc)
{
    // Enter accepts the preselected disc without a click, so the result 2 has to come from this
    // field.
    Frame().m_nTargetDisc = 2;
    const int result = Ask([](CUser& user, CDoubleCDDlg& dialog) {
        EXPECT_NE(wxWindow::FindWindowByLabel("Which disc do you want this data attached to?", &dialog), nullptr);
        user.Press({WXK_RETURN});
    });
    EXPECT_EQ(result, 2);
}

TEST_F(DoubleCDDlg, AClickedDiscIsRememberedEvenWhenCancelled)
{
    Frame().m_nTargetDisc = 1;
    // The click itself stores the disc, so m_nTargetDisc is 2 although Cancel makes the result
    // kCancelled.
    EXPECT_EQ(Ask([](CUser& user, CDoubleCDDlg& dialog) {
                  user.ClickOn(Find("Disc 2", dialog));
                  user.ClickOn(Find("Cancel", dialog));
              }),
              CDoubleCDDlg::kCancelled);
    EXPECT_EQ(Frame().m_nTargetDisc, 2);

    // With disc 2 remembered, Disc 1 has to be clicked before OK returns 1.
    EXPECT_EQ(Ask([](CUser& user, CDoubleCDDlg& dialog) {
                  user.ClickOn(Find("Disc 1", dialog));
                  user.ClickOn(Find("OK", dialog));
              }),
              1);
    EXPECT_EQ(Frame().m_nTargetDisc, 1);
}
