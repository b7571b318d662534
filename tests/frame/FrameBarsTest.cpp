/*
 * Drives a running main frame with simulated mouse input and checks where its bars lie, what they
 * paint and how their layout survives a restart. Most tests write a layout string into the
 * "Toolbars" profile section before Start, or change the bars and go through Stop and Start, then
 * look at window positions, menu ticks or captured screen pixels. The profile is thus the state
 * that links one run of the frame to the next, and it has to be written before the run that should
 * read it. What appears only after events have been handled is awaited with PumpUntil, which tries
 * its condition again until it holds.
 */
#include "tests/frame/FrameFixture.h"

#include "app/SettingNames.h"
#include "frame/BarPainting.h"
#include "frame/ColorBar.h"
#include "frame/DockArt.h"
#include "frame/DockManager.h"
#include "frame/PropertiesBar.h"
#include "gallery/ImagesBar.h"
#include "platform/Screen.h"
#include "platform/WxConversions.h"

namespace
{
// Loaded in AnUnusableLayoutGivesTheDefault, this entry leaves the color bar hidden, which tells
// it apart from the default layout, where that bar is shown.
constexpr char kColorHidden[] = "1053,0,0,1,10,0,0,798,-1,-1,-1,-1";
constexpr char kMainFloating[] = "1054,1,1,1,10,1,0,0,200,400,-1,-1";

class FrameBars : public CFrameFixture
{
protected:
    static CSettingsKey Profile() { return CSettingsKey::CreateProfileSection("Toolbars").value(); }
    CDockManager& Docks() const { return Frame().GetDockManager(); }

    // The three toolbars and the view must lie below one another in list order, with the images
    // bar to the right of the view. The images bar must also have its default width of 151, so a
    // layout that only changed that width is noticed.
    void ExpectDefaultLayout() const
    {
        int bottom = 0;
        for (const wxWindow* window :
             std::initializer_list<wxWindow*>{Frame().m_wndColorBar, &ToolBar(), Frame().m_wndPropertiesBar, &View()})
        {
            EXPECT_TRUE(window->IsShownOnScreen());
            // GetBottom is the last row inside a rectangle: a bar at y 0 that is 30 high ends at
            // 29, and the next one normally starts at 30. Comparing with 29 therefore accepts bars
            // that touch but not one that starts higher up.
            EXPECT_GE(window->GetPosition().y, bottom);
            bottom = window->GetRect().GetBottom();
        }
        const CImagesBar& images = *Frame().m_wndImagesBar;
        EXPECT_TRUE(images.IsShownOnScreen());
        EXPECT_EQ(images.GetSize().x, 151);
        EXPECT_GT(images.GetPosition().x, View().GetRect().GetRight());
    }

    /// Waits until the screen shows every opaque pixel of the image on the button.
    bool Shows(ECommandId id, const CImageList& list, EMainToolbarImage index) const
    {
        const wxImage image = list.GetBitmap(index).ConvertToImage();
        // The toggle state and the button's rectangle are read again on every try, so a toolbar
        // that is still being laid out or toggled is judged by its latest state.
        return PumpUntil([&] {
            // The page button of the side shown is down, with its image a pixel to the right and lower.
            const wxPoint down = ToolBar().GetToolToggled(ToMenuId(id)) ? wxPoint(1, 1) : wxPoint();
            // The image is centered in its button: one of 24 pixels in a button of 30 starts 3
            // pixels in, or 4 when the button is down.
            wxRect place = wxRect(image.GetSize()).CenterIn(ToolBar().GetToolRect(ToMenuId(id)));
            place.Offset(down);
            const wxImage screen = CaptureScreen({ToolBar().ClientToScreen(place.GetTopLeft()), place.GetSize()});
            for (int y = 0; y < place.height; ++y)
                for (int x = 0; x < place.width; ++x)
                    if (image.GetAlpha(x, y) == wxALPHA_OPAQUE && ColorAt(screen, {x, y}) != ColorAt(image, {x, y}))
                        return false;
            return true;
        });
    }

