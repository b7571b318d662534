/*
 * Runs the main window's view commands and checks the outcome in the view's state, in the settings
 * or in pixels. The fixture starts the application, and commands go through the frame as a user's
 * would. Positions exist in label units and in window pixels, and the conversions between them
 * depend on the current zoom and scroll position, so the helpers compute them anew at each call.
 * Whatever needs painting or input events is awaited by pumping the event loop, while plain state
 * is read directly after the command.
 */
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Printers.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>

namespace
{
class ViewCommands : public testing::Test, public CAppFixture
{
protected:
    ViewCommands() { Start(); }

    void Run(ECommandId id) { ASSERT_TRUE(Frame().ExecuteCommand(id)); }
    // The current side in window pixels, which changes with every zoom or scroll.
    CRect SideRect() const { return View().GetObjectRect(*View().FindObject(View().m_strCurrentSide), true); }
    // The label position under the middle of the window, used to see whether zooming shifts the
    // view.
    CPoint CentreOfWindow() const
    {
        return View().ClientPointToLabel(FromWx(wxPoint() + View().GetClientSize() / 2), true);
    }
};

TEST_F(ViewCommands, EachSideIsShownWholeAndAsLargeAsFits)
{
    const std::tuple<ECommandId, const char*, const char*> cases[] = {{ID_SHOW_FRONT, "Front Cover", "2"},
                                                                      {ID_SHOW_BACK, "Back Cover", "3"},
                                                                      {ID_SHOW_DISC2, "Disc 2", "1"},
                                                                      {ID_SHOW_DISC1, "Disc 1", "1"}};
    for (const auto& [command, side, page] : cases)
    {
        Run(command);
        EXPECT_EQ(View().GetCurrentObject()->m_strName, side);
        EXPECT_EQ(View().m_strCurrentPage, page);
        // The intersection equals the side only if no part of it lies outside the window.
        EXPECT_EQ(SideRect().Intersected(View().GetClientBounds()), SideRect()) << side;

        Run(ID_ZOOM_IN);
        // Shows that the first zoom was the largest that fits: one step more and the side exceeds
        // the window, less a margin of 20 pixels, in at least one direction.
        const CRect room = View().GetClientBounds().Inflated(-20);
        EXPECT_TRUE(SideRect().Width() > room.Width() || SideRect().Height() > room.Height()) << side;
    }
}

TEST_F(ViewCommands, ZoomStaysBetweenSixAndWhatTheCanvasHolds)
{
    // The upper limit depends on what is shown: 18 for the front, 24 for the others. Twelve steps
    // run into it, and the surplus ones must change nothing.
    for (const auto& [command, largest] : {std::pair{ID_SHOW_DISC1, 24}, {ID_SHOW_FRONT, 18}, {ID_SHOW_BACK, 24}})
    {
        Run(command);
        for (int i = 0; i < 12; ++i)
            Run(ID_ZOOM_IN);
        EXPECT_EQ(View().m_nZoom, largest);
    }
    for (int i = 0; i < 12; ++i)
        Run(ID_ZOOM_OUT);
    EXPECT_EQ(View().m_nZoom, 6);
    EXPECT_EQ(View().m_ptScroll.x, 0);
    // At zoom 6 the page takes 489 pixels and is centred, so a window 889 wide would put its
    // corner at (889 - 489) / 2 = 200.
    EXPECT_EQ(View().GetPageCorner().x, (View().GetClientSize().x - 489) / 2);
}

TEST_F(ViewCommands, ZoomingKeepsTheMiddleOfTheWindowInPlace)
{
    Run(ID_SHOW_DISC2);
    const CPoint before = CentreOfWindow();
    for (int i = 0; i < 3; ++i)
        Run(ID_ZOOM_IN);
    EXPECT_NEAR(CentreOfWindow().x, before.x, 30);
    EXPECT_NEAR(CentreOfWindow().y, before.y, 30);

    // Going to whole screen pixels and back rounds, so a few label units may be lost.
    const CPoint there = View().ScreenPointToLabel(View().LabelToScreen({4000, 7000}));
    EXPECT_NEAR(there.x, 4000, 10);
    EXPECT_NEAR(there.y, 7000, 10);
}

TEST_F(ViewCommands, TheScrollBarMovesThePage)
{
    const int before = SideRect().top;
    // Six pixels in from the right edge and 60 up from the bottom, which is on the scroll bar's
    // track below the thumb. A click there pages down, and the side moves up.
    const wxPoint belowTheThumb = View().GetScreenRect().GetBottomRight() - wxPoint(6, 60);
    CUser user;
    user.MouseMove(belowTheThumb);
    user.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return SideRect().top < before - 400; }));
}

