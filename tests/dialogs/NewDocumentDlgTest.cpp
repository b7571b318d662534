#include "dialogs/NewDocumentDlg.h"

#include "platform/Folders.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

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
    EXPECT_EQ(answer({WXK_RETURN}), 11);
    EXPECT_EQ(answer({WXK_DOWN, WXK_TAB, WXK_SPACE, WXK_RETURN}), 20);
    EXPECT_EQ(answer({WXK_DOWN, WXK_ESCAPE}), -1);
}

TEST_F(NewDocumentDlg, ADoubleClickChoosesAnItem)
{
    CNewDocumentDlg dialog(Frame());
    const int result = RunDialog(dialog, [&](CUser& user) {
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
    EXPECT_FALSE(std::filesystem::exists(GetProgramFolder() / "Default2.orv"));
    EXPECT_TRUE(std::filesystem::exists(GetProgramFolder() / "Default2_dvd.orv"));
}
