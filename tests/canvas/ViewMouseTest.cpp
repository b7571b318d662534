/*
 * Drives the label view with simulated mouse and key input and checks the selection, the geometry
 * of the objects, the undo list and the painted result. Input arrives through the event loop, so
 * the helpers pump events until the view reports the expected state before the next step is sent.
 * A typical test adds objects, shows a side, selects by a click, drags from a handle or from the
 * zone beside the object, and compares with values noted before. Three kinds of coordinates meet
 * here: label units for objects, client pixels for the mouse, and page pixels for handles.
 */
#include "platform/Image.h"
#include "platform/ScopedValue.h"
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/User.h"

#include <cstring>
#include <gtest/gtest.h>
#include <wx/settings.h>

namespace
{
class ViewMouse : public testing::Test, public CAppFixture
{
protected:
    ViewMouse() { Start(); }

    CRichChild& Object(const char* name) const { return *View().FindObject(name); }

    // Pumps events for a fixed 50 ms, because the predicate never holds: this gives the new layout
    // time to reach the window before the mouse is used.
    void Show(const char* side)
    {
        View().SelectObjectByName(side);
        View().RefreshLayout(side);
        PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    }

    wxPoint OnScreen(CPoint client) const { return View().ClientToScreen(ToWx(client)); }
    // The rectangle on the window as it is now, scrolling included, so it has to be asked for
    // again after a move, a zoom or a change of side.
    CRect ClientRect(const CRichChild& object) const { return View().GetObjectRect(object, true); }

    /// Waits long enough that the next press is no double click.
    static void Pause()
    {
        // The metric may be unknown and come back as -1, in which case 400 ms stands in for it.
        const int doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
        wxMilliSleep((doubleClick > 0 ? doubleClick : 400) + 100);
    }

    void Move(CPoint client)
    {
        m_user.MouseMove(OnScreen(client));
        // The simulated pointer arrives with a delay, so this waits until the system reports it at
        // the target. The short pump afterwards lets the view handle the move.
        PumpUntil([&] { return FromWx(View().ScreenToClient(wxGetMousePosition())) == client; });
        PumpUntil([] { return false; }, std::chrono::milliseconds(30));
    }

    void Click(CPoint client)
    {
        Pause();
        Move(client);
        m_user.MouseDown();
        // The press has to be handled before the release is sent. m_bDragging goes up with a press
        // even when the mouse does not move, and down again with the release.
        ASSERT_TRUE(PumpUntil([&] { return View().m_bDragging; }));
        m_user.MouseUp();
        ASSERT_TRUE(PumpUntil([&] { return !View().m_bDragging; }));
    }

    /// Selects an object by clicking on it, so that its border and handles are on the window.
    void SelectByClick(const CRichChild& object, CPoint inside = {4, 4})
    {
        Click(ClientRect(object).TopLeft() + inside);
        ASSERT_EQ(View().GetCurrentObject(), &object);
        // The handles get their rectangles some time after the selection, so a test that asked for
        // one at once could find it empty.
        ASSERT_TRUE(PumpUntil([&] { return !View().m_rcHandles[0].IsEmpty(); }));
    }

    void Press(CPoint from)
    {
        Pause();
        Move(from);
        m_user.MouseDown();
        ASSERT_TRUE(PumpUntil([&] { return View().m_bDragging; }));
    }

    /// Presses, moves in a few steps and, unless told to hold on, releases.
    void Drag(CPoint from, CPoint to, bool release = true)
    {
        Press(from);
        for (int step = 1; step <= 3; ++step)
            Move(from + CPoint{(to.x - from.x) * step / 3, (to.y - from.y) * step / 3});
        // The button stays down here, and the caller has to release it before the test ends.
        if (!release)
            return;
        m_user.MouseUp();
        ASSERT_TRUE(PumpUntil([&] { return !View().m_bDragging; }));
    }