    /// 0 stands for a separator.
    std::vector<int> Buttons() const
    {
        std::vector<int> commands;
        for (std::size_t i = 0; i < ToolBar().GetToolCount(); ++i)
        {
            const wxAuiToolBarItem& item = *ToolBar().FindToolByIndex(static_cast<int>(i));
            // Separators have no command of their own, so they are recorded as 0. This lets a test
            // compare the grouping of the buttons as well as their order.
            commands.push_back(item.GetKind() == wxITEM_SEPARATOR ? 0 : FromMenuId(item.GetId()));
        }
        return commands;
    }
};
} // namespace

TEST_F(FrameBars, ShowTheirButtonsOnOneSeamlessTile)
{
    // The pointer is parked in the corner because a button under it is drawn from the hot image
    // list, as the check after PointAtButton shows, and would not match the normal images.
    m_user.MouseMove(0, 0);
    Start();
    ExpectDefaultLayout();
    EXPECT_TRUE(Shows(ID_SHOW_FRONT, Frame().m_imageListMain, kFrontImage));
    EXPECT_TRUE(Shows(ID_UNDO, Frame().m_imageListMainDisabled, kUndoImage));
    PointAtButton(ID_SHOW_FRONT);
    EXPECT_TRUE(Shows(ID_SHOW_FRONT, Frame().m_imageListMainHot, kFrontImage));
    m_user.MouseMove(0, 0);

    // The expected background is one canvas as large as the client area, tiled from its origin.
    // Cutting each area out at its own frame coordinates means that a bar which began the tile at
    // its own corner would show a seam and fail.
    const wxRect client = Frame().GetClientSize();
    const auto tile = CCanvas::Create(FromWx(client.GetSize()));
    TileBitmap(*tile, tile->GetBounds());
    const wxRect dockArea(client.width - 100, 0, 100, View().GetPosition().y - 2);
    // The second area is a square of 20 by 20 pixels near the lower left of the images bar, 10
    // pixels in from its left side.
    const wxRect images = Frame().m_wndImagesBar->GetRect();
    for (const wxRect& area : {dockArea, wxRect(images.x + 10, images.GetBottom() - 30, 20, 20)})
        EXPECT_TRUE(PumpUntil([&] {
            const wxImage screen = CaptureScreen({Frame().ClientToScreen(area.GetTopLeft()), area.GetSize()});
            // Both spans cover raw RGB data, 3 bytes a pixel, so the small square compares 1200
            // bytes. The temporary images behind the second span live until the end of this full
            // expression; a span stored in a variable first would point at freed pixels.
            return std::ranges::equal(
                std::span(screen.GetData(), area.width * area.height * 3),
                std::span(tile->ToImage().GetSubImage(area).GetData(), area.width * area.height * 3));
        }));
}

