/*
 * Drives the images bar of a running frame with simulated mouse and key input, hand-made toolkit
 * events and direct gallery calls, then checks the outcome in window labels, application state,
 * stored settings and screen captures. The fixtures write picture folders, start the program and
 * wait. Searching and thumbnail making go on in the background, so a test first waits for the
 * bar's label to reach the expected count, then for the cells in view to settle, and after that
 * reads cells and entries. The tests share no folders or state of their own, but they read the
 * workers' flags and the entry list through GetApp().
 */
#include "gallery/ImagesBar.h"

#include "app/SettingNames.h"
#include "canvas/TimerIds.h"
#include "controls/CheckImageButton.h"
#include "gallery/GalleryEntryList.h"
#include "gallery/ImageSearchDlg.h"
#include "gallery/ImageThumbButton.h"
#include "gallery/PictureMasks.h"
#include "gallery/ThumbnailGallery.h"
#include "platform/Files.h"
#include "platform/ImageLimits.h"
#include "platform/Raster.h"
#include "platform/Thumbnail.h"
#include "platform/WxConversions.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/PictureFixtures.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dirctrl.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;

namespace
{
// Tests call Start() before using Bar() or Gallery(), which reach through the frame. MakeFolder
// depends on m_folders alone and is usually called earlier, so that the pictures exist when a
// search is requested.
class ImagesBar : public CFrameFixture
{
protected:
    CImagesBar& Bar() const { return *Frame().m_wndImagesBar; }
    CThumbnailGallery& Gallery() const { return Bar().GetGallery(); }

    /// A folder of pictures in the temporary folder; a name ending in "/" is a subfolder.
    fs::path MakeFolder(const std::string& name, const std::vector<std::pair<std::string, Bytes>>& files) const
    {
        const fs::path folder = m_folders / name;
        for (const auto& [file, bytes] : files)
        {
            // The parent is made for each file, so "inner/leaf.gif" brings its folder "inner" into
            // being without an entry of its own.
            fs::create_directories((folder / file).parent_path());
            // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
            // returns a value.
            EXPECT_TRUE(WriteFileAtomically(folder / file, bytes));
        }
        // With an empty list the loop makes nothing, so the folder is made here; where it exists
        // already the call does nothing.
        fs::create_directories(folder);
        return folder;
    }

    /// Waits until the search has ended and every cell in view shows what it can.
    bool WaitUntilShown() const
    {
        // The flags are tested first, so the cells are looked at once both workers are idle and
        // the gallery is settled. No cells at all counts as not yet shown, so a wait on an empty
        // gallery runs into its time limit.
        return PumpUntil([&] {
            if (GetApp().m_bSearchRunning || GetApp().m_bThumbnailsRunning || !Gallery().IsSettled())
                return false;
            const auto cells = Gallery().GetPlacedCells();
            return !cells.empty() && std::ranges::none_of(cells, [](const CImageThumbButton* cell) {
                // A cell whose entry can't be found counts as unsettled, just like one still
                // waiting for its thumbnail. A failed picture must be settled too, or the wait
                // would not end for it.
                const auto entry = GetApp().m_arrGalleryEntries.Get(cell->GetEntry());
                return !entry || !entry->IsSettled() || cell->IsWaiting();
            });
        });
    }

    // Looks through the placed cells alone, so a picture scrolled far out of view gives null even
    // though its entry exists. It reads each cell's entry without a check, so call it after
    // WaitUntilShown.
    const CImageThumbButton* FindCell(std::string_view name) const
    {
        for (const CImageThumbButton* cell : Gallery().GetPlacedCells())
            if (GetApp().m_arrGalleryEntries.Get(cell->GetEntry())->name == name)
                return cell;
        return nullptr;
    }

    // Reads the whole entry list, in view or not, and sorts it, so that expectations don't depend
    // on the order in which a scan finds files. "[No Background]" sorts before names in lower case
    // because '[' precedes 'a'.
    std::vector<std::string> EntryNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < GetApp().m_arrGalleryEntries.GetCount(); ++i)
            names.push_back(GetApp().m_arrGalleryEntries.Get(i)->name);
        std::ranges::sort(names);
        return names;
    }

    /// Pictures in PNG, whose thumbnails have exactly the colours of their quarters.
    static std::vector<std::pair<std::string, Bytes>> ManyPngs(int count)
    {
        // Encoded once and written under each name, which keeps a folder of a thousand pictures
        // cheap to make.
        const Bytes picture = MakePictureFile(kImagePng, {120, 90});
        std::vector<std::pair<std::string, Bytes>> files;
        // Counting from 10000 keeps the names equally long, so their alphabetical order is the
        // numerical one: p10000.png for the first, p10999.png for the thousandth.
        for (int i = 0; i < count; ++i)
            files.emplace_back("p" + std::to_string(10000 + i) + ".png", picture);
        return files;
    }

    /// The thumbnail of a picture from ManyPngs shows its quarters on the screen, in the cell's square.
    static bool ShowsQuarters(const CImageThumbButton& cell)
    {
        // A 120 x 90 picture shrinks to 110 x 82 and starts (110 - 82) / 2 = 14 pixels down, with
        // its middle at about y = 55. The point (20, 30) is therefore in the upper left quarter
        // and (90, 80) in the lower right one.
        const wxImage square = CaptureScreen({cell.GetScreenPosition(), wxSize(110, 110)});
        // 110 x 82, centred from top to bottom.
        return ColorAt(square, {20, 30}) == kQuarterColors[0] && ColorAt(square, {90, 80}) == kQuarterColors[3];
    }

    /// GIF files are decoded by a program of their own, which takes long enough to be seen at work.
    static std::vector<std::pair<std::string, Bytes>> ManyPictures(int count, int format = kImageJpeg)
    {
        const Bytes picture = MakePictureFile(format, {640, 480});
        // Any format other than kImageGif gets the extension .jpg, so pass one of the two.
        const std::string extension = format == kImageGif ? ".gif" : ".jpg";
        std::vector<std::pair<std::string, Bytes>> files;
        for (int i = 0; i < count; ++i)
            files.emplace_back("p" + std::to_string(1000 + i) + extension, picture);
        return files;
    }
};
} // namespace