    CPoint Handle(const char* name) const
    {
        // The position of the name in the table is also the index of its rectangle, so the name
        // has to be one from that table.
        const auto at = std::ranges::find(COrvelleView::kHandleNames, std::string_view(name));
        const CRect handle = View().m_rcHandles[at - COrvelleView::kHandleNames.begin()];
        // Handle rectangles are kept relative to the page, and adding the page corner turns the
        // middle into a client point for the mouse.
        return CPoint{(handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2} + View().GetPageCorner();
    }

    /// A point in the zone around an object that moves it: just right of it, a quarter down.
    CPoint MoveZone(const CRichChild& object) const
    {
        // The point is 8 pixels outside the right edge, and a quarter of the way down keeps it
        // away from the handle at the middle of that edge.
        const CRect rect = ClientRect(object);
        return {rect.right + 8, rect.top + rect.Height() / 4};
    }

    std::size_t UndoCount() const { return View().m_arrUndo.size(); }

    CUser m_user;
};

TEST_F(ViewMouse, DraggingMovesTheObjectInOneUndoStep)
{
    CRichChild& text = AddText(View(), "Moved", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    SelectByClick(text);
    const CRect before = text.GetBoundingRect();
    const std::size_t steps = UndoCount();

    Drag(MoveZone(text), MoveZone(text) + CPoint{40, 30});
    // The distance is measured in label units and turned back into pixels. Rounding on both ways
    // can cost a pixel, hence the tolerance of 1.
    const CPoint pixels = View().LabelSizeToPixels({text.Left() - before.left, text.Top() - before.top}, true, false);
    EXPECT_NEAR(pixels.x, 40, 1);
    EXPECT_NEAR(pixels.y, 30, 1);
    EXPECT_EQ(text.Width(), before.Width());
    EXPECT_EQ(text.Height(), before.Height());
    EXPECT_EQ(UndoCount(), steps + 1);
    // The rubber band is gone after the release, and the timer that belongs to the selection runs
    // again.
    EXPECT_TRUE(View().m_rcTracker.IsEmpty());
    EXPECT_TRUE(View().IsSelectionTimerRunning());

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    // Looked up by name again, so that the check also holds if undo puts another object in the
    // place of the old one.
    EXPECT_EQ(View().FindObject("Moved")->GetBoundingRect(), before);
}

TEST_F(ViewMouse, APressAMoveAndAReleaseThatArriveTogetherMoveTheObject)
{
    CRichChild& text = AddText(View(), "Moved", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    SelectByClick(text);
    const CRect before = text.GetBoundingRect();
    const std::size_t steps = UndoCount();

    Pause();
    Move(MoveZone(text));
    // Unlike Drag, this does not wait between the events, so the view can find the release already
    // queued while it handles the press.
    CUser::DragAtOnce(OnScreen(MoveZone(text)), OnScreen(MoveZone(text) + CPoint{40, 30}));
    // The undo count is part of the condition because m_bDragging alone is also false before the
    // press has been handled.
    ASSERT_TRUE(PumpUntil([&] { return UndoCount() == steps + 1 && !View().m_bDragging; }));
    const CPoint pixels = View().LabelSizeToPixels({text.Left() - before.left, text.Top() - before.top}, true, false);
    EXPECT_NEAR(pixels.x, 40, 1);
    EXPECT_NEAR(pixels.y, 30, 1);
    EXPECT_EQ(text.Width(), before.Width());
}

TEST_F(ViewMouse, ADragRendersWhatAFullRenderWould)
{
    AddSampleObjects(View());
    const CRichChild& text = AddText(View(), "Dragged", Side::Back, {1000, 1000, 3000, 2000}, "Over the others|");
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {80, 60}), kImagePng);
    AddPicture(View(), "Image(1)", Side::Back, {2500, 1500, 3500, 2250}, picture);
    for (const bool guides : {false, true})
    {
        SCOPED_TRACE(guides);
        View().m_bShowGuides = guides;
        Show(Side::Back);
        // Selected by name, since the picture is added later and lies over part of the text. The
        // test is about rendering, not about finding the object.
        View().SelectObjectByName("Dragged", true);
        ASSERT_TRUE(PumpUntil([&] { return !View().m_rcHandles[0].IsEmpty(); }));
        // The text first gets narrower and then taller, so the drag has to restore what was behind
        // it as well as draw over new ground.
        Drag(Handle("Right"), Handle("Right") + CPoint{-70, 0});
        Drag(Handle("Bottom"), Handle("Bottom") + CPoint{0, 40});
        EXPECT_NE(text.Width(), 2000) << "the drag took effect";
        // The canvas as the drag left it. The two calls after it clear the same canvas and draw
        // all of it again, so this copy has to be taken first.
        const wxImage partial = View().m_pCanvasBack->ToImage();
        View().RenderSections(RS_CLEAR_SCREEN);
        View().RenderSections(RS_DRAW_SCREEN);
        const wxImage full = View().m_pCanvasBack->ToImage();
        // The comparison takes its length from the full image, at three bytes a pixel, so the
        // sizes have to agree before the bytes are read.
        ASSERT_EQ(partial.GetSize(), full.GetSize());
        EXPECT_EQ(
            std::memcmp(partial.GetData(), full.GetData(),
                        3 * static_cast<std::size_t>(full.GetWidth()) * static_cast<std::size_t>(full.GetHeight())),
            0);
    }
}

// The release paints again only where the object was and is now: the window then shows what painting it whole shows.
TEST_F(ViewMouse, AReleaseLeavesTheWindowAsPaintingItWholeWould)
{
    AddSampleObjects(View());
    CRichChild& text = AddText(View(), "Dragged", Side::Back, {1000, 1000, 3000, 2000}, "Over the others|");
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {80, 60}), kImagePng);
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {2500, 1500, 3500, 2250}, picture);
    const auto shown = [&] {
        // Update carries out the pending paint at once; without it the capture could show the
        // window from before the release.
        View().Update();
        return CaptureScreen(View().GetScreenRect());
    };
    for (const bool guides : {false, true})
    {
        SCOPED_TRACE(guides);
        View().m_bShowGuides = guides;
        Show(Side::Back);
        for (CRichChild* dragged : {&text, &image})
        {
            SCOPED_TRACE(dragged->m_strName);
            const CRect rect = ClientRect(*dragged);
            // Clear of the objects that lie over them.
            SelectByClick(*dragged, dragged->IsImage() ? CPoint{rect.Width() * 3 / 4, rect.Height() * 3 / 4}
                                                       : CPoint{rect.Width() / 2, rect.Height() / 4});
            const CRect before = dragged->GetBoundingRect();
            Drag(MoveZone(*dragged), MoveZone(*dragged) + CPoint{-45, 25});
            ASSERT_NE(dragged->GetBoundingRect(), before) << "the drag took effect";
            // A caret that blinks between the two captures would make them differ.
            View().m_editor.StopCaretTimer();
            const wxImage released = shown();
            // Marks the whole window for painting, so that the second capture no longer depends on
            // which parts the release chose.
            View().Refresh(false);
            const wxImage whole = shown();
            ASSERT_EQ(released.GetSize(), whole.GetSize());
            EXPECT_EQ(std::memcmp(released.GetData(), whole.GetData(),
                                  3 * static_cast<std::size_t>(whole.GetWidth()) * whole.GetHeight()),
                      0);
        }
    }
}

