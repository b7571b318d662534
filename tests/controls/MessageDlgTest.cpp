/*
 * Runs message dialogs whose content is passed through fields of the application object: a request
 * fills the fields, and the next dialog constructed reads them. A script then clicks or types
 * while the dialog runs, and the dialog's result tells which button was chosen and whether the box
 * was ticked. Other tests look at the dialog's layout and its parent window, and the last one at
 * the line wrapping of text.
 */
#include "controls/MessageDlg.h"

#include "controls/WrapText.h"
#include "platform/Screen.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>

namespace
{
constexpr char kDontShow[] = "Do not show this message again.";
// A backtick ends each caption, the last one included.
constexpr char kThreeButtons[] = "Yes`No`Cancel`";

void Request(const wxString& buttons, bool offerDontShow = false, const wxString& text = "Save changes?")
{
    COrvelleApp& app = GetApp();
    app.m_strMessageText = text;
    app.m_nMessageKind = kMessageWarning;
    app.m_strMessageButtons = buttons;
    app.m_bMessageOfferDontShow = offerDontShow;
    // The title outlives the dialog that showed it, so it is cleared here to keep one test's title
    // out of the next.
    app.m_strMessageTitle.clear();
}

wxWindow* Find(const wxWindow& dialog, const wxString& label)
{
    // Searches below the dialog alone and gives null when no window has the label, which some
    // tests use to show that something is absent.
    return wxWindow::FindWindowByLabel(label, &dialog);
}
} // namespace

TEST(MessageDlg, AClickGivesTheButtonsNumberPlusThreeWithTheBoxTicked)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {"OK`", "OK", 1}, {"Retry`Cancel`", "Cancel", 2}, {kThreeButtons, "No", 2}, {kThreeButtons, "Cancel", 3}};
    for (const auto& [buttons, caption, number] : cases)
        for (const bool tick : {false, true})
        {
            Request(buttons, true);
            CMessageDlg dialog;
            const int result = RunDialog(dialog, [&, caption = caption](CUser& user) {
                if (tick)
                    user.ClickOn(*Find(dialog, kDontShow));
                user.ClickOn(*Find(dialog, caption));
            });
            // There are at most three buttons, so 1 to 3 mean unticked and 4 to 6 ticked: Cancel
            // as the third button gives 3, or 6 with the tick.
            EXPECT_EQ(result, tick ? number + 3 : number) << buttons << ' ' << caption;
        }
}

TEST(MessageDlg, IsAnsweredFromTheKeyboard)
{
    const auto answer = [](const char* buttons, bool offer, std::initializer_list<int> keys) {
        Request(buttons, offer);
        CMessageDlg dialog;
        return RunDialog(dialog, [&](CUser& user) { user.Press(keys); });
    };
    EXPECT_EQ(answer(kThreeButtons, false, {WXK_RETURN}), 1);
    EXPECT_EQ(answer(kThreeButtons, false, {WXK_TAB, WXK_RETURN}), 2);
    EXPECT_EQ(answer(kThreeButtons, false, {WXK_TAB, WXK_TAB, WXK_SPACE}), 3);
    EXPECT_EQ(answer(kThreeButtons, false, {WXK_ESCAPE}), 3);
    // Esc gives 3 for three buttons and 2 otherwise, even with a single button, so the caller can
    // tell it from OK.
    EXPECT_EQ(answer("OK`", false, {WXK_ESCAPE}), 2);
    // Enter on the check box presses the default button; Esc takes no notice of the box.
    EXPECT_EQ(answer("Yes`No`", true, {WXK_TAB, WXK_TAB, WXK_SPACE, WXK_RETURN}), 4);
    EXPECT_EQ(answer("Yes`No`", true, {WXK_TAB, WXK_TAB, WXK_SPACE, WXK_ESCAPE}), 2);
}

TEST(MessageDlg, TheCloseBoxCancelsAQuestionOfThreeButtons)
{
    Request(kThreeButtons);
    CMessageDlg dialog;
    EXPECT_EQ(RunDialog(dialog, [&](CUser&) { dialog.Close(); }), 3);
}