// One walk through the chooser in which each step builds on the state left by the one before:
// search, file type, subfolders, default folder, close.
TEST_F(ImagesBar, ChoosingAFolderShowsItsPicturesWithTheirTips)
{
    // Four of the five files count as pictures: broken.jpg does so by its extension although its
    // bytes don't decode, leaf.gif because subfolders are searched, and notes.txt not at all.
    const fs::path folder = MakeFolder("pictures", {{"sea.jpg", MakePictureFile(kImageJpeg, {400, 300})},
                                                    {"small.png", MakePictureFile(kImagePng, {80, 60})},
                                                    {"broken.jpg", Bytes(5000, 0x41)},
                                                    {"inner/leaf.gif", MakePictureFile(kImageGif, {200, 100})},
                                                    {"notes.txt", Bytes(10, 0x41)}});
    Start();
    // Set before the chooser opens, so that its first search takes in subfolders and the file
    // types of the first choice.
    GetApp().m_nBrowseSubfolder = 1;
    GetApp().m_nBrowseFilter = 0;
    m_user.ClickOn(Bar().GetSearchButton());
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetSearchDialog() && Bar().GetSearchDialog()->IsShownOnScreen(); }));
    CImageSearchDlg& chooser = *Bar().GetSearchDialog();
    // A second click leaves the one chooser.
    Bar().OnImageSearch();
    EXPECT_EQ(Bar().GetSearchDialog(), &chooser);

    // Selecting a folder in the tree is enough to start the search; no button is pressed.
    chooser.GetTree().SetPath(PathToWx(folder));
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (4)"; }));
    ASSERT_TRUE(WaitUntilShown());
    // Five names against a label of 4: the label leaves "[No Background]" out of its count.
    EXPECT_THAT(EntryNames(),
                testing::ElementsAre("[No Background]", "broken.jpg", "leaf.gif", "sea.jpg", "small.png"));
    EXPECT_EQ(GetApp().m_strBrowseCurrentPath, folder);

    const CImageThumbButton* sea = FindCell("sea.jpg");
    ASSERT_TRUE(sea);
    // The size is read from the written file, because the length of an encoded JPEG is not a
    // number the test could fix beforehand.
    const std::string tip = "sea.jpg\nDimensions: 400 x 300\nSize: " +
                            FormatFileSize(static_cast<std::uint32_t>(fs::file_size(folder / "sea.jpg"))) +
                            "\nFolder: " + folder.string();
    EXPECT_EQ(sea->GetTipText(), tip);
    EXPECT_EQ(WxToAnsi(sea->GetToolTipText()), tip);
    // Thirty characters are the name (8), the line break (1), "Dimensions: " (12) and "200 x 100"
    // (9), so the comparison stops right before the size.
    EXPECT_EQ(FindCell("leaf.gif")->GetTipText().substr(0, 30), "leaf.gif\nDimensions: 200 x 100");
    // A picture that does not decode shows its name only and is not waited for.
    const CImageThumbButton* broken = FindCell("broken.jpg");
    EXPECT_TRUE(GetApp().m_arrGalleryEntries.Get(broken->GetEntry())->failed);
    EXPECT_FALSE(broken->IsWaiting());
    EXPECT_EQ(broken->GetTipText(), "");
    EXPECT_EQ(FindCell("[No Background]")->GetTipText(), "");
    EXPECT_TRUE(PumpUntil([&] { return chooser.GetTitle() == " 4 Images Found"; }));
    EXPECT_TRUE(PumpUntil([&] { return chooser.GetCloseButton().GetLabel() == "Close"; }));

    // Another file type searches the same folder again at once, and is remembered.
    chooser.GetFileTypes().SetSelection(5);
    // SetSelection changes the choice without sending an event, so the event a user's choice would
    // cause is built by hand. The same object is sent again below, after the selection has gone
    // back to 0.
    wxCommandEvent choice(wxEVT_CHOICE, chooser.GetFileTypes().GetId());
    choice.SetEventObject(&chooser.GetFileTypes());
    chooser.GetFileTypes().ProcessWindowEvent(choice);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (1)"; }));
    EXPECT_TRUE(PumpUntil([&] { return chooser.GetTitle() == " 1 Image Found"; }));
    EXPECT_EQ(Settings().QueryNumber(Setting::BrowseFilter), 5);
    EXPECT_EQ(GetApp().m_nBrowseFilter, 5);

    // Without subfolders the GIF below is not found either way.
    chooser.GetFileTypes().SetSelection(0);
    chooser.GetFileTypes().ProcessWindowEvent(choice);
    m_user.ClickOn(chooser.GetSubfolders());
    ASSERT_TRUE(PumpUntil([&] { return Settings().QueryNumber(Setting::BrowseSubfolder) == 0; }));
    // The label follows the count while a scan runs, so 3 could be a passing value on the way to
    // 4. Waiting for the cells as well lets the search come to its end; leaf.gif is the one that
    // drops out.
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (3)" && WaitUntilShown(); }));
    EXPECT_THAT(EntryNames(), testing::ElementsAre("[No Background]", "broken.jpg", "sea.jpg", "small.png"));

    // The button is enabled while the chosen folder differs from the stored default, and goes grey
    // once the two are the same.
    EXPECT_TRUE(chooser.GetSetDefault().IsEnabled());
    m_user.ClickOn(chooser.GetSetDefault());
    ASSERT_TRUE(PumpUntil([&] { return Settings().QueryString(Setting::BrowseDefaultPath) == folder.string(); }));
    EXPECT_FALSE(chooser.GetSetDefault().IsEnabled());

    ASSERT_TRUE(PumpUntil([&] { return chooser.GetCloseButton().GetLabel() == "Close"; }));
    m_user.ClickOn(chooser.GetCloseButton());
    // Closing is complete when the bar no longer has a dialog; the application's flag must have
    // fallen with it.
    EXPECT_TRUE(PumpUntil([&] { return !Bar().GetSearchDialog(); }));
    EXPECT_FALSE(GetApp().m_bSearchDialogOpen);
}