TEST_F(ViewMouse, DraggingInsideATextSelectsItsCharacters)
{
    CRichChild& text = AddText(View(), "Typed", Side::Back, {1000, 1000, 4000, 1600}, "Hello world|");
    Show(Side::Back);
    SelectByClick(text, {2, 2});
    const CRect rect = ClientRect(text);
    // Counted after the click, so that the steps compared below are those of the drag alone.
    const std::size_t steps = UndoCount();
    // Clear of the handles at the middle of the edges.
    Drag({rect.left + 8, rect.top + rect.Height() / 2}, {rect.right - 8, rect.top + rect.Height() / 2});
    const CCharRange selection = View().m_editor.GetSelection();
    // The limits leave room for fonts of different widths: the drag starts and ends 8 pixels
    // inside the box, not exactly at a character.
    EXPECT_LT(selection.first, 2);
    EXPECT_GT(selection.last, 8);
    // AddText takes a rectangle relative to the section, while the bounding rectangle is relative
    // to the page, so the section's corner is added.
    EXPECT_EQ(text.GetBoundingRect(),
              (CRect{1000, 1000, 4000, 1600}.Moved({Object(Side::Back).Left(), Object(Side::Back).Top()})))
        << "selecting moves nothing";
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(ViewMouse, APressThatMovesNothingRecordsNothing)
{
    CRichChild& text = AddText(View(), "Still", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    SelectByClick(text);
    const CRect before = text.GetBoundingRect();
    const std::size_t steps = UndoCount();
    // One point for each way to grab the object: the zone that moves it, a handle on an edge and
    // one on a corner.
    for (const CPoint at : {MoveZone(text), Handle("Right"), Handle("TopLeft")})
    {
        Press(at);
        m_user.MouseUp();
        ASSERT_TRUE(PumpUntil([&] { return !View().m_bDragging; }));
    }
    EXPECT_EQ(text.GetBoundingRect(), before);
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(ViewMouse, TheRubberBandIsPaintedWhileTheMouseDrags)
{
    CRichChild& text = AddText(View(), "Banded", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    SelectByClick(text);
    Drag(MoveZone(text), MoveZone(text) + CPoint{60, 45}, false);
    ASSERT_FALSE(View().m_rcTracker.IsEmpty());
    // The page is painted as if it were not scrolled, so the band is taken along.
    const CRect band = View().m_rcTracker.Moved(-View().GetPageCorner() +
                                                CPoint{CViewTransform::kPageMargin, CViewTransform::kPageMargin});
    const auto paintWith = [&](const CRect& shown) {
        // The band is replaced for the length of one paint and restored on return, so the drag
        // that is still going on keeps its own.
        const CScopedValue tracker(View().m_rcTracker, shown);
        return PaintPage();
    };
    // One paint without a band and one with it, so the comparison does not depend on what lies
    // beneath.
    const auto plain = paintWith({});
    const auto dragging = paintWith(band);
    // The ring just outside the band is inverted; inside it nothing changes.
    for (const CPoint at : {CPoint{band.left + 5, band.top - 1}, CPoint{band.right, band.top + 5},
                            CPoint{band.left - 1, band.bottom - 5}, CPoint{band.right - 5, band.bottom}})
        EXPECT_EQ(dragging->GetPixel(at), plain->GetPixel(at) ^ 0xFFFFFF) << at.x << "," << at.y;
    EXPECT_EQ(dragging->GetPixel({band.left + 5, band.top + 5}), plain->GetPixel({band.left + 5, band.top + 5}));

    m_user.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return !View().m_bDragging; }));
}

TEST_F(ViewMouse, ALostCaptureCancelsTheDrag)
{
    CRichChild& text = AddText(View(), "Cancelled", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    SelectByClick(text);
    const CRect before = text.GetBoundingRect();
    const std::size_t steps = UndoCount();

    Drag(MoveZone(text), MoveZone(text) + CPoint{50, 20}, false);
    ASSERT_FALSE(View().m_rcTracker.IsEmpty());
    // As when the desktop takes the pointer away, for a menu of its own or a window switch.
    wxMouseCaptureLostEvent lost(View().GetId());
    lost.SetEventObject(&View());
    // Handed straight to the view, so the result can be checked on the next line without pumping
    // events.
    View().ProcessWindowEvent(lost);
    EXPECT_FALSE(View().m_bDragging);
    // The button is still down from the drag. Its release arrives after the cancellation and must
    // not complete the move, which is why the position and the undo count are read after it.
    m_user.MouseUp();
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(text.GetBoundingRect(), before);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_TRUE(View().m_rcTracker.IsEmpty());
    EXPECT_TRUE(View().IsSelectionTimerRunning());
}

TEST_F(ViewMouse, ATextStaysInsideItsSectionAndAboveTheSmallestSize)
{
    CRichChild& text = AddText(View(), "Held", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    const CRect section = ClientRect(Object(Side::Back));

    SelectByClick(text);
    // The target is 80 pixels beyond the section, but the edge stops one pixel inside it.
    Drag(Handle("Right"), {section.right + 80, Handle("Right").y});
    EXPECT_EQ(ClientRect(text).right, section.right - 1);
    EXPECT_LE(text.Left() + text.Width(), Object(Side::Back).Left() + Object(Side::Back).Width());

    Drag(MoveZone(text), MoveZone(text) + CPoint{0, -400});
    EXPECT_EQ(ClientRect(text).top, section.top + 1) << "moved against the top edge";

    // Clicked again after the move, so that the handles read below belong to the new position.
    SelectByClick(text);
    const int right = text.Left() + text.Width();
    // The left handle is pulled 40 pixels past the right one. The width has to stop at the minimum
    // instead of turning negative, and the right edge must not be pushed along.
    Drag(Handle("Left"), {Handle("Right").x + 40, Handle("Left").y});
    EXPECT_GE(text.Width(), COrvelleView::kMinObjectSize);
    EXPECT_NEAR(text.Left() + text.Width(), right, 20) << "the opposite edge stays";
}

TEST_F(ViewMouse, SnappingPutsTheReleasedFrameExactlyOnTheGrid)
{
    CRichChild& text = AddText(View(), "Snapped", Side::Back, {1013, 1027, 3000, 2000});
    View().m_bSnapToGrid = true;
    View().m_nGridX = 100;
    View().m_nGridY = 50;
    Show(Side::Back);
    SelectByClick(text);
    // Steps that are no multiple of the grid, in both directions, so the result has to come from
    // snapping.
    for (const CPoint by : {CPoint{37, 23}, CPoint{-29, 41}, CPoint{13, -17}})
    {
        Drag(MoveZone(text), MoveZone(text) + by);
        EXPECT_EQ(text.Left() % 100, 0) << text.Left();
        EXPECT_EQ(text.Top() % 50, 0) << text.Top();
        // A move snaps the left and top edges alone. With a left edge on a multiple of 100 and a
        // width of 1987, the right edge ends 87 units past a grid line.
        EXPECT_EQ(text.Width(), 1987) << "a move keeps the size";
    }
    // Resizing at this corner snaps the opposite edges instead, which the moves had left off the
    // grid.
    Drag(Handle("BottomRight"), Handle("BottomRight") + CPoint{33, 27});
    EXPECT_EQ((text.Left() + text.Width()) % 100, 0);
    EXPECT_EQ((text.Top() + text.Height()) % 50, 0);
}

TEST_F(ViewMouse, ALockedPictureKeepsItsProportionsAndItsMiddle)
{
    auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {400, 200}), kImagePng);
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {1000, 1000, 3000, 2000}, picture);
    image.AspectRatio(1);
    Show(Side::Back);
    SelectByClick(image, {20, 20});
    // A drag at the right edge changes the height too. It has to grow equally up and down, so the
    // middle is noted before.
    const int middle = image.Top() + image.Height() / 2;

    Drag(Handle("Right"), Handle("Right") + CPoint{60, 0});
    EXPECT_GT(image.Width(), 2000);
    // The picture is 400 x 200, so its width stays about twice its height. Rounding to pixels
    // explains the tolerance.
    EXPECT_NEAR(image.Width(), 2 * image.Height(), 30);
    EXPECT_NEAR(image.Top() + image.Height() / 2, middle, 20);

    // A picture may be moved beyond its section.
    const CRect section = ClientRect(Object(Side::Back));
    Drag(MoveZone(image), {section.right + 40, MoveZone(image).y});
    EXPECT_GT(ClientRect(image).right, section.right);
}