TEST_F(FrameBars, MainToolbarFitsTheKindOfLabelDockedOrFloating)
{
    // These follow the page buttons for every kind of label. The leading 0 is the separator after
    // the pages, so a kind with four sides gives 4 + 14 = 18 entries and one with three sides
    // gives 17.
    const std::vector<int> rest = {0, ID_ZOOM_OUT,      ID_ZOOM_IN, 0,       ID_READ_CD, 0, ID_INSERT_MENU,
                                   0, ID_TOGGLE_GUIDES, 0,          ID_UNDO, ID_REDO,    0, ID_FILE_PRINT};
    // The first flag of the kind adds the second disc button and selects the numbered disc image.
    // The second flag puts the back before the front and gives the first button the DVD case
    // image. The four cases cover each combination.
    const struct
    {
        CLabelKind kind;
        std::vector<int> sides;
        EMainToolbarImage firstImage;
        EMainToolbarImage discImage;
    } cases[] = {
        {{true, true}, {ID_SHOW_BACK, ID_SHOW_FRONT, ID_SHOW_DISC1, ID_SHOW_DISC2}, kDvdCaseImage, kDisc1Image},
        {{false, true}, {ID_SHOW_BACK, ID_SHOW_FRONT, ID_SHOW_DISC1}, kDvdCaseImage, kDiscImage},
        {{true, false}, {ID_SHOW_FRONT, ID_SHOW_BACK, ID_SHOW_DISC1, ID_SHOW_DISC2}, kFrontImage, kDisc1Image},
        {{false, false}, {ID_SHOW_FRONT, ID_SHOW_BACK, ID_SHOW_DISC1}, kFrontImage, kDiscImage},
    };
    const std::pair<ECommandId, const char*> tooltips[] = {
        {ID_SHOW_FRONT, "Show the Front Cover"},
        {ID_SHOW_BACK, "Show the Back Cover"},
        {ID_SHOW_DISC1, "Show the Disc Label"},
        {ID_SHOW_DISC2, ""},
        {ID_ZOOM_IN, "Zoom In"},
        {ID_ZOOM_OUT, "Zoom Out"},
    };

    m_user.MouseMove(0, 0);
    // Each layout gets a run of its own: it is stored before Start, and the Stop at the end of the
    // loop closes that run before the next string is written.
    for (const char* layout : {"", kMainFloating, "1054,1,0,4,10,0,0,0,-1,-1,-1,-1"})
    {
        SCOPED_TRACE(layout);
        Profile().SetString("Layout", layout);
        Start();
        for (const auto& test : cases)
        {
            Doc().NewDocument(test.kind, false);
            std::vector<int> expected = test.sides;
            expected.insert(expected.end(), rest.begin(), rest.end());
            EXPECT_EQ(Buttons(), expected);
            for (const auto& [id, tooltip] : tooltips)
            {
                // ID_SHOW_DISC2 has no button for kinds with one disc, so FindTool may return null
                // here. The exact set of buttons was already compared above.
                if (const wxAuiToolBarItem* button = ToolBar().FindTool(ToMenuId(id)))
                {
                    EXPECT_EQ(button->GetShortHelp(), tooltip) << id;
                }
            }
            EXPECT_TRUE(Shows(static_cast<ECommandId>(test.sides[0]), Frame().m_imageListMain, test.firstImage));
            EXPECT_TRUE(Shows(ID_SHOW_DISC1, Frame().m_imageListMain, test.discImage));
            // Whether printing is possible depends on the state of the program, so the expected
            // image list is taken from the command itself and the test holds in both cases.
            const bool canPrint = Frame().IsCommandEnabled(ID_FILE_PRINT);
            EXPECT_TRUE(Shows(ID_FILE_PRINT, canPrint ? Frame().m_imageListMain : Frame().m_imageListMainDisabled,
                              kPrintImage));
        }
        Stop();
    }
}

TEST_F(FrameBars, TicksFollowTheBarsHoweverTheyAreHidden)
{
    Profile().SetString("Layout", kMainFloating);
    Start();
    // The Main toolbar floats in this layout and so appears later than the frame. Without the
    // wait, the first toggle could act on a bar that is not shown yet.
    ASSERT_TRUE(PumpUntil([&] { return ToolBar().IsShownOnScreen(); }));
    const std::pair<ECommandId, wxWindow*> bars[] = {{ID_TOGGLE_COLOR_BAR, Frame().m_wndColorBar},
                                                     {ID_TOGGLE_MAIN_BAR, &ToolBar()},
                                                     {ID_TOGGLE_PROPERTIES_BAR, Frame().m_wndPropertiesBar},
                                                     {ID_TOGGLE_IMAGES_BAR, Frame().m_wndImagesBar}};
    // All four bars start shown, so the first choice of each command must hide its bar and the
    // second must bring it back. The tick has to agree with the bar after both.
    for (const auto& [id, bar] : bars)
        for (const bool shown : {false, true})
        {
            Choose(id);
            EXPECT_EQ(bar->IsShownOnScreen(), shown) << id;
            EXPECT_EQ(Item(id).IsChecked(), shown) << id;
        }

    // The floating toolbar has just been hidden and shown again, and its buttons must still reach
    // the view.
    ClickButton(ID_SHOW_BACK);
    EXPECT_TRUE(PumpUntil([&] { return View().m_strCurrentSide == Side::Back; }));

    // The toolbar floats, so its top-level parent is the small floating window. With a docked
    // toolbar the same call would close the main frame.
    wxGetTopLevelParent(&ToolBar())->Close();
    // wxWidgets destroys a closed top-level window later, from its pending list. Emptying that
    // list first makes sure the tick and the toggle are tried after the floating window is really
    // gone.
    PumpUntil([] { return wxPendingDelete.empty(); });
    EXPECT_FALSE(Item(ID_TOGGLE_MAIN_BAR).IsChecked());
    Choose(ID_TOGGLE_MAIN_BAR);
    EXPECT_TRUE(ToolBar().IsShownOnScreen());
}

