/*
 * Turns the mouse wheel over the view and checks where the view and its scroll bars end up. The
 * fixture shows the back, zooms in six steps and scrolls to the origin before a test body runs.
 * Expected positions are absolute, so each turn starts from where the previous one left the view.
 */
#include "tests/support/AppFixture.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace
{
/// The desktop's lines a notch of the wheel scrolls.
constexpr int kLinesPerNotch = 3;

class ViewScrolling : public testing::Test, public CAppFixture
{
protected:
    ViewScrolling()
    {
        Start();
        Run(ID_SHOW_BACK);
        for (int i = 0; i < 6; ++i)
            Run(ID_ZOOM_IN);
        View().ScrollTo({});
        m_user.PointAt(View());
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    }

    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so
    // the check needs this void helper.
    void Run(ECommandId id) { ASSERT_TRUE(Frame().ExecuteCommand(id)); }

    /// Turns the wheel and waits until the view has scrolled to where it is expected.
    void ExpectScrollAfter(int notches, bool sideways, CPoint expected)
    {
        m_user.TurnWheel(notches, sideways);
        EXPECT_TRUE(PumpUntil([&] { return View().m_ptScroll == expected; }, std::chrono::seconds(5)))
            << "at " << View().m_ptScroll.x << "," << View().m_ptScroll.y << " instead of " << expected.x << ","
            << expected.y;
        // Let any scrolling of the toolkit's own arrive, which would move the bars past the view.
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        // Where the expected position is also the starting one, the first wait can succeed before
        // the wheel has had any effect; only this later look would then notice a move.
        EXPECT_EQ(View().m_ptScroll, expected);
        EXPECT_EQ(CPoint(View().GetScrollPos(wxHORIZONTAL), View().GetScrollPos(wxVERTICAL)), expected);
    }

    CUser m_user;
};

TEST_F(ViewScrolling, ANotchOfTheWheelScrollsThreeLinesOfATenthOfAPage)
{
    const CSize line = View().GetScrollLineSize();
    ASSERT_GT(View().GetScrollSize().cy, View().GetClientSize().y);
    ASSERT_GT(View().GetScrollSize().cx, View().GetClientSize().x);
    EXPECT_EQ(line.cy, View().GetScrollSize().cy / 100);
    ASSERT_GE(line.cy, 10) << "the page is too small for the test";

    // With a line height of 12 pixels this is 36, so two notches give 72 and one notch back gives
    // 36.
    const int down = kLinesPerNotch * line.cy;
    ExpectScrollAfter(2, false, {0, 2 * down});
    ExpectScrollAfter(-1, false, {0, down});
    ExpectScrollAfter(3, true, {3 * kLinesPerNotch * line.cx, down});
    ExpectScrollAfter(-1, true, {2 * kLinesPerNotch * line.cx, down});
}

TEST_F(ViewScrolling, TheWheelStopsAtTheEndsOfThePage)
{
    ExpectScrollAfter(-2, false, {0, 0});
    const int bottom = View().GetScrollSize().cy - View().GetClientSize().y;
    // Starting one pixel short of the end makes the notch move the view by that pixel instead of
    // three full lines.
    View().ScrollTo({0, bottom - 1});
    ExpectScrollAfter(1, false, {0, bottom});
}
} // namespace