TEST_F(ViewMouse, RepeatedClicksOnOneSpotGoThroughTheStack)
{
    AddText(View(), "Large", Side::Back, {500, 500, 4500, 3500});
    const CRichChild& small = AddText(View(), "Small", Side::Back, {1400, 1400, 1800, 1800});
    AddText(View(), "Middle", Side::Back, {1000, 1000, 3000, 2500});
    Show(Side::Back);

    // The spot lies in all three texts and in the cover. Small is found first although Middle was
    // added after it, so the size decides and not the order of adding.
    const CPoint spot = ClientRect(small).TopLeft() + CPoint{5, 5};
    Click(spot);
    EXPECT_EQ(View().GetCurrentObject()->m_strName, "Small");
    // A press on a section hit-tests at once, so from the cover the first press of a double click goes to the smallest
    // object and the second one past it.
    for (const char* expected : {"Middle", "Large", Side::Back, "Middle"})
    {
        Pause();
        Move(spot);
        m_user.MouseDblClick();
        ASSERT_TRUE(PumpUntil([&] { return View().GetCurrentObject()->m_strName == expected && !View().m_bDragging; }))
            << expected << " after " << View().GetCurrentObject()->m_strName;
        // The wait above ends as soon as the name fits, so another moment is allowed for a second
        // step that should not come.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(View().GetCurrentObject()->m_strName, expected) << "one double click, one step";
    }
}

