/*
 * Runs the about box as a modal dialog with a simulated user and checks its link, its message on
 * failure and its fonts. The link tests install their own link opener, so no browser starts; it
 * records or refuses the call, and its return value decides whether a message follows.
 */
#include "dialogs/AboutDlg.h"

#include "app/OrvelleApp.h"
#include "controls/MessageDlg.h"
#include "platform/ScopedValue.h"
#include "platform/Shell.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/modalhook.h>

TEST(AboutDlg, TheLinkOpensTheMakersSiteAndLeavesTheBoxOpen)
{
    std::vector<std::string> opened;
    // The opener is shared by the whole program and this one refers to a local variable, so the
    // previous one must be put back before the test ends.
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

TEST(AboutDlg, SaysSoWhenNoBrowserCanShowTheLink)
{

    int tries = 0;
    const LinkOpener previous = SetLinkOpener([&](const std::string&) {
        ++tries;
        return false;
    });
    const CMessageAnswers messages;
    CAboutDlg dialog;
    const int result = RunDialog(dialog, [&](CUser& user) {
        user.ClickOn(*wxWindow::FindWindowByLabel(kMakerWebAddress, &dialog));
        // Escape must wait for the message, or it could close the box before the failed link is
        // reported.
        PumpUntil([&] { return !messages.m_arrMessages.empty(); });
        user.Press({WXK_ESCAPE});
    });
    SetLinkOpener(previous);
    EXPECT_EQ(result, CAboutDlg::kResultCancel);
    EXPECT_EQ(tries, 1);
    EXPECT_THAT(messages.m_arrMessages,
                testing::ElementsAre(testing::HasSubstr("No web browser could be started to show "
                                                        "https://www.kestrow.example/.")));
}

TEST(AboutDlg, NamesTheProgramInTheUnscaledFontOnAnyScreen)
{
    COrvelleApp& app = GetApp();
    const CScopedValue<wxFont> scaled(
        app.m_fontUIScaled,
        app.m_fontUI.Scaled(static_cast<float>(COrvelleApp::GetScaledUIFontHeight(120)) / COrvelleApp::kUIFontHeight));
    // With equal fonts the checks below would pass whichever one the labels used.
    ASSERT_NE(app.m_fontUIScaled, app.m_fontUI);

    const CAboutDlg dialog;
    for (const char* text : {"by Kestrow", "Kestrow Orvelle " ORVELLE_VERSION})
    {
        const wxWindow* label = wxWindow::FindWindowByLabel(text, &dialog);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->GetFont(), app.m_fontUI) << text;
        // A label narrower than its text would cut it off.
        EXPECT_GE(label->GetSize().x, label->GetTextExtent(text).x) << text;
    }
    EXPECT_EQ(dialog.GetFont(), app.m_fontUIScaled);
}