TEST_F(ImagesBar, TheChosenFolderIsScrolledWhollyIntoTheTreeAboveItsScrollBar)
{
    // Long names, so that the tree needs its horizontal scroll bar, and folders below to scroll on to.
    fs::path deep = m_folders / "";
    for (int level = 0; level < 8; ++level)
        deep /= "a folder of level " + std::to_string(level) + " with a name too long for the tree";
    fs::create_directories(deep);
    // The prefix "zz" sorts these twenty folders after "a folder of level 0", which puts their
    // rows below the opened branch.
    for (int i = 10; i < 30; ++i)
        fs::create_directories(m_folders / ("zz " + std::to_string(i)));
    // Stored before Start(), so that the chooser opens with the deepest folder already selected
    // and has to scroll to it by itself.
    Settings().SetString(Setting::BrowseDefaultPath, deep.string());
    Start();
    m_user.ClickOn(Bar().GetSearchButton());
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetSearchDialog() && Bar().GetSearchDialog()->IsShownOnScreen(); }));
    CImageSearchDlg& chooser = *Bar().GetSearchDialog();
    ASSERT_TRUE(WaitUntilUsable(chooser));
    wxTreeCtrl& tree = *chooser.GetTree().GetTreeCtrl();
    EXPECT_EQ(WxToPath(chooser.GetTree().GetPath()), deep);
    // Without a horizontal bar the checks below would say nothing about rows hidden behind it.
    ASSERT_FALSE(GetHorizontalScrollBarRect(tree).IsEmpty());

    // Gives the row in screen coordinates, as the mouse and the scroll bar's rectangle use them.
    // The tree refuses a rectangle for an item that isn't visible, which is reported as a failure.
    const auto rowOf = [&](const wxTreeItemId& item) {
        wxRect row;
        EXPECT_TRUE(tree.GetBoundingRect(item, row));
        return wxRect(tree.ClientToScreen(row.GetTopLeft()), row.GetSize());
    };
    // The bar is compared on its own, since a row inside the client area could still lie under a
    // bar drawn over it. GetBottom is the last pixel row belonging to the rectangle, hence "<="
    // for the view but "<" for the top of the bar.
    const auto isInView = [&](const wxRect& row) {
        const wxRect view(tree.ClientToScreen(wxPoint()), tree.GetClientSize());
        const wxRect bar = GetHorizontalScrollBarRect(tree);
        return row.GetTop() >= view.GetTop() && row.GetBottom() <= view.GetBottom() &&
               (bar.IsEmpty() || row.GetBottom() < bar.GetTop());
    };
    // The pointer comes up from below, across the bar, as from the options under the tree.
    const auto clickOn = [&](const wxTreeItemId& item) {
        // Measured before the pointer moves: if crossing the bar made the tree scroll, the click
        // would land on another row and the selection check after it would fail.
        const wxRect row = rowOf(item);
        const wxRect bar = GetHorizontalScrollBarRect(tree);
        m_user.MouseMove(bar.GetLeft() + row.GetWidth() / 3, bar.GetTop() + bar.GetHeight() / 2);
        // Lets the tree handle the pointer over the bar before the next move; otherwise the two
        // moves might be seen as one. The argument true makes a nested Yield return quietly
        // instead of raising an assertion.
        wxTheApp->Yield(true);
        m_user.MouseMove(row.GetLeft() + row.GetWidth() / 3, row.GetTop() + row.GetHeight() / 2);
        wxTheApp->Yield(true);
        m_user.MouseClick();
    };

    // The stored default folder.
    const wxTreeItemId chosen = tree.GetSelection();
    EXPECT_TRUE(isInView(rowOf(chosen)));
    clickOn(chosen);
    // The arrow keys pressed below go to the window with the focus, so the tree must have it
    // first.
    ASSERT_TRUE(PumpUntil([&] { return tree.HasFocus(); }));
    EXPECT_EQ(tree.GetSelection(), chosen);

    // Down the folders below, each scrolled into view at the bottom, until one lies as low as the tree puts any.
    bool lowest = false;
    for (int step = 0; step < 20 && !lowest; ++step)
    {
        // Taken before the key press, while the selection is still the row above the expected one.
        const wxTreeItemId next = tree.GetNextVisible(tree.GetSelection());
        m_user.Press({WXK_DOWN});
        ASSERT_TRUE(PumpUntil([&] { return tree.GetSelection() == next; }));
        const wxRect row = rowOf(next);
        EXPECT_TRUE(isInView(row)) << WxToAnsi(tree.GetItemText(next));
        // Within 5 pixels of the bottom is low enough: in a client area 300 high, a row whose
        // bottom edge is at y = 295 or beyond ends the loop.
        lowest = tree.ScreenToClient(row.GetBottomLeft()).y >= tree.GetClientSize().y - 5;
    }
    // Guards the last part, which is about the lowest row and would prove little on one further
    // up.
    ASSERT_TRUE(lowest);

    // A click on that row, with the row above it selected, chooses it.
    const wxTreeItemId low = tree.GetSelection();
    const wxRect lowRow = rowOf(low);
    m_user.Press({WXK_UP});
    ASSERT_TRUE(PumpUntil([&] { return tree.GetSelection() == tree.GetPrevVisible(low); }));
    // Moving the selection up must not have scrolled the tree, or the click would no longer test
    // the place at the bottom edge.
    ASSERT_EQ(rowOf(low), lowRow);
    clickOn(low);
    EXPECT_TRUE(PumpUntil([&] { return tree.GetSelection() == low; }));
    EXPECT_EQ(GetApp().m_strBrowseCurrentPath.filename(), WxToPath(tree.GetItemText(low)));
}

