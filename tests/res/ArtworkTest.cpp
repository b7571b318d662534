/*
 * Loads the program's pictures, icons and cursors by resource id and judges them by measured
 * pixels rather than by stored reference pictures. The helpers reduce an image to a number or a
 * set of colours, and the tests hold that against a limit. Pictures come either whole through
 * LoadImageResource or cut into equal images by a CImageList. The last tests also cover ids,
 * indices and sizes that must be refused.
 */
#include "res/Artwork.h"

#include "platform/Color.h"
#include "platform/ImageList.h"
#include "platform/Resources.h"
#include "platform/WxConversions.h"
#include "res/IconIndices.h"
#include "res/ResourceIds.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace
{

// The tests rely on no resource of any kind having this id.
constexpr int kUnknownId = 1;
// Both users of this limit treat 64 itself differently: CountVisiblePixels leaves such a pixel
// out, while FindPinks still looks at it.
constexpr std::uint8_t kFaintAlpha = 64;

// The view points into the image's own buffer, so the image must outlive it.
ByteView RgbOf(const wxImage& image)
{
    return {image.GetData(), 3u * image.GetWidth() * image.GetHeight()};
}

// The image must have an alpha channel, as the view is built straight on its buffer; the strip
// test asserts that first.
int CountVisiblePixels(const wxImage& image)
{
    const ByteView alpha(image.GetAlpha(), 1u * image.GetWidth() * image.GetHeight());
    return static_cast<int>(std::ranges::count_if(alpha, [](std::uint8_t value) { return value > kFaintAlpha; }));
}

/// The key colour and its blends, among the pixels that show.
std::set<COLORREF> FindPinks(const wxImage& image)
{
    std::set<COLORREF> pinks;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const COLORREF color = ColorAt(image, {x, y});
            // Red and blue must both exceed green by more than 32. Pure magenta (255, 0, 255)
            // passes with 255 > 32, while a grey never does, as its three channels are equal.
            if (!image.IsTransparent(x, y, kFaintAlpha) && std::min(RedOf(color), BlueOf(color)) > GreenOf(color) + 32)
                pinks.insert(color);
        }
    return pinks;
}

/// The mean difference between two columns of a grey picture.
double ColumnStep(const wxImage& image, int first, int second)
{
    // Red stands for all three channels, which holds only for a grey picture.
    double sum = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        sum += std::abs(image.GetRed(first, y) - image.GetRed(second, y));
    return sum / image.GetHeight();
}

// Averages the bytes of all three channels, which for a grey picture is its mean level.
double MeanGrey(const wxImage& image)
{
    const ByteView rgb = RgbOf(image);
    return std::accumulate(rgb.begin(), rgb.end(), 0.0) / static_cast<double>(rgb.size());
}

} // namespace

TEST(Artwork, EveryStripHasItsCountOfDifferentImagesAndNoBlankOne)
{
    const struct
    {
        int id;
        CSize size;
        int count;
    } strips[] = {
        {IDB_ICONS_16, kSmallIconSize, 25},
        {IDB_MENU_ICONS_DISABLED, kSmallIconSize, 24},
        {IDB_ICONS_19, kPropertyIconSize, 36},
        {IDB_PROPERTIES_TOOLBAR, kPropertyIconSize, 12},
        {IDB_PROPERTIES_TOOLBAR_HOT, kPropertyIconSize, 12},
        {IDB_MAIN_TOOLBAR, kMainToolbarImageSize, 16},
        {IDB_MAIN_TOOLBAR_HOT, kMainToolbarImageSize, 15},
        {IDB_MAIN_TOOLBAR_DISABLED, kMainToolbarImageSize, 15},
        {IDB_READ_CD_ICONS, kReadCdIconSize, 4},
        {IDB_NEW_DOCUMENT_ICONS, kNewDocumentIconSize, 4},
    };
    for (const auto& strip : strips)
    {
        // Names the strip in each failure, since the checks below are the same for all of them.
        SCOPED_TRACE(strip.id);
        CImageList list;
        ASSERT_TRUE(list.Create(strip.id, strip.size));
        EXPECT_EQ(list.GetImageCount(), strip.count);
        // Holds the colour bytes of the images so far. Alpha is not part of them, so two images
        // that differ in alpha alone count as duplicates.
        std::set<std::string> seen;
        for (int index = 0; index < list.GetImageCount(); ++index)
        {
            const wxImage image = list.GetBitmap(index).ConvertToImage();
            const int area = strip.size.cx * strip.size.cy;
            ASSERT_EQ(FromWx(image.GetSize()), strip.size);
            ASSERT_TRUE(image.HasAlpha());
            // At 16 by 16 pixels the area is 256, so between 17 and 255 pixels must show. The
            // lower bound catches a blank image, the upper one an image without any see-through
            // pixel.
            EXPECT_GT(CountVisiblePixels(image), area / 16) << index;
            EXPECT_LT(CountVisiblePixels(image), area) << index;
            EXPECT_TRUE(seen.emplace(AsText(RgbOf(image))).second) << index;
        }
    }
}