TEST_F(ViewMouse, ARightClickSelectsWithoutDragging)
{
    const CRichChild& text = AddText(View(), "Right", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    Pause();
    Move(ClientRect(text).TopLeft() + CPoint{5, 5});
    // Taken before the view's own handler, so that no menu opens.
    bool asked = false;
    const auto noMenu = [&](wxContextMenuEvent&) { asked = true; };
    // A handler bound later runs first and, as it does not call Skip, keeps the event from the
    // ones bound before. It has a name because Unbind needs the same object, and it refers to a
    // local variable, so it has to go before the test returns.
    View().Bind(wxEVT_CONTEXT_MENU, noMenu);
    m_user.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return View().GetCurrentObject() == &text; }));
    EXPECT_FALSE(View().m_bDragging);
    EXPECT_FALSE(View().HasCapture());
    EXPECT_TRUE(PumpUntil([&] { return asked; }));
    View().Unbind(wxEVT_CONTEXT_MENU, noMenu);
}

TEST_F(ViewMouse, TheContextMenuShowsItsCommandsAndNothingAboveThem)
{
    Show(Side::Back);
    Pause();
    Move(ClientRect(Object(Side::Back)).TopLeft() + CPoint{20, 20});
    std::vector<std::string> shown;
    const auto opened = [&](wxMenuEvent& event) {
        // Lets the other handlers of this event run as usual.
        event.Skip();
        wxMenu* menu = event.GetMenu();
        // Submenus have a parent, and a later opening would overwrite the rows, so the first
        // top-level menu alone is taken.
        if (!menu || menu->GetParent() || !shown.empty())
            return;
        shown = GetShownMenuRows(*menu);
        // The menu runs its own event loop and would hold the test up. The Escape key is put off
        // until this handler has returned, so that it closes a menu that is open.
        wxTheApp->CallAfter([] { CUser().Char(WXK_ESCAPE); });
    };
    Frame().Bind(wxEVT_MENU_OPEN, opened);
    m_user.MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return !shown.empty() && !View().m_bContextMenuOpen; }));
    Frame().Unbind(wxEVT_MENU_OPEN, opened);
    const std::vector<std::string> rows = {
        "Insert",     "-",           "Undo",         "Redo",         "-", "Cut Text", "Copy Text", "Paste Text", "-",
        "Cut Object", "Copy Object", "Paste Object", "Delete Object"};
    EXPECT_EQ(shown, rows);
}