TEST_F(ImagesBar, WhileASearchRunsItsDotsStartAgainBeforeTheCaptionOutgrows260PixelsIn8Point5Bold)
{
    Start();
    m_user.ClickOn(Bar().GetSearchButton());
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetSearchDialog() && Bar().GetSearchDialog()->IsShownOnScreen(); }));
    CImageSearchDlg& chooser = *Bar().GetSearchDialog();

    // A scan that goes on: each tick of the chooser's clock adds a dot, up to where they start again, twice over.
    GetApp().m_bSearchRunning = true;
    // The timer is not started; it just lends its id to the events. No events are pumped inside
    // the loop, so ticks of a running clock can't slip in between.
    wxTimer clock(&chooser, IDT_SEARCH_PROGRESS);
    std::vector<wxString> captions;
    std::vector<std::size_t> restarts;
    // The limit of 500 ends the loop if the dots never start again; the count of restarts is then
    // asserted.
    while (captions.size() < 500 && restarts.size() < 2)
    {
        wxTimerEvent tick(clock);
        chooser.ProcessWindowEvent(tick);
        // A caption shorter than the last one marks a restart, and its index is noted before it is
        // added: lengths of 24, 25, 26, 24 would note index 3.
        if (!captions.empty() && chooser.GetTitle().length() < captions.back().length())
            restarts.push_back(captions.size());
        captions.push_back(chooser.GetTitle());
    }
    // Cleared before the assertion, which may leave the test, so that the teardown doesn't find a
    // search marked as running.
    GetApp().m_bSearchRunning = false;
    ASSERT_EQ(restarts.size(), 2u);

    const wxString found = wxString::Format(" Searching Images (%d)", GetApp().m_arrGalleryEntries.GetCount());
    // The last caption before the second restart ends a full round of dots, whereas the first
    // round depends on the caption the chooser had at the start.
    const wxString& widest = captions[restarts[1] - 1];
    EXPECT_EQ(captions[restarts[0]], found + " .");
    EXPECT_EQ(captions[restarts[1]], found + " .");
    // The length less the text and one space is the number of dots, so this also proves that
    // nothing but dots was added.
    EXPECT_EQ(widest, found + " " + wxString('.', widest.length() - found.length() - 1));
    wxMemoryDC measure;
    measure.SetFont(wxFontInfo(8.5).Bold().FaceName(GetApp().m_fontUI.GetFaceName()));
    // The first caption wider than 260 pixels is still shown, and the tick after it starts again.
    // So the widest measures more than 260, and the one a dot shorter at most 260.
    EXPECT_GT(measure.GetTextExtent(widest).x, 260);
    EXPECT_LE(measure.GetTextExtent(captions[restarts[1] - 2]).x, 260);
}

TEST_F(ImagesBar, ANewSearchWhileOneRunsShowsOnlyTheLatestFolder)
{
    // Slow GIF files keep the thumbnail worker busy long enough to be interrupted by the next
    // requests.
    const fs::path many = MakeFolder("many", ManyPictures(100, kImageGif));
    const fs::path few = MakeFolder(
        "few", {{"one.png", MakePictureFile(kImagePng, {50, 50})}, {"two.png", MakePictureFile(kImagePng, {60, 50})}});
    Start();
    Gallery().FillImageGallery(many, std::string(kPictureMasks[0]), true);
    ASSERT_TRUE(PumpUntil([&] { return !Gallery().GetPlacedCells().empty(); }));
    EXPECT_TRUE(GetApp().m_bThumbnailsRunning);
    // Two requests follow each other without events handled in between. The first names a folder
    // that doesn't exist, and neither it nor the hundred GIF files may leave entries behind.
    Gallery().FillImageGallery(m_folders / "nowhere", "*.png", true);
    Gallery().FillImageGallery(few, "*.png", true);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (2)"; }));
    ASSERT_TRUE(WaitUntilShown());
    EXPECT_THAT(EntryNames(), testing::ElementsAre("[No Background]", "one.png", "two.png"));
    // The 29 characters reach into the line after the dimensions, so a height such as 500 would
    // not pass for 50.
    EXPECT_EQ(FindCell("two.png")->GetTipText().substr(0, 29), "two.png\nDimensions: 60 x 50\nS");
}