TEST_F(FrameBars, ComeBackWhereTheyWereLeft)
{
    Start();
    const wxRect images = Frame().m_wndImagesBar->GetScreenRect();
    // The point lies 3 pixels left of the images bar, on its sizing edge. Dragging left from there
    // widens the bar, so 60 pixels turn a width of 151 into 211.
    const wxPoint sash(images.x - 3, images.y + 100);
    m_user.MouseMove(sash);
    m_user.MouseDown();
    m_user.MouseMove(sash - wxPoint(60, 0));
    m_user.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return Frame().m_wndImagesBar->GetSize().x == images.width + 60; }));
    // The bar is hidden after it was widened, so the new width has to be kept for a bar that is
    // not on the screen; the last check of the test relies on it.
    Choose(ID_TOGGLE_IMAGES_BAR);
    Docks().GetPane(Frame().m_wndColorBar).Bottom().Position(40);
    Docks().GetPane(Frame().m_wndPropertiesBar).Float().FloatingPosition(300, 500);
    // Changes to the panes take effect only with Update, which must therefore come before Stop.
    Docks().Update();
    Stop();

    // A floating bar waits for the main window, and is not forgotten when the program ends before that shows.
    ASSERT_TRUE(GetApp().InitInstance());
    EXPECT_FALSE(wxGetTopLevelParent(Frame().m_wndPropertiesBar)->IsShown());
    Stop();

    Start();
    EXPECT_TRUE(PumpUntil([&] { return Frame().m_wndPropertiesBar->IsShownOnScreen(); }));
    EXPECT_EQ(wxGetTopLevelParent(Frame().m_wndPropertiesBar)->GetPosition(), wxPoint(300, 500));
    EXPECT_GT(Frame().m_wndColorBar->GetPosition().y, View().GetRect().GetBottom());
    EXPECT_GT(Frame().m_wndColorBar->GetPosition().x, 40);
    EXPECT_FALSE(Item(ID_TOGGLE_IMAGES_BAR).IsChecked());
    Choose(ID_TOGGLE_IMAGES_BAR);
    EXPECT_EQ(Frame().m_wndImagesBar->GetSize().x, images.width + 60);
}

TEST_F(FrameBars, AnUnusableLayoutGivesTheDefault)
{
    Start();
    // This layout differs from the default in two visible ways, a hidden color bar and an images
    // bar 250 wide, so a fall back to the default can be seen.
    const std::string valid = std::string(kColorHidden) + ";1057,1,0,4,0,0,0,250,-1,-1,136,458";
    // Each string must be refused as a whole, even where it begins with usable entries. Cutting 8
    // characters removes ",136,458" and leaves the last entry with 10 of its 12 fields.
    for (const std::string& layout : {
             std::string(), valid.substr(0, valid.size() - 8), std::string("layout2|name=View;state=2;dir=5|"),
             valid + ";1099,1,0,1,10,0,0,100,-1,-1,-1,-1", // no such bar
             valid + ";1060,1,0,4,10,0,0,100,-1,-1,-1,-1", // it cannot dock at the left
         })
    {
        SCOPED_TRACE(layout);
        // The usable layout is loaded first in every round. Otherwise the bars would still stand
        // in the default left by the previous round, and the check after the second load could
        // pass although nothing was reset.
        Profile().SetString("Layout", valid);
        Frame().LoadBarLayout();
        ASSERT_FALSE(Frame().m_wndColorBar->IsShown());
        ASSERT_EQ(Frame().m_wndImagesBar->GetSize().x, 250);

        Profile().SetString("Layout", layout);
        EXPECT_FALSE(Frame().IsBarStateValid("Toolbars"));
        Frame().LoadBarLayout();
        ExpectDefaultLayout();
        // The same section was invalid before the load, so LoadBarLayout must have put a usable
        // layout in its place and not just arranged the bars.
        EXPECT_TRUE(Frame().IsBarStateValid("Toolbars"));
    }
}

TEST_F(FrameBars, AFirstRunReplacesEvenAValidLayout)
{
    // Without the HelpScreen setting the start counts as a first run, and the stored layout is
    // then replaced although it is valid.
    Settings().DeleteValue(Setting::HelpScreen);
    Profile().SetString("Layout", kColorHidden);
    Start();
    ExpectDefaultLayout();
    // The profile must already hold the new layout while the frame runs, with all four bars marked
    // as shown.
    EXPECT_THAT(ParseBarStates(Profile().QueryString("Layout").value()),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Field(&CBarState::shown, true))));
}