TEST_F(ViewMouse, DeleteOnAClickedCoverTakesItsBackgroundOff)
{
    const auto picture = std::make_shared<CxImage>(MakePictureFile(kImagePng, {40, 40}), kImagePng);
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {100, 100, 600, 600}, picture);
    View().SelectObjectByName("Image(1)");
    View().m_editor.SetAsBackground(&image, false);
    // Set after the picture has become the background, so the fill has a colour that can be told
    // from white when the deletion resets it.
    Object(Side::Back).m_arrColors.front() = MakeColor(0, 0, 120);
    Show(Side::Back);

    // The background lies over the cover, so it is found first and the cover at the next double click.
    const CRect back = ClientRect(Object(Side::Back));
    // The picture was added near the corner. It is hit in the middle because as a background it
    // covers the whole section.
    const CPoint middle{back.left + back.Width() / 2, back.top + back.Height() / 2};
    Click(middle);
    ASSERT_EQ(View().GetCurrentObject()->m_strName, "Image(1)");
    Pause();
    m_user.MouseDblClick();
    ASSERT_TRUE(PumpUntil([&] { return View().GetCurrentObject()->m_strName == Side::Back; }));
    m_user.Char(WXK_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return !View().FindObject("Image(1)"); }));
    EXPECT_EQ(Object(Side::Back).GetFillColor(), kWhite);
    // One undo has to bring back both the picture and the fill colour. The picture is found by
    // name, since the reference from before the deletion is no longer valid.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_NE(View().FindObject("Image(1)"), nullptr);
    EXPECT_EQ(Object(Side::Back).GetFillColor(), MakeColor(0, 0, 120));
}