TEST(MessageDlg, UsesUpTheTextAndTheOfferButNotTheTitle)
{
    Request("OK`", true, "R&B_1");
    GetApp().m_strMessageTitle = " Kestrow Orvelle Tip:";
    const CMessageDlg tip;
    EXPECT_TRUE(Find(tip, kDontShow));
    // wxWidgets takes a single ampersand in a label as the mark of a shortcut key, so the dialog
    // has to double it to show one.
    EXPECT_TRUE(Find(tip, "R&&B_1"));

    const CMessageDlg next;
    EXPECT_FALSE(Find(next, kDontShow));
    EXPECT_EQ(next.GetText(), "");
    EXPECT_EQ(next.GetTitle(), " Kestrow Orvelle Tip:");

    Request("OK`");
    EXPECT_EQ(CMessageDlg().GetTitle(), " Kestrow Orvelle");
}

TEST(MessageDlg, KeepsItsButtonsOnTheScreenAndClearOfAHugeText)
{
    wxString manyLines;
    for (int i = 0; i < 500; ++i)
        manyLines << "Picture " << i << "\r\n";
    // The first text has no blank to break at and tests the width, the second has 500 lines and
    // tests the height.
    for (const wxString& text : {wxString('w', 1000), manyLines})
    {
        Request("OK`", false, text);
        CMessageDlg dialog;
        const int result = RunDialog(dialog, [&](CUser& user) {
            const wxWindow* button = Find(dialog, "OK");
            EXPECT_TRUE(GetWorkArea().Contains(dialog.GetScreenRect()));
            for (const wxWindow* child : dialog.GetChildren())
            {
                EXPECT_TRUE(dialog.GetClientRect().Contains(child->GetRect()));
                // The button's rectangle meets itself, so the comparison demands an overlap for
                // the button and forbids it for the dialog's other children.
                EXPECT_EQ(child->GetRect().Intersects(button->GetRect()), child == button);
            }
            user.Press({WXK_RETURN});
        });
        EXPECT_EQ(result, 1);
    }
}

TEST(MessageDlg, AtStartUpSendsTheSplashAwayAndDoesNotBelongToTheHiddenWindow)
{
    CAppFixture app;
    // With an hour to go, the splash cannot run out during the test, so its end must come from the
    // message.
    GetApp().m_splashTime = std::chrono::hours(1);
    ASSERT_TRUE(GetApp().InitInstance());
    ASSERT_TRUE(GetApp().IsSplashVisible());
    // The main window is passed as parent but not shown yet, and the dialog does without one.
    EXPECT_EQ(CMessageDlg(&app.Frame()).GetParent(), nullptr);

    // Must exist before the message is shown, as it records the text.
    CDialogScript script;
    GetApp().ShowMessage("Early", kMessageError);
    EXPECT_THAT(script.m_arrMessages, testing::ElementsAre("Early"));
    EXPECT_FALSE(GetApp().IsSplashVisible());

    ASSERT_TRUE(PumpUntil([&] { return app.Frame().IsShown(); }));
    EXPECT_EQ(CMessageDlg().GetParent(), &app.Frame());
}

TEST(MessageDlg, BelongsToTheDialogThatIsRunning)
{
    Request("OK`");
    CMessageDlg first;
    RunDialog(first, [&](CUser&) {
        EXPECT_EQ(CMessageDlg().GetParent(), &first);
        // Ends the outer dialog, without which RunDialog would not return.
        first.Close();
    });
}

TEST(WrapText, BreaksAtBlanksElseWithinWords)
{
    // A memory DC needs a bitmap selected into it before it can measure; its size does not matter
    // here.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFontInfo(12).FaceName("Liberation Mono"));
    // In a fixed-width font this is room for five letters with three pixels to spare, not enough
    // for a sixth. The long word in the third case thus breaks after bcdef and ghijk, and does not
    // start on the line of the "a".
    const int fiveLetters = dc.GetTextExtent("12345").x + 3;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab cd ef gh", "ab cd\nef gh"},
        {"a bcdefghijklm", "a\nbcdef\nghijk\nlm"},
        {"a\\\n\nb", "a\\\n\nb"},
    };
    for (const auto& [text, wrapped] : cases)
        EXPECT_EQ(WrapText(dc, text, fiveLetters).utf8_string(), wrapped);
    // Even without any width one letter goes on each line, so wrapping always gets ahead.
    EXPECT_EQ(WrapText(dc, "ab", 0), "a\nb");
}