TEST_F(FrameBars, ABarLeftOnAScreenThatIsGoneComesBackOnThisOne)
{
    // The bar was left floating at x 5000 and is 9000 high, so both its place and its height have
    // to be brought back to the present screen.
    Profile().SetString("Layout", "1057,1,1,2,0,0,0,151,5000,300,136,9000");
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Frame().m_wndImagesBar->IsShownOnScreen(); }));
    const wxRect bar = wxGetTopLevelParent(Frame().m_wndImagesBar)->GetRect();
    EXPECT_TRUE(GetWorkArea().Contains(bar.GetTopRight()));
    EXPECT_LE(bar.height, GetWorkArea().height);
}

namespace
{
class BarsThatDoNotFit : public FrameBars
{
protected:
    /// Every docked toolbar lies inside the main window, and every button of the Main toolbar inside that.
    void ExpectEveryButtonReachable() const
    {
        // Bar rectangles are relative to the frame's client area, so the client rectangle is built
        // from the size alone and starts at 0,0.
        const wxRect client(Frame().GetClientSize());
        for (wxWindow* bar :
             std::initializer_list<wxWindow*>{Frame().m_wndColorBar, &ToolBar(), Frame().m_wndPropertiesBar})
        {
            ASSERT_TRUE(bar->IsShownOnScreen()) << bar->GetId();
            EXPECT_TRUE(client.Contains(bar->GetRect()))
                << bar->GetId() << " lies at " << bar->GetRect().x << "," << bar->GetRect().y << " "
                << bar->GetRect().width << "x" << bar->GetRect().height << " in " << client.width;
        }
        // A button that does not fit is listed by the overflow button, which then shows at the bar's end.
        const bool narrow = ToolBar().GetSize().x < ToolBar().GetMinSize().x;
        EXPECT_TRUE(ToolBar().GetOverflowVisible());
        for (const int id : Buttons())
            EXPECT_TRUE(id == 0 || narrow || ToolBar().GetToolFits(ToMenuId(static_cast<ECommandId>(id)))) << id;
    }
};
} // namespace

TEST_F(BarsThatDoNotFit, ABarDockedBesideAnotherMovesToARowOfItsOwn)
{
    // The Main toolbar docked at the end of the Properties toolbar's row.
    Profile().SetString("Layout", std::to_string(IDW_MAIN_TOOLBAR) + ",1,0,1,10,2,1,0,-1,-1,-1,-1");
    Start();
    ExpectEveryButtonReachable();
    // The saved layout is read only after Stop, so it describes the bars as the finished run left
    // them.
    Stop();
    const std::vector<CBarState> saved = ParseBarStates(Profile().QueryString("Layout").value_or(""));
    const auto row = [&](int id) { return std::ranges::find(saved, id, &CBarState::id)->row; };
    // This must come before the lookups below, because row dereferences what find returns and
    // needs the entries to be there.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_NE(row(IDW_MAIN_TOOLBAR), row(IDW_PROPERTIES_BAR));
    // The corrected layout has to work when it is read back as well, not only in the run that
    // corrected it.
    Start();
    ExpectEveryButtonReachable();
}

TEST_F(BarsThatDoNotFit, ASmallWindowKeepsEveryButtonOfItsBars)
{
    Start();
    // The window shrinks twice and then grows, so the last size checks that bars squeezed at 640
    // pixels recover when there is room again.
    for (const wxSize size : {wxSize(800, 600), wxSize(640, 480), wxSize(1080, 824)})
    {
        Frame().SetSize(size);
        ASSERT_TRUE(PumpUntil([&] { return Frame().GetSize() == size; }));
        // The condition never holds, so this simply handles events for 200 milliseconds and lets
        // the layout settle after the resize. The result is ignored on purpose.
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        SCOPED_TRACE(size.x);
        ExpectEveryButtonReachable();
    }
}

