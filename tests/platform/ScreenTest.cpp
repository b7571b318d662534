/*
 * Checks that CallWhenOnScreen runs its action at once for a visible window, and otherwise a
 * single time after the window is first shown, or not at all if the window is destroyed before
 * that. Events are handled between the steps, so a call that comes too early or twice has its
 * chance to show.
 */
#include "platform/Screen.h"
#include "tests/support/GuiSession.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>

namespace
{
struct CFrameCloser
{
    // A top-level window goes by Destroy, which puts off its deletion until pending events are
    // handled.
    void operator()(wxFrame* frame) const { frame->Destroy(); }
};
using FramePtr = std::unique_ptr<wxFrame, CFrameCloser>;
} // namespace

TEST(CallWhenOnScreen, RunsAtOnceForAWindowOnTheScreenAndWaitsForOneThatIsNot)
{
    const FramePtr shown(new wxFrame(nullptr, wxID_ANY, "Shown"));
    shown->Show();
    int shownCalls = 0;
    CallWhenOnScreen(*shown, [&] { ++shownCalls; });
    EXPECT_EQ(shownCalls, 1);

    const FramePtr hidden(new wxFrame(nullptr, wxID_ANY, "Hidden"));
    int hiddenCalls = 0;
    bool wasOnScreen = false;
    CallWhenOnScreen(*hidden, [&] {
        ++hiddenCalls;
        wasOnScreen = hidden->IsShownOnScreen();
    });
    wxTheApp->Yield(true);
    EXPECT_EQ(hiddenCalls, 0);

    hidden->Show();
    ASSERT_TRUE(PumpUntil([&] { return hiddenCalls > 0; }));
    EXPECT_TRUE(wasOnScreen);
    hidden->Hide();
    // Showing the window a second time must not repeat the action.
    hidden->Show();
    wxTheApp->Yield(true);
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_EQ(shownCalls, 1);
}

TEST(CallWhenOnScreen, ForgetsTheActionOfAWindowDestroyedBeforeItWasShown)
{
    int calls = 0;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Never shown");
    CallWhenOnScreen(*frame, [&] { ++calls; });
    frame->Destroy();
    ASSERT_TRUE(PumpUntil([frame] { return !wxTopLevelWindows.Find(frame); }));
    EXPECT_EQ(calls, 0);
}
