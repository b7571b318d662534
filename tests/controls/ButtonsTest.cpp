/*
 * Drives real button windows with simulated mouse and keyboard input and checks the events they
 * send, their state and the pixels they show on the screen. Input is handled later than it is
 * sent, so the tests pump events until a condition holds before they go on. The panel collects
 * clicks and menu commands from its children, and a click on the check button serves as a marker
 * that earlier input is through.
 */
#include "app/OrvelleApp.h"
#include "controls/ButtonMenu.h"
#include "controls/TextureButton.h"
#include "platform/Widgets.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"
#include "tests/support/Printers.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace
{
constexpr CSize kButtonSize{80, 30};
constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr COLORREF kGreen = MakeColor(0, 255, 0);
constexpr int kFirstCommand = 32960;

wxBitmap MakeIcon(COLORREF color)
{
    wxImage icon(10, 10);
    icon.SetRGB(wxRect(icon.GetSize()), RedOf(color), GreenOf(color), BlueOf(color));
    return icon;
}

/// Whether the icon of that colour comes to lie at that place in the button.
bool ShowsIcon(const wxWindow& button, COLORREF color, CPoint corner)
{
    // Polls, because painting lags behind the change. The two pixels are opposite corners of the
    // 10 by 10 icon, so an icon shifted by one pixel does not match.
    return PumpUntil([&] {
        const wxImage shown = CaptureScreen(button.GetScreenRect());
        return ColorAt(shown, corner) == color && ColorAt(shown, corner + CPoint{9, 9}) == color;
    });
}

/// A push button, a check button and a drop-down button in a row.
class Buttons : public testing::Test
{
protected:
    Buttons()
    {
        // Command events travel from a button up to its parent, so one handler here counts for all
        // the buttons, keyed by the sender.
        m_panel.Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { ++m_clicks[event.GetEventObject()]; });
        m_panel.Bind(EVT_BUTTON_MENU_COMMAND, [this](wxCommandEvent& event) { m_commands.push_back(event.GetInt()); });
        m_menu.AddItem("Upright", kFirstCommand, kAngle0Icon);
        m_menu.AddItem("Turned", kFirstCommand + 1, kAngle90Icon);
        m_frame.Show();
        // An ASSERT cannot be used in a constructor, as it returns a value-less result from the
        // function.
        EXPECT_TRUE(WaitUntilUsable(m_frame));
    }

    /// Clicks the check button, which shows that all the input before that has been handled.
    void Settle()
    {
        // Besides waiting, this toggles the check button and leaves the pointer on it, which later
        // steps of a test have to reckon with.
        const int before = m_clicks[&m_check];
        m_user.ClickOn(m_check);
        ASSERT_TRUE(PumpUntil([&] { return m_clicks[&m_check] > before; }));
    }

    /// Clicks the drop-down button, does the actions in the open menu and waits until it has closed.
    void UseMenu(const std::function<void()>& actions)
    {
        bool done = false;
        const auto onOpen = [&](wxMenuEvent&) {
            // The event arrives when the menu is only about to open. CallAfter puts the actions
            // off until the menu's own event loop runs, so that their input reaches the open menu.
            m_menu.CallAfter([&] {
                actions();
                done = true;
            });
        };
        m_menu.Bind(wxEVT_MENU_OPEN, onOpen);
        m_user.ClickOn(m_menu);
        EXPECT_TRUE(PumpUntil([&] { return done; }));
        // The handler refers to local variables and must be gone before they are. Unbind finds it
        // by the same function object, which is why it has a name.
        m_menu.Unbind(wxEVT_MENU_OPEN, onOpen);
    }

    // Parents stand before their children, so they are built first and destroyed last. A wxWindow
    // deletes the children it still has, which must not happen to members.
    wxFrame m_frame{nullptr, wxID_ANY, "Buttons", {100, 100}, {400, 200}};
    wxPanel m_panel{&m_frame};
    CTextureButton m_push{&m_panel, "", CRect::At({10, 10}, kButtonSize)};
    COwnerButton m_check{&m_panel, "Check", CRect::At({110, 10}, kButtonSize), COwnerButton::EMode::Check};
    CButtonMenu m_menu{&m_panel, GetApp().m_imageList19, CRect::At({210, 10}, kButtonSize)};
    std::map<const wxObject*, int> m_clicks;
    std::vector<int> m_commands;
    CUser m_user;
};
} // namespace

TEST_F(Buttons, ADoubleClickIsTwoClicks)
{
    m_user.PointAt(m_push);
    m_user.MouseDblClick();
    Settle();
    EXPECT_EQ(m_clicks[&m_push], 2);
}

TEST_F(Buttons, DraggingFromOneToAnotherClicksNeither)
{
    m_user.PointAt(m_push);
    m_user.MouseDown();
    // Waits for the press to arrive before the pointer moves on; otherwise the test might not drag
    // at all.
    ASSERT_TRUE(PumpUntil([&] { return m_push.IsPressed(); }));
    m_user.PointAt(m_menu);
    ASSERT_TRUE(PumpUntil([&] { return !m_push.IsPressed(); }));
    EXPECT_FALSE(m_menu.IsHot());
    m_user.MouseUp();
    Settle();
    // Counts cannot be negative, so a sum of 0 means that neither button was clicked.
    EXPECT_EQ(m_clicks[&m_push] + m_clicks[&m_menu], 0);
}