TEST_F(ImagesBar, TheWheelScrollsTheCellsOfTheRowsInViewIntoPlace)
{
    const fs::path many = MakeFolder("many", ManyPictures(60));
    Start();
    Gallery().FillImageGallery(many, "*.jpg", false);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (60)"; }));
    ASSERT_TRUE(WaitUntilShown());
    ASSERT_TRUE(Bar().GetScrollBar().IsShown());
    const auto before = Gallery().GetPlacedCells();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front()->GetEntry(), 0);

    // The number of columns depends on the width of the bar, so it is asked for rather than
    // assumed.
    const int columns = Gallery().GetGrid().CountColumns(Gallery().GetClientSize().x);
    for (int step = 0; step < 5; ++step)
    {
        // The simulator has no wheel: the event is the one the toolkit sends for a turn toward the user.
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        // One notch toward the user: a rotation of minus one full delta.
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        // The event goes to a cell, as it would with the pointer over it, so the cell has to pass
        // the turn on for the gallery to scroll.
        wheel.SetEventObject(before.front());
        before.front()->ProcessWindowEvent(wheel);
        // Gives the scrolling up to two seconds to arrive. The result is ignored on purpose, since
        // the assertion after the loop decides whether it went far enough.
        PumpUntil([&] { return Gallery().GetOffset() >= 55 * (step + 1); }, std::chrono::seconds(2));
    }
    // One row is 132 pixels high, so at least one row has left the view and the first cell can't
    // be entry 0 any more.
    ASSERT_GE(Gallery().GetOffset(), 132);
    ASSERT_TRUE(WaitUntilShown());
    const auto after = Gallery().GetPlacedCells();
    // Whole rows scrolled away give the first entry and the remainder its position. At an offset
    // of 275 that is 275 / 132 = 2 rows, so entry 2 x columns, placed at y = -11.
    EXPECT_EQ(after.front()->GetEntry(), columns * (Gallery().GetOffset() / 132));
    EXPECT_EQ(after.front()->GetPosition().y, -(Gallery().GetOffset() % 132));
}

TEST_F(ImagesBar, ClosingTheProgramWhileBothWorkersRunEndsThem)
{
    const fs::path many = MakeFolder("many", ManyPictures(100, kImageGif));
    Start();
    Bar().OnImageSearch();
    ASSERT_TRUE(Bar().GetSearchDialog());
    // Right after the request the scan runs; once cells are placed their thumbnails are being made.
    Gallery().FillImageGallery(many, "*.gif", true);
    EXPECT_TRUE(GetApp().m_bSearchRunning);
    ASSERT_TRUE(PumpUntil([&] { return !Gallery().GetPlacedCells().empty(); }));
    EXPECT_TRUE(GetApp().m_bThumbnailsRunning);
    // Asked again while thumbnails are being made, so the program is closed in the midst of a
    // restart.
    Gallery().FillImageGallery(many, "*.gif", true);
    EXPECT_TRUE(GetApp().m_bSearchRunning || GetApp().m_bThumbnailsRunning);
    Stop();
    // Read without waiting: once Stop() returns, both workers must have ended and the entries must
    // be gone.
    EXPECT_FALSE(GetApp().m_bSearchRunning);
    EXPECT_FALSE(GetApp().m_bThumbnailsRunning);
    EXPECT_EQ(GetApp().m_arrGalleryEntries.GetCount(), 0);
    EXPECT_FALSE(GetApp().m_bSearchDialogOpen);
}

namespace
{
// Starts from a gallery with a single picture and the tip turned off, for tests that press, drag
// or click on its cells.
class ThumbCells : public ImagesBar
{
protected:
    void ShowPictures()
    {
        m_folder = MakeFolder("pictures", {{"sea.jpg", MakePictureFile(kImageJpeg, {400, 300})}});
        Start();
        // With the tip on, the first press on a picture brings up a message instead of starting a
        // drag.
        GetApp().m_bShowImageTip = false;
        Gallery().FillImageGallery(m_folder, "*.jpg", false);
        // A failed assertion in here leaves this helper, not the test that called it.
        ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (1)"; }));
        ASSERT_TRUE(WaitUntilShown());
    }

    // The objects stay owned by the view, so the pointers hold only until its objects change; call
    // it again after an edit or undo. The order is that of the view's list, where a picture just
    // added is expected last.
    std::vector<const CRichChild*> Images() const
    {
        std::vector<const CRichChild*> images;
        for (const auto& object : View().m_arrObjects)
            if (object->IsImage())
                images.push_back(object.get());
        return images;
    }

    // Uses the side of the thumbnail's square both ways, because the cell's own rectangle may be
    // higher than the square.
    wxPoint ThumbnailCentre(const CImageThumbButton& cell) const
    {
        const wxRect cellRect = cell.GetScreenRect();
        return {cellRect.x + Gallery().GetGrid().thumbSide / 2, cellRect.y + Gallery().GetGrid().thumbSide / 2};
    }

    // Returns right after the button is released, so callers wait for the drop to take effect.
    void Drag(wxPoint from, wxPoint to)
    {
        m_user.MouseMove(from);
        // The condition never holds, so this just handles events for the given time; the same
        // idiom serves as a pause in other tests here.
        PumpUntil([] { return false; }, std::chrono::milliseconds(50));
        m_user.MouseDown();
        for (int step = 1; step <= 10; ++step)
        {
            // Multiplying before dividing makes the tenth step land exactly on the target and
            // keeps short distances moving: for 7 pixels, step 5 gives 35 / 10 = 3, where 7 / 10
            // first would give 0.
            m_user.MouseMove(from + (to - from) * step / 10);
            PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        }
        m_user.MouseUp();
    }

    fs::path m_folder;
};
} // namespace