TEST_F(FrameBars, TheImagesBarHasAGradientCaptionAndAGripOnItsEdge)
{
    m_user.MouseMove(0, 0);
    Start();
    const CImagesBar& images = *Frame().m_wndImagesBar;
    ASSERT_TRUE(PumpUntil([&] { return images.IsShownOnScreen(); }));
    const wxRect bar = images.GetScreenRect();
    // The caption is the strip of 18 pixels directly above the bar's own window.
    const wxRect caption(bar.x, bar.y - 18, bar.width, 18);
    EXPECT_TRUE(PumpUntil([&] {
        // The bands run from left to right, so a column has one color from top to bottom. Any sign
        // drawn in the last 14 columns would make the middle row differ from the top row.
        const wxImage shown = CaptureScreen(caption);
        // The close area at the right end shows nothing but the caption's bands.
        for (int x = caption.width - 14; x < caption.width; ++x)
            if (ColorAt(shown, {x, caption.height / 2}) != ColorAt(shown, {x, 0}))
                return false;
        return ColorAt(shown, {0, 0}) == GetCaptionBandColor(0) &&
               ColorAt(shown, {caption.width - 1, caption.height - 1}) == GetCaptionBandColor(kCaptionBands - 1);
    }));
    EXPECT_EQ(GetCaptionBandColor(0), kCaptionStart);

    // The sizing edge between the view and the bar: the tile, a raised frame and the grip in the middle.
    const wxRect edge(bar.x - 7, caption.y, 7, bar.GetBottom() - caption.y + 1);
    const auto tile = CCanvas::Create(FromWx(Frame().GetClientSize()));
    TileBitmap(*tile, tile->GetBounds());
    // The tile starts at the frame's client origin, so the edge's screen position is converted
    // before the expected background is cut out.
    const wxPoint corner = Frame().ScreenToClient(edge.GetTopLeft());
    EXPECT_TRUE(PumpUntil([&] {
        const wxImage shown = CaptureScreen(edge);
        const wxImage expected = tile->ToImage().GetSubImage({corner, edge.GetSize()});
        // These are the first and last rows with a pixel that differs from the tile, leaving out
        // the outer frame. In an edge 418 high, a grip from row 178 to 240 has 63 rows and its
        // middle at 209. With no difference both stay -1, the height comes out as 1 and the check
        // fails.
        int first = -1;
        int last = -1;
        for (int y = 1; y < edge.height - 1; ++y)
            for (int x = 1; x < edge.width - 1; ++x)
                if (ColorAt(shown, {x, y}) != ColorAt(expected, {x, y}))
                {
                    first = first < 0 ? y : first;
                    last = y;
                }
        const bool raised = ColorAt(shown, {0, 1}) == kBarHighlight && ColorAt(shown, {6, 1}) == kBarShadow;
        return raised && last - first + 1 == 63 && std::abs((first + last) / 2 - edge.height / 2) <= 1;
    }));
}

TEST_F(FrameBars, AClickOnTheCloseAreaHidesTheImagesBarButNotABarCalledView)
{
    Start();
    CImagesBar& images = *Frame().m_wndImagesBar;
    auto* other = new wxWindow(&Frame(), wxID_ANY);
    wxAuiPaneInfo pane;
    // The second pane differs from the images bar in what matters here, its caption, for which a
    // click in the close area must do nothing.
    Docks().AddPane(other, pane.Caption(kUnclosableCaption).Left().BestSize(150, 200));
    Docks().Update();
    // The clicks arrive in order, so once the second has hidden its bar the first has had its chance.
    for (wxWindow* window : {other, static_cast<wxWindow*>(&images)})
    {
        ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
        const wxRect rect = window->GetScreenRect();
        // This is the middle of the caption's 18 rows and well inside the 14 columns of the close
        // area.
        m_user.MouseMove(rect.GetRight() - 5, rect.y - 9);
        m_user.MouseClick();
    }
    EXPECT_TRUE(PumpUntil([&] { return !images.IsShownOnScreen(); }));
    EXPECT_FALSE(Item(ID_TOGGLE_IMAGES_BAR).IsChecked());
    EXPECT_TRUE(other->IsShownOnScreen());
    // The pane is detached before its window is destroyed, so the dock manager does not keep a
    // pane for a window that no longer exists.
    Docks().DetachPane(other);
    other->Destroy();
    Choose(ID_TOGGLE_IMAGES_BAR);
    EXPECT_TRUE(images.IsShownOnScreen());
}