TEST_F(Buttons, TheIconFollowsHoverAndPress)
{
    m_push.SetIcons(MakeIcon(kRed), MakeIcon(kGreen));
    // The second icon is the one at rest, the first the one under the pointer. Centred in 80 by
    // 30, an icon of 10 starts at (35, 10); pressing shifts it by one pixel each way.
    EXPECT_TRUE(ShowsIcon(m_push, kGreen, {35, 10}));
    m_user.PointAt(m_push);
    EXPECT_TRUE(ShowsIcon(m_push, kRed, {35, 10}));
    m_user.MouseDown();
    EXPECT_TRUE(ShowsIcon(m_push, kRed, {36, 11}));
    m_user.MouseUp();
    m_user.PointAt(m_check);
    EXPECT_TRUE(ShowsIcon(m_push, kGreen, {35, 10}));
}

TEST_F(Buttons, OnlyACheckButtonStaysDown)
{
    m_check.SetIcons(MakeIcon(kRed), MakeIcon(kGreen));
    Settle();
    EXPECT_TRUE(m_check.GetCheck());
    EXPECT_TRUE(ShowsIcon(m_check, kRed, {3, 10}));
    m_user.Press({WXK_SPACE});
    // The pointer has not moved since the click, yet the other icon appears: on a check button the
    // check state picks the icon, not hovering.
    EXPECT_TRUE(ShowsIcon(m_check, kGreen, {3, 10}));
    EXPECT_FALSE(m_check.GetCheck());

    m_push.SetCheck(true);
    EXPECT_FALSE(m_push.GetCheck());
}

TEST_F(Buttons, DisablingMovesTheFocusOnlyFromTheButtonItself)
{
    m_menu.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return m_menu.HasFocus(); }));
    m_push.Disable();
    EXPECT_TRUE(m_menu.HasFocus());

    m_push.Enable();
    m_push.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return m_push.HasFocus(); }));
    m_push.Disable();
    // The focus goes on to the check button, the next one created on the panel.
    EXPECT_TRUE(PumpUntil([&] { return m_check.HasFocus(); }));

    m_push.Click();
    EXPECT_EQ(m_clicks[&m_push], 0);
}

TEST_F(Buttons, TheFocusLeavesNoMark)
{
    m_check.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return m_check.HasFocus(); }));
    // The icon shows that the button has been painted since it took the focus.
    m_check.SetIcons(MakeIcon(kRed));
    ASSERT_TRUE(ShowsIcon(m_check, kRed, {3, 10}));
    const wxImage shown = CaptureScreen(m_check.GetScreenRect());
    const COLORREF face = ColorAt(shown, {4, 4});
    // The points lie near all four edges, where a focus frame would run, and are compared with the
    // plain face further in.
    for (const CPoint point : {CPoint{2, 2}, CPoint{40, 2}, CPoint{2, 25}, CPoint{77, 15}, CPoint{40, 27}})
        EXPECT_EQ(ColorAt(shown, point), face) << testing::PrintToString(point);
}

TEST_F(Buttons, SelectingAnItemThatIsNotThereChangesNothing)
{
    m_menu.m_bShowItemText = true;
    m_menu.SelectByText("Turned");
    // Text is matched with its case, ids must exist and the indices end at 1, so the three calls
    // leave "Turned" selected.
    m_menu.SelectByText("upright");
    m_menu.SelectById(1);
    m_menu.SelectIndex(2);
    EXPECT_EQ(m_menu.GetCurrentId(), kFirstCommand + 1);

    // An index of -1 does clear the selection, but the label keeps the last item's text.
    m_menu.SelectIndex(-1);
    EXPECT_EQ(m_menu.GetCurrentId(), 0);
    EXPECT_EQ(m_menu.GetCurrentText(), "");
    EXPECT_EQ(m_menu.GetLabel(), "Turned");

    m_menu.SelectById(kFirstCommand);
    EXPECT_EQ(m_menu.GetCurrentText(), "Upright");
    m_menu.RemoveAllItems();
    EXPECT_EQ(m_menu.GetCurrentId(), 0);
}

TEST_F(Buttons, TheMenuOpensOnceAnItemIsSelectedAndSendsTheChosenCommand)
{
    // Nothing is selected yet, so this click opens no menu; the single command expected below also
    // shows that it sent none.
    m_user.ClickOn(m_menu);
    Settle();

    m_menu.SelectIndex(0);
    UseMenu([&] { m_user.Press({WXK_END, WXK_RETURN}); });
    EXPECT_THAT(m_commands, testing::ElementsAre(kFirstCommand + 1));
    EXPECT_EQ(m_menu.GetCurrentText(), "Turned");
}

TEST_F(Buttons, AClickOnTheButtonClosesItsMenuAndTheNextOpensItAgain)
{
    m_menu.SelectIndex(0);
    UseMenu([&] {
        // The toolkit overlooks one click in the first half second of a menu.
        m_user.MouseClick();
        if (!PumpUntil([] { return !IsInputGrabbed(); }, std::chrono::seconds(1)))
            m_user.MouseClick();
    });
    Settle();
    // Of the clicks on this button, the opening one and the one or two inside the menu, a single
    // one reaches the panel as a button event.
    EXPECT_EQ(m_clicks[&m_menu], 1);

    // The pointer is on the button when Esc closes the menu, and no command follows. With the
    // pointer elsewhere, as in the next test, the panel gets a command of 0.
    UseMenu([&] { m_user.Press({WXK_ESCAPE}); });
    EXPECT_THAT(m_commands, testing::IsEmpty());
    EXPECT_EQ(m_menu.GetCurrentId(), kFirstCommand);
}

TEST_F(Buttons, AMenuPutAwayElsewhereTellsThatNothingWasChosen)
{
    m_menu.SelectIndex(1);
    UseMenu([&] {
        m_user.PointAt(m_push);
        m_user.Press({WXK_ESCAPE});
    });
    EXPECT_TRUE(PumpUntil([&] { return !m_commands.empty(); }));
    EXPECT_THAT(m_commands, testing::ElementsAre(0));
    EXPECT_EQ(m_menu.GetCurrentId(), kFirstCommand + 1);
}