TEST_F(ViewMouse, OnALabelForOneDiscAClickOnTheSecondPlaceMovesTheDiscThere)
{
    ASSERT_EQ(View().m_strDiscMode, DiscMode::Single);
    Show(Side::Disc1);
    // At the smallest zoom both places should fit into the window; the assertion before the click
    // checks that the target can be reached.
    while (View().m_nZoom > CViewTransform::kMinZoom)
        View().OnZoomOut();
    CRichChild& disc1 = Object(Side::Disc1);
    CRichChild& disc2 = Object(Side::Disc2);
    const CPoint first{disc1.Left(), disc1.Top()};
    const CPoint second{disc2.Left(), disc2.Top()};
    const CRect ring = ClientRect(disc2);
    const std::size_t steps = UndoCount();

    // Six pixels below the top of the circle and on its middle line, so the point is on the ring
    // and not in the hole.
    const CPoint onRing{(ring.left + ring.right) / 2, ring.top + 6};
    ASSERT_TRUE(View().GetClientBounds().Contains(onRing));
    Click(onRing);
    EXPECT_EQ(View().GetCurrentObject(), &disc1);
    // The two discs trade places in a single undo step, and the first one stays the current
    // object.
    EXPECT_EQ((CPoint{disc1.Left(), disc1.Top()}), second);
    EXPECT_EQ((CPoint{disc2.Left(), disc2.Top()}), first);
    EXPECT_EQ(UndoCount(), steps + 1);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ((CPoint{disc1.Left(), disc1.Top()}), first);
}

TEST_F(ViewMouse, ALabelWithoutADiscStaysClickable)
{
    const CRichChild& text = AddText(View(), "Lonely", Side::Back, {1000, 1000, 3000, 2000});
    Show(Side::Back);
    const CPoint at = ClientRect(text).TopLeft() + CPoint{5, 5};
    const auto disc =
        std::ranges::find_if(View().m_arrObjects, [](const auto& object) { return object->m_strName == Side::Disc2; });
    // The array hands over ownership, so the disc lives on in this variable while the label does
    // without it. The search result serves as an index and has to be a real position.
    std::unique_ptr<CRichChild> removed =
        View().m_arrObjects.RemoveAt(static_cast<std::size_t>(disc - View().m_arrObjects.begin()));
    EXPECT_EQ(View().HitTestObjects(at), &text);
    // Put back so that the label has its disc again when the fixture is torn down.
    View().m_arrObjects.Add(std::move(removed));
}
} // namespace
