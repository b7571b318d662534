/*
 * Tests how a picture with a key colour becomes a window of that shape, first through
 * BitmapToRegion alone and then with the splash window on the screen. The region tests draw small
 * pictures from rows of characters and compare rectangles; the window tests compare a screen
 * capture with the picture and follow how the splash hides.
 */
#include "controls/SplashDlg.h"

#include "platform/Resources.h"
#include "platform/WxConversions.h"
#include "res/ResourceIds.h"
#include "tests/support/GuiSession.h"
#include "tests/support/Printers.h"
#include "tests/support/User.h"

#include <gmock/gmock.h>
#include <wx/app.h>
#include <wx/display.h>

using namespace std::chrono_literals;

namespace
{

/// A full stop is the key colour; every other pixel misses it by the least amount.
wxImage MakePicture(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    wxImage picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetRGB(x, y, 0xFF, 0, rows[y][x] == '.' ? 0xFF : 0xFE);
    return picture;
}

} // namespace

TEST(BitmapToRegion, FollowsEdgesAndHoles)
{
    const wxImage picture = MakePicture({".###", "#..#", "....", "##.."});
    const CRegion solid = BitmapToRegion(picture, kMaskColor, true);
    // Rectangles come row by row from left to right: row 1, "#..#", gives two, and row 2, all key
    // colour, gives none.
    EXPECT_THAT(solid.GetRects(),
                testing::ElementsAre(CRect{1, 0, 4, 1}, CRect{0, 1, 1, 2}, CRect{3, 1, 4, 2}, CRect{0, 3, 2, 4}));
    EXPECT_EQ(BitmapToRegion(picture, kMaskColor, false), CRegion({0, 0, 4, 4}).Subtracted(solid));
}

TEST(BitmapToRegion, IsAllOrNothingWithoutTheKey)
{
    const wxImage picture = MakePicture({"###", "###"});
    EXPECT_EQ(BitmapToRegion(picture, kMaskColor, true), CRegion({0, 0, 3, 2}));
    EXPECT_TRUE(BitmapToRegion(picture, kMaskColor, false).IsEmpty());
    EXPECT_TRUE(BitmapToRegion(wxImage(), kMaskColor, true).IsEmpty());
}

TEST(BitmapToRegion, KeepsThousandsOfRuns)
{
    std::vector<std::string> rows(80, std::string(80, '.'));
    // A chessboard has 40 single pixels in each of 80 rows, and none share an edge, so none can
    // merge: 3200 rectangles.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = y % 2; x < rows[y].size(); x += 2)
            rows[y][x] = '#';
    EXPECT_EQ(BitmapToRegion(MakePicture(rows), kMaskColor, true).GetRects().size(), 3200u);
}

TEST(SplashDlg, ShowsThePictureCutToShapeInTheMiddleOfTheScreen)
{
    const wxImage picture = LoadImageResource(IDB_SPLASH);
    CSplashDlg splash(1h);
    splash.Show();

    const wxRect area = wxRect(picture.GetSize()).CentreIn(wxDisplay().GetClientArea());
    // One pixel left of the window stands for the whole desktop, which must therefore be of one
    // colour here.
    const COLORREF desktop = ColorAt(CaptureScreen({area.x - 1, area.y, 1, 1}), {0, 0});
    EXPECT_TRUE(PumpUntil([&] {
        const wxImage screen = CaptureScreen(area);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
            {
                // Beyond the shape the desktop shows: the same colour as beside the window.
                const COLORREF own = ColorAt(picture, {x, y});
                if (ColorAt(screen, {x, y}) != (own == kMaskColor ? desktop : own))
                    return false;
            }
        return true;
    }));
}

TEST(SplashDlg, HidesButStaysWhenItsTimeIsUpOrItIsClosed)
{
    CSplashDlg brief(30ms);
    CSplashDlg lasting(1h);
    lasting.Show();
    brief.Show();
    EXPECT_TRUE(PumpUntil([&] { return !brief.IsShown(); }));
    EXPECT_TRUE(lasting.IsShown());
    // Once its time is up the splash must refuse to be shown again.
    EXPECT_FALSE(brief.Show());

    lasting.Close();
    EXPECT_FALSE(lasting.IsShown());
    // Both are local objects, so a deletion scheduled by wxWidgets would destroy them a second
    // time.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(&brief));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(&lasting));
}
