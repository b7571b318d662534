/*
 * Checks the arithmetic behind a scrolled gallery of thumbnails, the texts shown with them, the
 * masks of the file types and the list that keeps the entries. The grid tests share one constant
 * grid with cells 110 wide and 132 high; the expected positions put 7 between columns and nothing
 * between rows.
 */
#include "gallery/GalleryGrid.h"
#include "gallery/GalleryEntryList.h"
#include "gallery/PictureMasks.h"

#include <gmock/gmock.h>

namespace
{
const CGalleryGrid kGrid{110, 132};
} // namespace

TEST(GalleryGrid, CountsTheColumnsThatFitWholly)
{
    // By these numbers n columns need 110 * n + 7 * (n - 1), so 2 need 227 and 226 still gives
    // one. A width too small for a single cell, even 0, counts as one column.
    const std::pair<int, int> cases[] = {{0, 1},   {50, 1},  {109, 1}, {110, 1}, {226, 1},
                                         {227, 2}, {343, 2}, {344, 3}, {1000, 8}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(kGrid.CountColumns(width), columns) << width;
}

TEST(GalleryGrid, GivesRowsHeightsAndTheEntriesInView)
{
    struct Case
    {
        int entries, columns, offset, height;
        int rows, total;
        CGalleryGrid::Range range;
    };
    // A range names its first and last entry, both included. With 11 entries in 2 columns at
    // offset 400, rows 400 / 132 = 3 to 700 / 132 = 5 are in view, which is entries 6 to 11, and
    // the end is cut to the last entry, 10.
    const Case cases[] = {
        {1, 1, 0, 300, 1, 132, {0, 0}},    {10, 2, 0, 300, 5, 660, {0, 5}},    {10, 2, 132, 300, 5, 660, {2, 7}},
        {10, 2, 200, 300, 5, 660, {2, 7}}, {11, 2, 400, 300, 6, 792, {6, 10}}, {7, 3, 0, 1000, 3, 396, {0, 6}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(kGrid.CountRows(c.entries, c.columns), c.rows);
        EXPECT_EQ(kGrid.GetTotalHeight(c.entries, c.columns), c.total);
        EXPECT_EQ(kGrid.GetVisibleRange(c.entries, c.columns, c.offset, c.height), c.range)
            << c.entries << " " << c.offset;
    }
}

TEST(GalleryGrid, PlacesCellsInRowsScrolledByTheOffset)
{
    EXPECT_EQ(kGrid.GetCellPosition(0, 2, 0), (CPoint{0, 0}));
    EXPECT_EQ(kGrid.GetCellPosition(1, 2, 0), (CPoint{117, 0}));
    EXPECT_EQ(kGrid.GetCellPosition(2, 2, 0), (CPoint{0, 132}));
    EXPECT_EQ(kGrid.GetCellPosition(3, 2, 150), (CPoint{117, 114}));
}

TEST(GalleryGrid, FitsPicturesIntoTheSquare)
{
    // Small pictures keep their size and large ones shrink in proportion, so 1000 x 500 becomes
    // 110 x 55. A height below 10 is raised to 10, even for a picture that needs no shrinking,
    // such as 109 x 5. A width of 0 gives an empty size.
    const std::pair<CSize, CSize> cases[] = {
        {{80, 60}, {80, 60}},     {{1000, 500}, {110, 55}}, {{500, 1000}, {55, 110}}, {{1000, 5}, {110, 10}},
        {{300, 300}, {110, 110}}, {{109, 5}, {109, 10}},    {{110, 20}, {110, 20}},   {{0, 10}, {0, 0}},
    };
    for (const auto& [picture, thumbnail] : cases)
        EXPECT_EQ(kGrid.GetThumbnailSize(picture), thumbnail) << picture.cx << " x " << picture.cy;
}

TEST(GalleryGrid, ScalesTheScrollRangeBelowTheToolkitsLimit)
{
    EXPECT_EQ(GetScrollScale(0), 1);
    EXPECT_EQ(GetScrollScale(32699), 1);
    EXPECT_EQ(GetScrollScale(32700), 2);
    // This fits 132000 / 32700 = 4 in whole numbers, plus 1.
    EXPECT_EQ(GetScrollScale(132 * 1000), 5);
    EXPECT_LE(132 * 100000 / GetScrollScale(132 * 100000), 32700);
    // Half way down stays half way down when the range changes.
    EXPECT_EQ(KeepScrollPlace(20000, 500, 1000), 10000);
    // An old range of 0 leaves no proportion to keep and must not be divided by.
    EXPECT_EQ(KeepScrollPlace(20000, 500, 0), 0);
}

TEST(GalleryGrid, WritesTheFileSizeWithTwoDecimalsBelowElevenKilobytes)
{
    // A kilobyte is 1000 bytes here. The byte count decides the decimals before any rounding, so
    // 10999 gives "11.00" and 11000 gives "11.0".
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0.00 KB"}, {999, "1.00 KB"}, {10999, "11.00 KB"}, {11000, "11.0 KB"}, {123456789, "123456.8 KB"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(FormatFileSize(size), text);
}

TEST(GalleryGrid, TipNamesThePictureItsSizesAndItsFolder)
{
    EXPECT_EQ(BuildThumbnailTip("sea.jpg", {4000, 3000}, 2'500'000, "/home/me/Pictures/sea.jpg"),
              "sea.jpg\nDimensions: 4000 x 3000\nSize: 2500.0 KB\nFolder: /home/me/Pictures");
    EXPECT_EQ(BuildThumbnailTip("a.png", {1, 2}, 10999, "/a.png"),
              "a.png\nDimensions: 1 x 2\nSize: 11.00 KB\nFolder: /");
}

TEST(PictureMasks, FileTypeTextsGiveTheirPatterns)
{
    // One index runs over both arrays, so unequal lengths must end the test before the loop.
    ASSERT_EQ(std::size(kFileTypeNames), std::size(kPictureMasks));
    for (std::size_t i = 0; i < std::size(kFileTypeNames); ++i)
        EXPECT_EQ(MaskOfFileType(kFileTypeNames[i]), kPictureMasks[i]) << kFileTypeNames[i];
}

TEST(GalleryEntryList, KeepsThumbnailsUntilTheyAreFreedAndFailuresForGood)
{
    CGalleryEntryList list;
    for (int i = 0; i < 5; ++i)
    {
        GalleryEntry entry;
        entry.name = std::to_string(i);
        list.Append(entry);
    }
    // The closing entry is known by its path; it counts as an entry but not as a picture, hence 6
    // and 5 below.
    GalleryEntry closing;
    closing.path = GalleryEntry::kNoBackgroundPath;
    list.Append(closing);
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.CountPictures(), 5);
    EXPECT_FALSE(list.Get(6));
    EXPECT_FALSE(list.Get(-1));

    // The list holds thumbnails without knowing what they are.
    const auto thumbnail =
        std::shared_ptr<const CRaster>(reinterpret_cast<const CRaster*>(&list), [](const CRaster*) {});
    EXPECT_TRUE(list.SetThumbnail(1, thumbnail, {40, 30}));
    EXPECT_FALSE(list.SetThumbnail(1, thumbnail, {40, 30}));
    list.MarkFailed(2);
    EXPECT_TRUE(list.Get(1)->IsSettled());
    EXPECT_EQ(list.Get(1)->picture, (CSize{40, 30}));
    EXPECT_TRUE(list.Get(2)->IsSettled());
    EXPECT_FALSE(list.Get(3)->IsSettled());

    // The range may reach past the last entry. Thumbnails go, but the failure mark on entry 2
    // stays.
    list.FreeThumbnails(0, 100);
    EXPECT_FALSE(list.Get(1)->HasThumbnail());
    EXPECT_TRUE(list.Get(2)->failed);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}