TEST_F(ThumbCells, APictureDraggedOntoTheDiscBecomesAnImageThereInOneUndoStep)
{
    ShowPictures();
    const CImageThumbButton& sea = *FindCell("sea.jpg");
    const CRichChild& disc = *View().FindObject(View().m_strCurrentSide);
    ASSERT_TRUE(disc.IsDisc());
    const wxRect outer = ToWx(View().GetObjectRect(disc, true, true));
    const wxRect hole = ToWx(View().GetObjectRect(disc, true, false));
    const wxPoint centre = View().ClientToScreen(outer.GetTopLeft() + outer.GetSize() / 2);
    // Halfway between the left edges of disc and hole, at mid height: with edges at x = 100 and
    // 300 the point is at 200, on the printed ring.
    const wxPoint onRing = View().ClientToScreen({(outer.x + hole.x) / 2, outer.y + outer.height / 2});
    const std::size_t before = Images().size();
    // Without this pause the next press could be taken with the last one as a double click, which
    // sets a background.
    const auto waitForDoubleClickTime = [] {
        PumpUntil([] { return false; },
                  std::chrono::milliseconds(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 100));
    };

    // Neither a drop on the bar itself nor one wholly inside the disc's hole adds anything.
    ASSERT_GT(hole.width, Gallery().GetGrid().thumbSide);
    for (const wxPoint& nowhere : {Bar().GetScreenRect().GetTopLeft() + wxPoint(60, 20), centre})
    {
        Drag(ThumbnailCentre(sea), nowhere);
        // The drag is given time to end before the checks, which expect that neither an image nor
        // an undo step has come of it.
        PumpUntil([&] { return !sea.IsDragging(); });
        EXPECT_EQ(Images().size(), before);
        EXPECT_FALSE(View().CanUndo());
        waitForDoubleClickTime();
    }

    Drag(ThumbnailCentre(sea), onRing);
    ASSERT_TRUE(PumpUntil([&] { return Images().size() == before + 1; }));
    const CRichChild& image = *Images().back();
    EXPECT_EQ(image.m_imagePath, m_folder / "sea.jpg");
    EXPECT_EQ(image.m_strSection, View().m_strCurrentSide);
    // 0 marks an ordinary image; the picture set by a double click has 1.
    EXPECT_EQ(image.Background(), 0);
    // The picture lands about where it was let go.
    const CRect placed = View().GetObjectRect(image, true);
    EXPECT_TRUE(placed.Contains(FromWx(View().ScreenToClient(onRing))));

    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_EQ(Images().size(), before);
    // Nothing left to undo after one step means that adding and placing the image were recorded
    // together.
    EXPECT_FALSE(View().CanUndo());
}

TEST_F(ThumbCells, ADoubleClickSetsTheBackgroundAndNoBackgroundTakesItAway)
{
    ShowPictures();
    const CImageThumbButton& sea = *FindCell("sea.jpg");
    CRichChild& cover = *View().FindObject(View().m_strCurrentSide);
    ASSERT_FALSE(View().HasBackground(cover));

    m_user.MouseMove(ThumbnailCentre(sea));
    m_user.MouseDblClick();
    ASSERT_TRUE(PumpUntil([&] { return View().HasBackground(cover); }));
    ASSERT_FALSE(Images().empty());
    EXPECT_EQ(Images().back()->m_imagePath, m_folder / "sea.jpg");
    EXPECT_EQ(Images().back()->Background(), 1);

    // A single click is enough here, unlike for a picture, which is set by a double click.
    m_user.MouseMove(ThumbnailCentre(*FindCell("[No Background]")));
    m_user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !View().HasBackground(cover); }));

    // Undo brings the background back, so taking it away was a step of its own.
    ASSERT_TRUE(Frame().ExecuteCommand(ID_UNDO));
    EXPECT_TRUE(View().HasBackground(cover));
}

TEST_F(ThumbCells, OnlyAPictureCellOffersItsPictureToCopy)
{
    ShowPictures();
    // A menu that opens is closed again, so that the test goes on whatever it shows.
    wxTimer closer;
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { m_user.Char(WXK_ESCAPE); });
    // Repeats every 300 ms until stopped. An open menu holds up the test's own code, but timer
    // events still arrive, and their Escape closes it.
    closer.Start(300);
    const auto rightClick = [&](const CImageThumbButton& cell) {
        m_user.MouseMove(ThumbnailCentre(cell));
        m_user.MouseClick(wxMOUSE_BTN_RIGHT);
    };

    rightClick(*FindCell("[No Background]"));
    // There is nothing to wait for when no picture is offered, so the test allows 800 ms, more
    // than two ticks of the closer, before it looks.
    PumpUntil([] { return false; }, std::chrono::milliseconds(800));
    EXPECT_TRUE(View().m_strGalleryImagePath.empty());

    rightClick(*FindCell("sea.jpg"));
    EXPECT_TRUE(PumpUntil([&] { return View().m_strGalleryImagePath == m_folder / "sea.jpg"; }));
    closer.Stop();
}

TEST_F(ThumbCells, TheFirstPressShowsTheTipWhichCanBeTurnedOffForGood)
{
    ShowPictures();
    // Turned on again because ShowPictures turns it off.
    GetApp().m_bShowImageTip = true;
    // One number carries both the button and the tick in the box, added together. It is laid ready
    // before the click, since the message comes up while the click is being handled.
    m_dialogs.Answer(1 + CMessageDlg::kDontShowAgain);
    const CImageThumbButton& sea = *FindCell("sea.jpg");
    m_user.MouseMove(ThumbnailCentre(sea));
    m_user.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return m_dialogs.m_arrMessages.size() == 1; }));
    EXPECT_THAT(m_dialogs.m_arrMessages[0], testing::StartsWith("There are two ways to add an image to the label:"));
    EXPECT_FALSE(GetApp().m_bShowImageTip);
    EXPECT_FALSE(sea.IsDragging());
    // The stored setting is what makes the choice last beyond this run; the flag above covers the
    // running program.
    EXPECT_EQ(Settings().QueryNumber(Setting::ImageTipOff), 1);
    EXPECT_TRUE(Images().empty());
}

