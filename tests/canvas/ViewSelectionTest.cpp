/*
 * Checks which object a point in the view finds, and what selecting an object changes: its
 * handles, its moving border, the selection timer and the commands allowed. The fixture starts the
 * application; tests add objects, show a side and then select by name or through a hit test. The
 * current object is state carried from one click to the next, because the hit test takes it into
 * account, so the click tables must run in their given order. Border checks read real screen
 * pixels and therefore poll until the painting has caught up.
 */
#include "platform/WxConversions.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SampleLabel.h"
#include "tests/support/User.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <set>

namespace
{
class ViewSelection : public testing::Test, public CAppFixture
{
protected:
    ViewSelection() { Start(); }

    CRichChild& Object(const char* name) const { return *View().FindObject(name); }

    /// Shows a side, at a zoom when one is given.
    void Show(const char* side, int zoom = 0)
    {
        View().SelectObjectByName(side);
        View().RefreshLayout(side);
        // The zoom must be one that the zoom steps can reach, as the loops have no other exit. If
        // stepping out jumps past it, the second loop steps in again and the assertion below
        // reports the mismatch. Zero keeps the present zoom.
        while (zoom && View().m_nZoom > zoom)
            View().OnZoomOut();
        while (zoom && View().m_nZoom < zoom)
            View().OnZoomIn();
        ASSERT_TRUE(!zoom || View().m_nZoom == zoom);
    }

    /// The client pixel of a point on the page, in label units.
    CPoint OnPage(CPoint label) const { return View().LabelSizeToPixels(label, true, true); }
    /// The same for a point given from the corner of a section.
    CPoint OnSection(const char* section, CPoint offset) const
    {
        // Offsets may be negative, which gives a point to the left of or above the section.
        return OnPage(offset + CPoint{Object(section).Left(), Object(section).Top()});
    }

    /// Does what a click of the mouse does: the object hit becomes the current one, with its border.
    std::string Click(CPoint client) const
    {
        // No mouse event is sent: the hit test and the selection are called directly. Selecting
        // the hit is what lets the next click on the same spot move on to another object. A miss
        // returns an empty string and selects nothing.
        const CRichChild* hit = View().HitTestObjects(client);
        if (!hit)
            return {};
        View().SelectObjectByName(hit->m_strName, true);
        return hit->m_strName;
    }