TEST_F(ViewCommands, TheScreenShowsEachSideWithThePageFrame)
{
    // Reads one pixel from the real screen, so it also covers the step from canvas to window.
    const auto onScreen = [&](CPoint client) {
        return ColorAt(CaptureScreen({View().ClientToScreen(ToWx(client)), wxSize(1, 1)}), {});
    };
    Doc().NewDocument({.doubleDisc = true}, false);
    const std::pair<ECommandId, COLORREF> edges[] = {
        {ID_SHOW_FRONT, 0x77773C}, {ID_SHOW_BACK, 0x77773C}, {ID_SHOW_DISC1, 0x818146}, {ID_SHOW_DISC2, 0x818146}};
    for (const auto& [command, edgeColor] : edges)
    {
        Run(command);
        // The probed points have to lie inside the window, or the capture would show something
        // else.
        for (int i = 0; i < 8; ++i)
            Run(ID_ZOOM_OUT);
        const CPoint edge{SideRect().left, SideRect().top + SideRect().Height() / 2};
        const CPoint pageFrame{View().GetPageCorner().x, edge.y};
        // Painting comes later, so all three pixels are polled until they are right together: the
        // side's edge, the white just inside it and the page frame at the same height.
        EXPECT_TRUE(PumpUntil([&, color = edgeColor] {
            return onScreen(edge) == color && onScreen(edge + CPoint{1, 0}) == kWhite && onScreen(pageFrame) == kBlack;
        })) << View().m_strCurrentSide;
    }
}

TEST_F(ViewCommands, UndoGoesToTheChangeAndSelectsIt)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, {0, 0, 2000, 500});
    View().SelectObjectByName("Text1");
    View().m_editor.SetSelection(1, 3);
    View().BeginUndoStep();
    // The first two numbers are the new corner on the page, and the size stays: 2000 x 500 at
    // (2000, 2000) ends at (4000, 2500).
    View().m_editor.MoveObject(nullptr, {2000, 2000, 0, 0});
    View().EndUndoStep();
    EXPECT_TRUE(Doc().IsModified());
    // Leaves the changed side, so that undo has to bring it back into view.
    Run(ID_SHOW_FRONT);

    Run(ID_UNDO);
    // AddText had counted from the side's corner at (1300, 600), which puts {0, 0, 2000, 500} here
    // on the page.
    EXPECT_EQ(text.GetBoundingRect(), (CRect{1300, 600, 3300, 1100}));
    EXPECT_EQ(View().GetCurrentObject(), &text);
    EXPECT_EQ(View().m_editor.GetSelection(), (CCharRange{1, 3}));
    EXPECT_EQ(View().m_rcPage, (CRect{0, 0, 8500, 11000}));
    EXPECT_FALSE(text.m_arrCellRects.empty()) << "it was rendered again";

    Run(ID_REDO);
    EXPECT_EQ(text.GetBoundingRect(), (CRect{2000, 2000, 4000, 2500}));
}

TEST_F(ViewCommands, UndoingATextMarginFlashesItsRing)
{
    View().BeginUndoStep();
    View().m_editor.SetTextMargin(nullptr, 0, false);
    View().EndUndoStep();
    Run(ID_UNDO);

    // A point 50 label units in from the left edge, halfway down the disc.
    const CPoint onRing{View().LabelSizeToPixels({50, 0}, true, false).x, SideRect().Height() / 2};
    // Checked before any events are pumped, because the ring is only a flash and the canvas turns
    // white again soon after.
    EXPECT_NE(View().m_pCanvasDisc1->GetPixel(onRing), kWhite);
    EXPECT_TRUE(PumpUntil([&] { return View().m_pCanvasDisc1->GetPixel(onRing) == kWhite; }));
}

TEST_F(ViewCommands, TogglesAreRememberedAtOnce)
{
    // Each command runs twice, and the stored value must follow at once: 1 after the first run, 0
    // after the second.
    for (const auto& [command, setting] :
         {std::pair{ID_TOGGLE_GUIDES, "Guides"}, {ID_SNAP_TO_GRID, "SnapToGrid"}, {ID_SHOW_GRID, "ShowGrid"}})
        for (const int state : {1, 0})
        {
            Run(command);
            EXPECT_EQ(Settings().QueryNumber(setting), state) << setting;
        }
}

TEST_F(ViewCommands, ReadCdWarnsWithoutADrive)
{
    CDialogScript dialogs;
    // Set by hand so that the result does not depend on the drives of the machine.
    Frame().m_nCdDriveCount = 0;
    Run(ID_READ_CD);
    EXPECT_THAT(dialogs.m_arrMessages, testing::ElementsAre("There are no CD-ROM drives attached to your system."));
}

TEST_F(ViewCommands, IdleTimeHandsOverTypedTextBeforeARelayout)
{
    GetApp().m_strPendingText = "abc";
    GetApp().m_bRelayoutPending = true;
    // One idle call does one job: it hands over the text, leaves the relayout pending and returns
    // true to ask for another call. Once both are done it returns false.
    EXPECT_TRUE(GetApp().OnIdle());
    EXPECT_TRUE(GetApp().m_strPendingText.empty() && GetApp().m_bRelayoutPending);
    EXPECT_TRUE(PumpUntil([] { return !GetApp().m_bRelayoutPending; }));
    EXPECT_FALSE(GetApp().OnIdle());
}
} // namespace