TEST_F(ImagesBar, CellsShowTheirThumbnailCentredAndTheNameBelowIt)
{
    const fs::path folder =
        MakeFolder("names", {{"a.png", MakePictureFile(kImagePng, {80, 60})},
                             {"a_picture_with_a_long_name.png", MakePictureFile(kImagePng, {80, 60})}});
    Start();
    Gallery().FillImageGallery(folder, "*.png", false);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (2)"; }));
    ASSERT_TRUE(WaitUntilShown());

    // The thumbnail of 80 x 60 stands in the middle of the square of 110, its quarters in their colours.
    const auto leftmostInk = [](const wxImage& text) {
        // Goes column by column, so the first dark pixel found is the leftmost one; a strip
        // without any gives -1.
        for (int x = 0; x < text.GetWidth(); ++x)
            for (int y = 0; y < text.GetHeight(); ++y)
                if (RedOf(ColorAt(text, {x, y})) < 60)
                    return x;
        return -1;
    };
    for (const char* name : {"a.png", "a_picture_with_a_long_name.png"})
    {
        const CImageThumbButton& cell = *FindCell(name);
        const wxPoint corner = cell.GetScreenPosition();
        ASSERT_TRUE(PumpUntil([&] {
            // An 80 x 60 picture is not enlarged: it starts at ((110 - 80) / 2, (110 - 60) / 2) =
            // (15, 25). Its quarters are 40 x 30, so (20, 15) and (60, 45) are the middles of the
            // first and the last.
            const wxImage thumbnail = CaptureScreen({corner + wxPoint(15, 25), wxSize(80, 60)});
            return ColorAt(thumbnail, {20, 15}) == kQuarterColors[0] &&
                   ColorAt(thumbnail, {60, 45}) == kQuarterColors[3];
        })) << name;
        // The picture ends at 25 + 60 = 85, so a strip from 86 on holds the name without any of
        // the picture's colours.
        const wxImage text = CaptureScreen({corner + wxPoint(0, 86), wxSize(110, 20)});
        // A short name is centred and leaves room at its left; a name too long for the cell begins
        // at the edge.
        if (std::string_view(name) == "a.png")
            EXPECT_GT(leftmostInk(text), 30);
        else
            EXPECT_LT(leftmostInk(text), 3);
    }
}

namespace
{
/// Sets the gallery's search observer for one test.
class CSearchObserverScope
{
public:
    // Setting an observer hands back the one before, which is kept here so that the destructor can
    // restore it.
    explicit CSearchObserverScope(CThumbnailGallery::SearchObserver observer)
        : m_before(CThumbnailGallery::SetSearchObserver(std::move(observer)))
    {
    }
    ~CSearchObserverScope() { CThumbnailGallery::SetSearchObserver(std::move(m_before)); }
    // Not copyable, as a second object would restore the former observer twice.
    CSearchObserverScope(const CSearchObserverScope&) = delete;
    CSearchObserverScope& operator=(const CSearchObserverScope&) = delete;

private:
    CThumbnailGallery::SearchObserver m_before;
};
} // namespace

