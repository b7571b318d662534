#include "dialogs/AboutDlg.h"

#include "platform/Shell.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>

TEST(AboutDlg, TheLinkOpensTheMakersSiteAndLeavesTheBoxOpen)
{
    std::vector<std::string> opened;
    const LinkOpener previous = SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    CAboutDlg dialog;
    const int result = RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(*wxWindow::FindWindowByLabel(kMakerWebAddress, &dialog));
        user.Press({WXK_ESCAPE});
    });
    SetLinkOpener(previous);
    EXPECT_EQ(result, CAboutDlg::kResultCancel);
    EXPECT_THAT(opened, testing::ElementsAre("https://www.kestrow.example/"));
}