    /// The pixels of the selection border in a screenshot: lines just outside the object on all four sides.
    bool ScreenShowsBorder(const CRichChild& object, int phase) const
    {
        const CRect rect = View().GetObjectRect(object, true);
        // The right and bottom of a rectangle are already one pixel past it, so only left and top
        // are moved. An object at {10, 10, 30, 20} gives lines at x 9 and 30 and y 9 and 20, and
        // the screenshot is 22 by 12 pixels to include both ends.
        const CRect lines{rect.left - 1, rect.top - 1, rect.right, rect.bottom};
        const wxImage shot = CaptureScreen(
            {View().ClientToScreen(ToWx(lines.TopLeft())), wxSize(lines.Width() + 1, lines.Height() + 1)});
        // Three black pixels alternate with three white ones. Along the top and right the pattern
        // is shifted by minus the phase, along the bottom and left by plus the phase, so the
        // dashes travel clockwise as the phase grows. At phase 2 the top edge has black at 2 to 4.
        // The 6 added before subtracting keeps the operand of % from going negative.
        const auto dash = [](int at) { return at % 6 < 3 ? kBlack : kWhite; };
        const auto frameMatches = [&](int inset) {
            const int width = lines.Width() - 2 * inset;
            const int height = lines.Height() - 2 * inset;
            // The left edge is drawn after the top one, so the top left corner is its.
            for (int i = 0; i < width; ++i)
                if ((i > 0 && ColorAt(shot, {inset + i, inset}) != dash(6 - phase + i)) ||
                    ColorAt(shot, {inset + i, inset + height}) != dash(phase + i))
                    return false;
            // This loop covers the two upper corners and the bottom one the lower left corner. The
            // lower right corner is compared by neither.
            for (int j = 0; j < height; ++j)
                if (ColorAt(shot, {inset, inset + j}) != dash(phase + j) ||
                    ColorAt(shot, {inset + width, inset + j}) != dash(6 - phase + j))
                    return false;
            return true;
        };
        // An image must show a second frame one pixel further in, with the same phase but its
        // dashes counted from its own corner.
        return frameMatches(0) && (!object.IsImage() || frameMatches(1));
    }
};

TEST_F(ViewSelection, RepeatedClicksOnOneSpotGoThroughTheStackSmallestFirst)
{
    // The objects are added in neither rising nor falling order of size, so the order of the hits
    // cannot come from the order of adding.
    AddText(View(), "Large", Side::Back, {500, 500, 4500, 3500});
    AddText(View(), "Small", Side::Back, {1400, 1400, 1800, 1800});
    AddText(View(), "Middle", Side::Back, {1000, 1000, 3000, 2500});
    AddText(View(), "Twin1", Side::Back, {3600, 3600, 4000, 4000});
    // With equal rectangles size cannot decide, and the one added later is expected first.
    AddText(View(), "Twin2", Side::Back, {3600, 3600, 4000, 4000});
    Show(Side::Back);

    const CPoint stack = OnSection(Side::Back, {1600, 1600});
    const CPoint twins = OnSection(Side::Back, {3800, 3800});
    const CPoint tab = OnSection(Side::Back, {100, 2000});
    // Each row depends on the selection left by the row before. After the largest object comes the
    // section itself, and then the smallest again.
    const std::pair<CPoint, const char*> clicks[] = {
        {stack, "Small"},
        {stack, "Middle"},
        {stack, "Large"},
        {stack, Side::Back},
        {stack, "Small"},
        {stack, "Middle"},
        {stack, "Large"},
        // Other objects lie under this spot, so the smallest comes first although the current one is among them.
        {OnSection(Side::Back, {2800, 2400}), "Middle"},
        {twins, "Twin2"},
        {twins, "Twin1"},
        {twins, Side::Back},
        {twins, "Twin2"},
        // The tab is found in place of the cover, and the page only where nothing else lies.
        {tab, ObjectName::LeftTab},
        {tab, ObjectName::LeftTab},
        {OnPage({8000, 10000}), ObjectName::Page3},
        {OnPage({8000, 10000}), ObjectName::Page3},
    };
    for (int i = 0; const auto& [point, expected] : clicks)
        EXPECT_EQ(Click(point), expected) << "click " << i++;

    // The page is current here, so this click selects the smallest object, whose border starts the
    // timer.
    Click(stack);
    ASSERT_TRUE(View().IsSelectionTimerRunning());
    // The hit test itself stops the timer when it finds nothing, although the selected object
    // stays current.
    EXPECT_EQ(View().HitTestObjects(OnPage({-100, 5000})), nullptr) << "beside the page";
    EXPECT_FALSE(View().IsSelectionTimerRunning());
    EXPECT_EQ(View().GetCurrentObject()->m_strName, "Small") << "a miss changes no selection";
}

TEST_F(ViewSelection, ADiscIsHitOnlyOnItsRing)
{
    const CRichChild& disc = Object(Side::Disc1);
    const int middle = disc.Width() / 2;
    // The empty rectangle at the centre grows by 150 on each side, which makes a text 300 units
    // square.
    AddText(View(), "InHole", Side::Disc1, CRect{middle, middle, middle, middle}.Inflated(150));
    AddText(View(), "OnRing", Side::Disc1, {middle - 200, 100, middle + 200, 500});
    Show(Side::Disc1);

    const auto onDisc = [&](CPoint offset) { return OnSection(Side::Disc1, offset); };
    // A second click in the hole finds the text again, because the disc does not count there. The
    // point {150, 150} is inside the disc's bounding box but outside its circle: with a width of
    // 4625 it is about 3057 from the centre, while the radius is about 2312.
    const std::pair<CPoint, const char*> clicks[] = {
        {onDisc({middle, 700}), Side::Disc1},    {onDisc({middle, middle}), "InHole"},
        {onDisc({middle, middle}), "InHole"},    {onDisc({middle, middle + disc.Height() / 4}), ObjectName::Page1},
        {onDisc({150, 150}), ObjectName::Page1}, {onDisc({middle, 300}), "OnRing"},
        {onDisc({middle, 300}), Side::Disc1},    {onDisc({middle, 300}), "OnRing"},
        {OnPage({4250, 6200}), Side::Disc2},
    };
    for (int i = 0; const auto& [point, expected] : clicks)
        EXPECT_EQ(Click(point), expected) << "click " << i++;

    // On a disc printer's paper the two discs lie in one place, and only the current one is found there.
    CLabelDim& paper = *View().m_arrTemplates[0];
    paper.m_sizePage1 = {5500, 5500};
    paper.m_first = paper.m_second = {437, 437, 4625, 1600};
    View().m_strDiscMode = DiscMode::Double;
    View().ApplyTemplate();
    // The second click in each round shows that repeating does not lead to the other disc. Going
    // back to the first disc shows that the side on show decides, not a fixed order.
    for (const char* side : {Side::Disc1, Side::Disc2, Side::Disc1})
    {
        Show(side);
        EXPECT_EQ(Click(OnPage({2750, 1200})), side);
        EXPECT_EQ(Click(OnPage({2750, 1200})), side);
    }
}

TEST_F(ViewSelection, TheInsideOfTheFrontCoverIsFoundOnlyWhenItIsShown)
{
    AddText(View(), "OnInside", Side::Front, {500, 500, 1500, 1500});
    Show(Side::Front);
    // On the left part the inside is found in place of the front, even on repeated clicks; the
    // front itself is found further right.
    const std::pair<CPoint, const char*> folded[] = {
        {{3000, 3000}, ObjectName::FrontInside},
        {{3000, 3000}, ObjectName::FrontInside},
        {{1000, 1000}, "OnInside"},
        {{1000, 1000}, ObjectName::FrontInside},
        {{7000, 3000}, Side::Front},
    };
    for (const auto& [offset, expected] : folded)
        EXPECT_EQ(Click(OnSection(Side::Front, offset)), expected);

    View().m_arrTemplates[1]->m_nFolded = 0;
    View().m_arrTemplates[1]->m_first = {5000, 800, 4760, 4760};
    View().ApplyTemplate();
    AddText(View(), "Hidden", Side::Front, {-3000, 500, -2000, 1500});
    // Both new texts lie wholly left of the section, one ending 2000 units away and the other only
    // 30. Just the near one is expected to be found, and the far one's spot gives the page.
    AddText(View(), "Reaching", Side::Front, {-1000, 2000, -30, 3000});
    Show(Side::Front);
    const std::pair<CPoint, const char*> flat[] = {
        {{-2500, 1000}, ObjectName::Page2},
        {{-500, 2500}, "Reaching"},
        {{-500, 2500}, "Reaching"},
        {{1000, 1000}, Side::Front},
    };
    for (const auto& [offset, expected] : flat)
        EXPECT_EQ(Click(OnSection(Side::Front, offset)), expected);
}

TEST_F(ViewSelection, HandlesSitAroundTheObjectAtEveryZoom)
{
    const CRichChild& text = AddText(View(), "Text1", Side::Back, {1000, 1000, 3000, 2000});
    for (const int zoom : {6, 12, 20})
    {
        SCOPED_TRACE(zoom);
        Show(Side::Back, zoom);
        View().SelectObjectByName("Text1", true);
        const auto page = PaintPage();

        // Handles are 10 by 10 pixels and start one pixel away from the object. For an object at
        // {100, 50, 200, 90}, left is 99, top 49 and cx 150, so the top handle is {145, 39, 155,
        // 49}.
        const CRect o = View().GetObjectRect(text);
        const int left = o.left - 1;
        const int top = o.top - 1;
        const int right = o.right + 1;
        const int bottom = o.bottom + 1;
        const int cx = (left + right) / 2;
        const int cy = (top + bottom) / 2;
        // The order matters, since names and rectangles are compared with the view's arrays by
        // index.
        const std::pair<const char*, CRect> handles[] = {
            {"Top", {cx - 5, top - 10, cx + 5, top}},
            {"Bottom", {cx - 5, bottom, cx + 5, bottom + 10}},
            {"Left", {left - 10, cy - 5, left, cy + 5}},
            {"Right", {right, cy - 5, right + 10, cy + 5}},
            {"TopLeft", {left - 10, top - 10, left, top}},
            {"BottomRight", {right, bottom, right + 10, bottom + 10}},
            {"BottomLeft", {left - 10, bottom, left, bottom + 10}},
            {"TopRight", {right, top - 10, right + 10, top}},
        };
        for (std::size_t i = 0; i < std::size(handles); ++i)
        {
            const auto& [name, expected] = handles[i];
            EXPECT_STREQ(View().kHandleNames[i], name);
            EXPECT_EQ(View().m_rcHandles[i], expected) << name;
            int inverted = 0;
            for (int y = expected.top; y < expected.bottom; ++y)
                for (int x = expected.left; x < expected.right; ++x)
                    inverted += page->GetPixel(CPoint{x, y} + CPoint{17, 17}) == kBlack;
            // All 10 by 10 pixels must be black; the painted page is read 17 pixels further right
            // and down than view coordinates.
            EXPECT_EQ(inverted, 100) << name;
        }
    }
}

TEST_F(ViewSelection, TheBorderRunsRoundTheCurrentObjectOnTheScreen)
{
    CRichChild& text = AddText(View(), "Text1", Side::Back, {1000, 1000, 3000, 2000});
    CRichChild& image = AddPicture(View(), "Image(1)", Side::Back, {3200, 2200, 4400, 3900}, nullptr);
    Show(Side::Back);
    for (CRichChild* object : {&text, &image})
    {
        SCOPED_TRACE(object->m_strName);
        View().SelectObjectByName(object->m_strName, true);
        // The dashes move on, and the screen shows each of the six phases.
        std::set<int> shown;
        EXPECT_TRUE(PumpUntil([&] {
            // The phase is read once, before the screenshot. If the screen shows a different phase
            // at that moment, nothing is recorded and the next poll tries again.
            if (const int phase = View().m_nAntsPhase; ScreenShowsBorder(*object, phase))
                shown.insert(phase);
            return shown.size() == 6;
        })) << shown.size();
    }

    // A section has no border, and the next painting takes the old one away.
    View().SelectObjectByName(Side::Back, true);
    EXPECT_FALSE(View().IsSelectionTimerRunning());
    const CRect rect = View().GetObjectRect(image, true);
    EXPECT_TRUE(PumpUntil([&] {
        // The strip covers the start of the old top line. Eight pixels are longer than a full
        // period of six dashes' pixels, so a remaining border would show black at whatever phase
        // it stopped.
        const wxImage shot = CaptureScreen({View().ClientToScreen(ToWx(rect.TopLeft() - CPoint{1, 1})), wxSize(8, 1)});
        for (int x = 0; x < 8; ++x)
            if (ColorAt(shot, {x, 0}) != kWhite)
                return false;
        return true;
    }));
}

TEST_F(ViewSelection, EachKindSetsTheObjectCommandsAndTheBorder)
{
    AddText(View(), "Text1", Side::Front, {6000, 1000, 8000, 2000});
    AddNamed(View(), MakeTextObject(Kind::Track, "1. |a|1:00|"), "Track List", Side::Back, {500, 500, 3000, 2000});
    AddPicture(View(), "Image(1)", Side::Disc1, {1000, 1000, 2000, 2000}, nullptr);
    const ECommandId objectCommands[] = {ID_CUT_OBJECT, ID_COPY_OBJECT, ID_CENTER_HORZ, ID_CENTER_VERT};

    // Allowed and forbidden kinds alternate at first, so a state left over from the previous
    // selection would be noticed. The unknown name must stay last, because the check after the
    // loop expects it to have cleared the current object.
    const std::pair<const char*, bool> cases[] = {
        {"Text1", true},    {Side::Front, false},         {"Track List", true}, {ObjectName::Page3, false},
        {"Image(1)", true}, {ObjectName::LeftTab, false}, {Side::Disc2, false}, {"no such object", false},
    };
    for (const auto& [name, movable] : cases)
    {
        SCOPED_TRACE(name);
        View().SelectObjectByName(name, true);
        for (const ECommandId id : objectCommands)
            EXPECT_EQ(Frame().IsCommandAllowed(id), movable) << id;
        EXPECT_EQ(View().IsSelectionTimerRunning(), movable);
    }
    EXPECT_EQ(View().GetCurrentObject(), nullptr);
}

TEST_F(ViewSelection, DeviceRectanglesAreInDeviceUnitsOnTheDiscSheetOnly)
{
    const auto printer = CCanvas::Create({1100, 1100});
    cairo_scale(printer->GetContext(), 0.1, 0.1);
    const CRichChild& disc = Object(Side::Disc1);
    const CRichChild& text = AddText(View(), "Text1", Side::Back, {0, 0, 1000, 500});
    // Integer division drops the remainder: the outer left edge, 1938 - 150 = 1788, becomes 178.
    const auto tenth = [](const CRect& rect) {
        return CRect{rect.left / 10, rect.top / 10, rect.right / 10, rect.bottom / 10};
    };

    // The margin of 150 widens the outer rectangle but narrows the inner one. The hole is 1600
    // wide and starts (4625 - 1600) / 2 = 1512 units into the disc, so its left edge is 3600 and
    // becomes 360. The text keeps its label units, although the same scaled canvas is passed.
    const std::tuple<const CRichChild*, bool, CRect> cases[] = {
        {&disc, true, tenth({1938 - 150, 688 - 150, 1938 + 4625 + 150, 688 + 4625 + 150})},
        {&disc, false, tenth({1938 + 1512 + 150, 688 + 1512 + 150, 1938 + 1512 + 1600 - 150, 688 + 1512 + 1600 - 150})},
        {&text, true, CRect{1300 - 150, 600 - 150, 2300 + 150, 1100 + 150}},
    };
    for (const auto& [object, outer, expected] : cases)
        EXPECT_EQ(View().GetObjectDeviceRect(*object, *printer, outer, 150), expected) << object->m_strName;
}
} // namespace