TEST_F(ImagesBar, TheFirstThumbnailsAreOnScreenWhileTheSearchStillRuns)
{
    // The scan is held at 30 of 80, enough for cells to be placed and short enough of the end to
    // tell the two counts apart.
    constexpr int kPictures = 80, kHeldAt = 30;
    const fs::path folder = MakeFolder("large", ManyPngs(kPictures));
    // The scan stops at a picture, as on a slow disc, until the test lets it go on. The flag outlives the test's
    // body, since the scan may still wait when an assertion ends it: the teardown's stop request ends the wait.
    const auto release = std::make_shared<std::atomic<bool>>(false);
    // The shared pointer is captured by value, so the observer holds a share of the flag for as
    // long as it exists itself.
    const CSearchObserverScope observer([release](int found) {
        // Blocks the scan at the thirtieth picture alone, looking every 5 ms; the test's thread
        // goes on handling events meanwhile.
        while (found == kHeldAt && !*release && !GetApp().m_bStopSearch)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    Start();
    Gallery().FillImageGallery(folder, "*.png", false);
    ASSERT_TRUE(PumpUntil([&] {
        const auto cells = Gallery().GetPlacedCells();
        return !cells.empty() && ShowsQuarters(*cells.front());
    }));
    EXPECT_TRUE(GetApp().m_bSearchRunning);
    // While the scan is held the list and the label agree at 30. After a finished search there is
    // one entry more than the label counts, "[No Background]".
    EXPECT_EQ(GetApp().m_arrGalleryEntries.GetCount(), kHeldAt);
    EXPECT_EQ(Bar().GetLabel(), wxString::Format("Images (%d)", kHeldAt));

    *release = true;
    EXPECT_TRUE(PumpUntil([&] { return Bar().GetLabel() == wxString::Format("Images (%d)", kPictures); }));
    EXPECT_TRUE(WaitUntilShown());
}

TEST_F(ImagesBar, AThousandPicturesScrolledThroughKeepOnlyTheThumbnailsAroundTheView)
{
    constexpr int kPictures = 1000;
    const fs::path folder = MakeFolder("thousand", ManyPngs(kPictures));
    Start();
    Gallery().FillImageGallery(folder, "*.png", false);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == wxString::Format("Images (%d)", kPictures); }));
    ASSERT_TRUE(WaitUntilShown());

    const CGalleryEntryList& entries = GetApp().m_arrGalleryEntries;
    const int side = Gallery().GetGrid().thumbSide;
    // The highest total seen after any scroll. The limit at the end is 1000 x 110 x 82 x 2 / 3,
    // about 6.0 million pixels, against 9.02 million if all thumbnails were held at once.
    std::int64_t mostPixels = 0;
    // Every cell in view has its thumbnail, and no entry further from the view than the gallery keeps has one.
    const auto expectThumbnailsAroundView = [&] {
        const int first = GetApp().m_nFirstVisibleEntry, last = GetApp().m_nLastVisibleEntry;
        std::int64_t pixels = 0;
        for (int i = 0; i < entries.GetCount(); ++i)
        {
            const GalleryEntry entry = *entries.Get(i);
            if (i >= first && i <= last)
            {
                EXPECT_TRUE(entry.HasThumbnail()) << i;
            }
            if (!entry.HasThumbnail())
                continue;
            // Widened before the multiplication, so that the product is computed in 64 bits.
            pixels += std::int64_t{entry.thumbnail->GetSize().cx} * entry.thumbnail->GetSize().cy;
            if (i < first - CThumbnailGallery::kTrimDistance || i > last + CThumbnailGallery::kTrimDistance)
            {
                ADD_FAILURE() << "entry " << i << " holds its thumbnail with " << first << " to " << last << " in view";
                // Stops at the first entry that is too far away, rather than reporting hundreds of
                // them.
                return;
            }
        }
        // The list's own count must agree with the sum taken entry by entry.
        EXPECT_EQ(entries.CountThumbnailPixels(), pixels);
        // Counts the entries within the trim distance, cut off at both ends of the list. With a
        // distance of 50, a view of entries 0 to 19 would give 69 - 0 + 1 = 70, each with at most
        // one full square of pixels.
        const int nearView = std::min(last + CThumbnailGallery::kTrimDistance, entries.GetCount() - 1) -
                             std::max(first - CThumbnailGallery::kTrimDistance, 0) + 1;
        EXPECT_LE(pixels, std::int64_t{nearView} * side * side);
        mostPixels = std::max(mostPixels, pixels);
    };

    wxScrollBar& scrollBar = Bar().GetScrollBar();
    // A failed assertion ends only this lambda, which is why the loop below also asks
    // HasFailure().
    const auto scroll = [&](wxEventType type, int position) {
        // Dragging the thumb moves the scroll bar before it reports the move.
        if (type == wxEVT_SCROLL_THUMBTRACK)
            scrollBar.SetThumbPosition(position);
        wxScrollEvent event(type, scrollBar.GetId(), position, wxVERTICAL);
        event.SetEventObject(&scrollBar);
        scrollBar.ProcessWindowEvent(event);
        ASSERT_TRUE(WaitUntilShown());
        expectThumbnailsAroundView();
    };
    int pages = 0;
    while (GetApp().m_nLastVisibleEntry < entries.GetCount() - 1 && !HasFailure())
    {
        scroll(wxEVT_SCROLL_PAGEDOWN, 0);
        // Ends the loop if a page down no longer moves the view.
        ASSERT_LT(++pages, kPictures);
    }
    // Kept before scrolling back, since the application's fields then describe the top.
    const CGalleryGrid::Range atTheEnd{GetApp().m_nFirstVisibleEntry, GetApp().m_nLastVisibleEntry};
    EXPECT_FALSE(entries.Get(0)->HasThumbnail());
    // The margin just above the view keeps its thumbnails, so that scrolling back a little finds
    // them ready.
    EXPECT_TRUE(entries.Get(atTheEnd.first - CThumbnailGallery::kTrimMargin)->HasThumbnail());

    // Back at the top, the thumbnails at the end are made again when they come into view.
    scroll(wxEVT_SCROLL_THUMBTRACK, 0);
    EXPECT_EQ(GetApp().m_nFirstVisibleEntry, 0);
    EXPECT_FALSE(entries.Get(atTheEnd.last)->HasThumbnail());
    // Entry 0 had lost its thumbnail at the far end, so the first cell showing its colours again
    // proves that it was made anew.
    EXPECT_TRUE(PumpUntil([&] { return ShowsQuarters(*Gallery().GetPlacedCells().front()); }));
    // Every picture was in view once, yet the thumbnails held at any time stayed well below those of the whole folder.
    EXPECT_LT(mostPixels, std::int64_t{kPictures} * 110 * 82 * 2 / 3);
}

TEST_F(ImagesBar, APictureBeyondTheGallerysBudgetOfPixelsIsShownAsFailed)
{
    // Fourteen kilobytes that would decode to 120 million pixels, which the size of the file alone would let pass; the
    // same kind at a sensible size is shown.
    constexpr CSize kBomb{32000, 3750};
    const Bytes bomb = MakeOneBitPng(kBomb);
    // These two checks pin down the cause: 32000 x 3750 = 120 million pixels pass the limit
    // derived from the file's size but exceed the gallery's own, so a failure must come from the
    // latter.
    ASSERT_GE(GetPixelLimit(bomb.size(), kImagePng), std::int64_t{kBomb.cx} * kBomb.cy);
    ASSERT_GT(std::int64_t{kBomb.cx} * kBomb.cy, kMaxThumbnailSourcePixels);
    const fs::path folder =
        MakeFolder("bombs", {{"bomb.png", bomb}, {"page.png", MakeOneBitPng({2400, 3000})}, {"broken.png", {1, 2, 3}}});
    Start();
    Gallery().FillImageGallery(folder, "*.png", false);
    ASSERT_TRUE(PumpUntil([&] { return Bar().GetLabel() == "Images (3)"; }));
    ASSERT_TRUE(WaitUntilShown());
    for (const auto& [name, failed] : {std::pair{"bomb.png", true}, {"broken.png", true}, {"page.png", false}})
    {
        const CImageThumbButton& cell = *FindCell(name);
        const GalleryEntry entry = *GetApp().m_arrGalleryEntries.Get(cell.GetEntry());
        EXPECT_EQ(entry.failed, failed) << name;
        EXPECT_EQ(entry.HasThumbnail(), !failed) << name;
        // Failed or shown, a cell must not go on waiting.
        EXPECT_FALSE(cell.IsWaiting()) << name;
        EXPECT_EQ(cell.GetTipText().empty(), failed) << name;
    }
    // page.png takes at most one square of 110 x 110, so the bound leaves room for one square
    // besides it.
    EXPECT_LE(GetApp().m_arrGalleryEntries.CountThumbnailPixels(), 2 * 110 * 110);
}