TEST(Artwork, TilesAreQuietAndSeamless)
{
    for (const int id : {IDB_WINDOW_TILE, IDB_VIEW_TILE})
    {
        const wxImage tile = LoadImageResource(id);
        ASSERT_EQ(FromWx(tile.GetSize()), (CSize{400, 200}));
        EXPECT_LT(std::ranges::max(RgbOf(tile)) - std::ranges::min(RgbOf(tile)), 24);
        // Columns 399 and 0 meet where one tile follows another. Their step may be less than twice
        // that of the neighbours 199 and 200 inside the tile, so the seam is measured against the
        // tile's own grain.
        EXPECT_LT(ColumnStep(tile, 399, 0), 2 * ColumnStep(tile, 199, 200));
    }
    EXPECT_NEAR(MeanGrey(LoadImageResource(IDB_WINDOW_TILE)), RedOf(kBackgroundGrey), 0.5);
}

TEST(Artwork, KeyedPicturesHaveNoAlphaAndNoPinkFringe)
{
    for (const auto& [id, size] : {std::pair{IDB_SPLASH, CSize{300, 300}}, {IDB_GRIP, {7, 63}}})
    {
        const wxImage picture = LoadImageResource(id);
        ASSERT_EQ(FromWx(picture.GetSize()), size);
        EXPECT_FALSE(picture.HasAlpha());
        // Equality demands that the key colour is there and that it is the only pink. A single
        // blended edge pixel would add a second entry and fail.
        EXPECT_EQ(FindPinks(picture), std::set{kMaskColor}) << id;
    }
}

TEST(Artwork, EachSwatchOfThePaletteHasAColourOfItsOwn)
{
    const wxImage palette = LoadImageResource(IDB_PALETTE);
    ASSERT_EQ(FromWx(palette.GetSize()), (CSize{739, 19}));
    std::set<COLORREF> colors;
    // Samples one point in each swatch, 9 pixels apart. x runs from 5 to 734, which is 82 columns,
    // and two rows of them give the 164 colours expected below.
    for (int x = 5; x < palette.GetWidth(); x += 9)
        for (const int y : {5, 14})
            colors.insert(ColorAt(palette, {x, y}));
    EXPECT_EQ(colors.size(), 164u);
    EXPECT_TRUE(colors.contains(kBlack) && colors.contains(kWhite));
}

TEST(Resources, KnownIdsLoadAndOthersDoNot)
{
    for (const int size : {16, 32, 48, 128})
    {
        const wxIcon icon = LoadApplicationIcons().GetIconOfExactSize(size);
        ASSERT_TRUE(icon.IsOk()) << size;
        // Icons are expected to hold no visible pink at all, unlike the keyed pictures, which must
        // keep the key colour.
        EXPECT_TRUE(FindPinks(wxBitmap(icon).ConvertToImage()).empty()) << size;
    }
    EXPECT_TRUE(LoadCursorResource(IDC_HAND).IsOk());

    EXPECT_TRUE(GetArtwork(kUnknownId).empty());
    EXPECT_FALSE(LoadImageResource(kUnknownId).IsOk());
    EXPECT_FALSE(LoadCursorResource(kUnknownId).IsOk());
}

TEST(ImageList, MasksMagentaOutOfAnOpaqueStrip)
{
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_GRIP, {7, 63}));
    const wxImage grip = list.GetBitmap(0).ConvertToImage();
    // The neighbouring pixel must stay opaque, which shows that the mask follows the colour and
    // does not cover the whole picture.
    EXPECT_TRUE(grip.IsTransparent(0, 0));
    EXPECT_FALSE(grip.IsTransparent(1, 0));
}

TEST(ImageList, RefusesBadIndicesSizesAndIds)
{
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_ICONS_16, kSmallIconSize));
    EXPECT_TRUE(list.GetIcon(kDialogIcon).IsOk());
    EXPECT_FALSE(list.GetIcon(-1).IsOk());
    EXPECT_FALSE(list.GetBitmap(kSmallIconCount).IsOk());

    // No width, a negative height, one row too many and one column too many: 25 images of 16
    // pixels make a strip 400 wide, so 401 does not fit.
    for (const CSize size : {CSize{0, 16}, {16, -1}, {16, 17}, {401, 16}})
        EXPECT_FALSE(list.Create(IDB_ICONS_16, size));
    EXPECT_FALSE(list.Create(kUnknownId, kSmallIconSize));
    // The list was filled by the first Create, so a refused one must also leave nothing of the
    // earlier images behind.
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_EQ(list.GetImageSize(), CSize{});
}
