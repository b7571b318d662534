#include "platform/Thumbnail.h"

#include "gallery/GalleryGrid.h"
#include "platform/ImageCodecs.h"
#include "platform/LittleEndian.h"
#include "platform/Raster.h"
#include "platform/Strings.h"
#include "tests/support/PictureFixtures.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

namespace
{
const CGalleryGrid kGrid{110, 132};
const ThumbnailSizer kSizer = [](CSize picture) { return kGrid.GetThumbnailSize(picture); };

int Distance(COLORREF a, COLORREF b)
{
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

void ExpectQuarters(const CRaster& raster)
{
    const CSize size = raster.GetSize();
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const int x = size.cx * (1 + quarter % 2 * 2) / 4, y = size.cy * (1 + quarter / 2 * 2) / 4;
        EXPECT_LE(Distance(ColorOf(raster.GetRow(y)[x]), kQuarterColors[quarter]), 24) << "quarter " << quarter;
    }
}

/// A white bitmap of one bit a pixel, which is stored whole: an eighth of a byte for each pixel.
Bytes MakeOneBitBmp(CSize size)
{
    const std::uint32_t rowSize = (size.cx + 31) / 32 * 4;
    const std::uint32_t rowsOffset = 14 + 40 + 8;
    Bytes bmp = {'B', 'M'};
    AppendLittleEndian<std::uint32_t>(bmp, {rowsOffset + rowSize * size.cy, 0, rowsOffset, 40});
    AppendLittleEndian<std::int32_t>(bmp, {size.cx, size.cy});
    AppendLittleEndian<std::uint16_t>(bmp, {1, 1});
    AppendLittleEndian<std::uint32_t>(bmp, {0, rowSize * size.cy, 2835, 2835, 2, 0, 0, 0xFFFFFF});
    bmp.resize(bmp.size() + std::size_t{rowSize} * size.cy, 0xFF);
    return bmp;
}

/// The most memory that any decoder program run by this process has taken.
long GetLargestDecoderKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}
} // namespace

TEST(Thumbnail, IsMadeFromEveryFormatAtTheGallerysSize)
{
    struct Case
    {
        int format;
        CSize picture;
        CSize thumbnail;
    };
    const Case cases[] = {
        {kImageJpeg, {4000, 3000}, {110, 82}}, {kImageJpeg, {80, 60}, {80, 60}},   {kImagePng, {500, 1000}, {55, 110}},
        {kImageBmp, {300, 300}, {110, 110}},   {kImageGif, {200, 100}, {110, 55}}, {kImageTiff, {1000, 5}, {110, 10}},
    };
    for (const Case& c : cases)
    {
        const std::optional<CThumbnail> made = MakeThumbnail(MakePictureFile(c.format, c.picture), c.format, kSizer);
        ASSERT_TRUE(made) << c.format;
        EXPECT_EQ(made->picture, c.picture) << c.format;
        EXPECT_EQ(made->pixels->GetSize(), c.thumbnail) << c.format;
        if (c.thumbnail.cy > 20)
            ExpectQuarters(*made->pixels);
    }
}

TEST(Thumbnail, RefusesDamagedAndHugePicturesBeforeDecodingThem)
{
    Bytes jpeg = MakePictureFile(kImageJpeg, {40, 30});
    EXPECT_FALSE(MakeThumbnail(ByteView(jpeg).first(jpeg.size() / 3), kImageJpeg, kSizer));
    EXPECT_FALSE(MakeThumbnail(Bytes(100, 0x55), kImagePng, kSizer));
    EXPECT_FALSE(MakeThumbnail(Bytes(), kImageJpeg, kSizer));

    // A header that claims 31000 x 31000 pixels.
    const std::size_t frame = AsText(jpeg).find("\xFF\xC0") + 5;
    for (std::size_t i = 0; i < 4; ++i)
        jpeg[frame + i] = i % 2 == 0 ? 0x79 : 0x18;
    EXPECT_FALSE(MakeThumbnail(jpeg, kImageJpeg, kSizer));

    // 14 KB that would decode to 585 MB.
    const Bytes bomb = MakeOneBitPng({32000, 3750});
    EXPECT_LT(bomb.size(), 20'000U);
    EXPECT_FALSE(MakeThumbnail(bomb, kImagePng, kSizer));
    // The same kind of picture at a sensible size is shown.
    const std::optional<CThumbnail> page = MakeThumbnail(MakeOneBitPng({2400, 3000}), kImagePng, kSizer);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pixels->GetSize(), (CSize{88, 110}));
}

TEST(Thumbnail, ThePictureOfMorePixelsThanTheGalleryDecodesIsRefusedByTheDecodersHeader)
{
    // Decoded whole, these 48 million pixels of a 6 MB file took the decoder more than 300 MB.
    constexpr long kMostKilobytes = 100'000;
    constexpr CSize kHuge{8000, 6000};
    const Bytes huge = MakeOneBitBmp(kHuge);
    ASSERT_GT(std::int64_t{kHuge.cx} * kHuge.cy, kMaxThumbnailSourcePixels);
    ASSERT_LE(std::int64_t{kHuge.cx} * kHuge.cy, GetPixelLimit(huge.size(), kImageBmp));

    // A decoder starts as a copy of this process, whose pages count as its own until it runs: what a small picture
    // of the same kind takes is the base.
    const std::optional<CThumbnail> small = MakeThumbnail(MakeOneBitBmp({800, 600}), kImageBmp, kSizer);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pixels->GetRow(40)[50], MakePixel(kWhite));
    const long base = GetLargestDecoderKilobytes();

    EXPECT_FALSE(MakeThumbnail(huge, kImageBmp, kSizer));
    EXPECT_LT(GetLargestDecoderKilobytes(), base + kMostKilobytes);
}

TEST(Thumbnail, TheDecoderProgramAnswersEvenForWhatItCannotRead)
{
    std::vector<int> statuses;
    const DecoderExitObserver before = SetDecoderExitObserver([&statuses](int status) { statuses.push_back(status); });
    const Bytes gif = MakePictureFile(kImageGif, {30, 20});
    EXPECT_TRUE(MakeThumbnail(gif, kImageGif, kSizer));
    // A short GIF of a screen larger than its pictures, and plain junk.
    EXPECT_FALSE(MakeThumbnail(ByteView(gif).first(40), kImageGif, kSizer));
    EXPECT_FALSE(MakeThumbnail(Bytes(65, 0x47), kImageGif, kSizer));
    EXPECT_FALSE(MakeThumbnail(Bytes(65, 0x42), kImageBmp, kSizer));
    SetDecoderExitObserver(before);
    EXPECT_THAT(statuses, testing::ElementsAre(0, 0, 0, 0));
}
