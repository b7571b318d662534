/*
 * Checks that pictures are shown from as few pixels as the drawing needs, and that the result
 * matches the whole picture shrunk. CBlockShrinker picks a power of two and averages blocks, and
 * DecodePngReduced must agree with it while reading. The later tests watch CxImage::GetPixelsHeld,
 * a count shared by all pictures, so they compare it with a reading taken at the start. The pixel
 * budget is shared as well, so a test that lowers it restores the value that SetPixelBudget
 * returned.
 */
#include "platform/BlockShrinker.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/ScopedValue.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/StandInDecoders.h"
#include "tests/support/TestFolders.h"

#include <cairo-pdf.h>
#include <gmock/gmock.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include <sys/resource.h>

namespace
{
constexpr COLORREF kBackdrop = MakeColor(0, 0, 200);

std::unique_ptr<CRaster> MakeRaster(CSize size, const std::vector<Pixel>& pixels)
{
    auto raster = CRaster::Create(size);
    std::copy(pixels.begin(), pixels.end(), raster->GetPixels().begin());
    raster->DetectTransparency();
    return raster;
}

std::vector<Pixel> PixelsOf(const CRaster& raster)
{
    return {raster.GetPixels().begin(), raster.GetPixels().end()};
}

/// A picture of soft gradients and some transparency, whose blocks all differ.
Bytes MakeGradientPng(CSize size)
{
    auto raster = CRaster::Create(size);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            raster->GetRow(y)[x] =
                MakePixel(MakeColor(x * 255 / size.cx, y * 255 / size.cy, (x * y) % 256), x % 7 == 0 ? 128 : kOpaque);
    raster->DetectTransparency();
    return EncodeRaster(*raster, kImagePng);
}

int Distance(COLORREF a, COLORREF b)
{
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

/// The most memory that this process has taken so far.
long GetPeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::unique_ptr<CCanvas> MakeBackdrop(CSize size)
{
    auto canvas = CCanvas::Create(size);
    canvas->FillRect(canvas->GetBounds(), kBackdrop);
    return canvas;
}

/// Draws onto a page of a PDF file that is thrown away.
void Print(const CxImage& picture)
{
    const CTestFolders folder;
    cairo_surface_t* page = cairo_pdf_surface_create((folder / "page.pdf").c_str(), 72, 72);
    cairo_t* context = cairo_create(page);
    {
        // The CDC borrows the context, so its block ends before the context is destroyed.
        CDC dc(context);
        picture.Draw2(dc, CRect{0, 0, 72, 72});
    }
    cairo_destroy(context);
    cairo_surface_destroy(page);
}
} // namespace

TEST(BlockShrinker, ChoosesThePowerOfTwoThatKeepsEachSideAsLongAsAsked)
{
    // The factor doubles while both sides stay long enough: 4000 x 3000 by 8 is exactly 500 x 375,
    // and asking for one pixel more on either side brings it down to 4. A request larger than the
    // picture, or with a zero side, gives 1. The factor stops at 4096, although 32000 / 8192 would
    // still leave more than one pixel.
    const struct
    {
        CSize full, atLeast;
        int factor;
    } cases[] = {
        {{4000, 3000}, {500, 375}, 8},  {{4000, 3000}, {501, 375}, 4}, {{4000, 3000}, {500, 376}, 4},
        {{100, 100}, {200, 200}, 1},    {{100, 100}, {0, 5}, 1},       {{32000, 3750}, {300, 35}, 64},
        {{32000, 32000}, {1, 1}, 4096}, {{1, 1}, {1, 1}, 1},
    };
    for (const auto& [full, atLeast, factor] : cases)
        EXPECT_EQ(CBlockShrinker::ChooseFactor(full, atLeast), factor) << full.cx << "x" << full.cy;
}

TEST(BlockShrinker, EachPixelIsTheMeanOfItsBlockAndEdgeBlocksAreCutShort)
{
    // 5 x 3 by blocks of 2: a 3 x 2 picture whose last column and row cover fewer pixels.
    const auto source = MakeRaster({5, 3}, {
                                               0x10, 0x20, 0x30, 0x40, 0x50, //
                                               0x30, 0x40, 0x50, 0x60, 0x70, //
                                               0x80, 0x90, 0xA0, 0xB0, 0xC1, //
                                           });
    const auto shrunk = CBlockShrinker::Shrink(*source, 2);
    ASSERT_EQ(shrunk->GetSize(), (CSize{3, 2}));
    // The first block is (0x10 + 0x20 + 0x30 + 0x40) / 4 = 0x28. The last column has blocks one
    // pixel wide, so the top one is (0x50 + 0x70) / 2 = 0x60, and the corner block is the single
    // pixel 0xC1.
    EXPECT_THAT(PixelsOf(*shrunk), testing::ElementsAre(0x28, 0x48, 0x60, 0x88, 0xA8, 0xC1));

    // Premultiplied pixels mix with their transparency: half of an opaque white is a half-transparent white.
    const auto half = CBlockShrinker::Shrink(*MakeRaster({2, 1}, {MakePixel(kWhite), 0}), 2);
    // The clear pixel adds nothing to any channel, so each is 255 / 2, rounded to 128. Averaging
    // colours without their alpha would turn the white grey.
    EXPECT_EQ(half->GetRow(0)[0], MakePixel(kWhite, 128));
    EXPECT_EQ(half->GetTransparency(), ETransparency::Alpha);
}

TEST(ShownPictures, APngShrunkWhileItIsReadHasThePixelsOfTheWholePictureShrunk)
{
    for (const CSize size : {CSize{613, 400}, CSize{64, 64}, CSize{1000, 7}})
    {
        const Bytes png = MakeGradientPng(size);
        const auto whole = DecodePng(png);
        for (const CSize atLeast : {CSize{100, 60}, CSize{16, 1}, CSize{1, 1}, CSize{2000, 2000}})
        {
            CSize full;
            const auto reduced = DecodePngReduced(
                png, [&](CSize) { return atLeast; }, full);
            // Works out the same reduction the slow way, from the whole picture. For 613 x 400 and
            // at least 100 x 60 the factor is 4, because 8 would leave a width of only about 76.
            const auto expected = CBlockShrinker::Shrink(*whole, CBlockShrinker::ChooseFactor(size, atLeast));
            ASSERT_TRUE(reduced);
            EXPECT_EQ(full, size);
            EXPECT_EQ(reduced->GetSize(), expected->GetSize());
            // The pixels must be equal, not just close, so reading row by row has to round in the
            // same way as CBlockShrinker.
            EXPECT_EQ(PixelsOf(*reduced), PixelsOf(*expected)) << size.cx << " at " << atLeast.cx;
            EXPECT_EQ(reduced->GetTransparency(), expected->GetTransparency());
        }
    }
}

TEST(ShownPictures, AnInterlacedPngShrunkFromItsFirstPassesLooksLikeTheWholePictureShrunk)
{
    // Soft gradients, where a pixel at a multiple of 8 stands well for those around it.
    const auto colorAt = [](CSize size) {
        return [size](int x, int y) { return MakeColor(x * 255 / size.cx, y * 255 / size.cy, 100); };
    };
    for (const CSize size : {CSize{1021, 767}, CSize{64, 64}, CSize{1000, 7}, CSize{3, 300}})
    {
        const Bytes interlaced = MakeColorPng(size, colorAt(size), true);
        const auto whole = DecodePng(MakeColorPng(size, colorAt(size), false));
        // Read whole, the interlaced file must give the same pixels as the plain one; otherwise
        // the comparisons below would mix two causes of difference.
        ASSERT_EQ(PixelsOf(*DecodePng(interlaced)), PixelsOf(*whole));
        for (const int factor : {1, 2, 4, 8, 16, 32, 64})
        {
            // Asks for just what each factor leaves, at least one pixel a side. For narrow
            // pictures that can lead to a smaller factor than the one in the loop, so ChooseFactor
            // is asked again below.
            const CSize atLeast{std::max(1, size.cx / factor), std::max(1, size.cy / factor)};
            CSize full;
            const auto reduced = DecodePngReduced(
                interlaced, [&](CSize) { return atLeast; }, full);
            const auto expected = CBlockShrinker::Shrink(*whole, CBlockShrinker::ChooseFactor(size, atLeast));
            ASSERT_TRUE(reduced);
            EXPECT_EQ(full, size);
            ASSERT_EQ(reduced->GetSize(), expected->GetSize()) << size.cx << " by " << factor;
            // The pixels read lie at most 3.5 pixels from the middle of those they stand for.
            const auto tolerance = [](int side) { return 2 + 255 * 7 / (2 * side); };
            for (int y = 0; y < reduced->GetSize().cy; ++y)
                for (int x = 0; x < reduced->GetSize().cx; ++x)
                {
                    const COLORREF shown = ColorOf(reduced->GetRow(y)[x]);
                    const COLORREF meant = ColorOf(expected->GetRow(y)[x]);
                    // Red changes only with x and green only with y, so each is held to the
                    // tolerance of its own side. A side of 64 allows 2 + 1785 / 128 = 15, as the
                    // colour moves about 4 a pixel; a side of 1021 allows 2.
                    ASSERT_LE(std::abs(RedOf(shown) - RedOf(meant)), tolerance(size.cx)) << x << "," << y;
                    ASSERT_LE(std::abs(GreenOf(shown) - GreenOf(meant)), tolerance(size.cy)) << x << "," << y;
                    // Blue is 100 everywhere, so no choice or mix of pixels may change it.
                    ASSERT_EQ(BlueOf(shown), 100);
                    // Halved, the picture is its pixels at even places.
                    if (CBlockShrinker::ChooseFactor(size, atLeast) == 2)
                    {
                        // The first five of the seven passes hold exactly the pixels at even
                        // columns and rows, so halving takes them as they are, and equality can be
                        // asked for here instead of a tolerance.
                        ASSERT_EQ(reduced->GetRow(y)[x], whole->GetRow(2 * y)[2 * x]) << x << "," << y;
                    }
                }
        }
    }
}

TEST(ShownPictures, AFileAndItsDecodedPixelsAreShownAlike)
{
    // A label shows its pictures from their files when opened, but from the pixels when a picture has just been
    // made; both must look the same.
    for (const CSize shownAt : {CSize{60, 40}, CSize{153, 100}, CSize{613, 400}})
    {
        const Bytes png = MakeGradientPng({613, 400});
        const CxImage fromFile(png, kImagePng);
        CxImage fromPixels(png, kImagePng);
        // Asking about transparency needs the pixels, so from here this picture holds its full
        // size, while the other one still has only its file.
        ASSERT_TRUE(fromPixels.IsTransparent()) << "decoded whole";

        const auto one = MakeBackdrop(shownAt), other = MakeBackdrop(shownAt);
        fromFile.DrawCached(*one, one->GetBounds());
        fromPixels.DrawCached(*other, other->GetBounds());
        // Compares the raw bytes of the two canvases, three for each pixel.
        EXPECT_EQ(0, std::memcmp(one->ToImage().GetData(), other->ToImage().GetData(), 3 * shownAt.cx * shownAt.cy))
            << shownAt.cx;
    }
}

TEST(ShownPictures, AOneBitPngThatUnfoldsToHalfAGigabyteIsShownFromFewPixels)
{
    // 32000 x 3750 pixels, 480 MB decoded, in a file of a few kilobytes.
    constexpr CSize kHuge{32000, 3750};
    const Bytes png = MakeOneBitPng(kHuge, kHuge.cx / 2);
    ASSERT_LT(png.size(), 40'000U);
    // Read before the picture exists, so that only what it adds is measured.
    const std::int64_t before = CxImage::GetPixelsHeld();

    const CxImage picture(png, kImagePng);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.GetWidth(), kHuge.cx);
    EXPECT_EQ(picture.GetHeight(), kHuge.cy);
    EXPECT_EQ(CxImage::GetPixelsHeld(), before) << "its size comes from the header";

    const auto canvas = MakeBackdrop({640, 75});
    picture.DrawCached(*canvas, canvas->GetBounds());
    // The canvas is a fiftieth of the picture on each side, and the file changes from white to
    // black at half its width, that is at x = 320 here.
    EXPECT_EQ(canvas->GetPixel({10, 40}), kWhite);
    EXPECT_EQ(canvas->GetPixel({630, 40}), kBlack);
    // With a power of two each side is less than about twice what was asked, so the reduced
    // picture has less than about four times the canvas's 48,000 pixels. Doubling that leaves room
    // for the bitmap that is drawn: 384,000 in all, against 120 million in the file.
    EXPECT_LT(CxImage::GetPixelsHeld() - before, 4 * 640 * 75 * 2);
    EXPECT_EQ(picture.GetEncodedData().size(), png.size());
}

TEST(ShownPictures, AnInterlacedOneBitPngOf120MegapixelsIsShownFromItsFirstPass)
{
    // 32000 x 3750 pixels in 15 KB, 480 MB decoded.
    constexpr CSize kHuge{32000, 3750};
    const Bytes png = MakeOneBitPng(kHuge, kHuge.cx / 2, true);
    ASSERT_LT(png.size(), 40'000U);
    const std::int64_t before = CxImage::GetPixelsHeld();
    // Taken after the file is made, so that the memory for making it does not count.
    const long peakBefore = GetPeakKilobytes();

    const CxImage picture(png, kImagePng);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.GetWidth(), kHuge.cx);
    EXPECT_EQ(picture.GetHeight(), kHuge.cy);
    const auto canvas = MakeBackdrop({640, 75});
    picture.DrawCached(*canvas, canvas->GetBounds());
    EXPECT_EQ(canvas->GetPixel({10, 40}), kWhite);
    EXPECT_EQ(canvas->GetPixel({630, 40}), kBlack);
    // Decoding the picture whole would take about 480,000 kilobytes, eight times this limit.
    EXPECT_LT(CxImage::GetPixelsHeld() - before, 4 * 640 * 75 * 2);
    // The first pass alone, an eighth of each side, is 7.5 MB.
    EXPECT_LT(GetPeakKilobytes() - peakBefore, 60'000);
}

TEST(ShownPictures, AJpegIsShownAtAReducedScaleAndPrintedWithoutBeingDecoded)
{
    const Bytes jpeg = MakePictureFile(kImageJpeg, {1600, 1200});
    const std::int64_t before = CxImage::GetPixelsHeld();
    const CxImage picture(jpeg, kImageJpeg);

    const auto canvas = MakeBackdrop({200, 150});
    picture.DrawCached(*canvas, canvas->GetBounds());
    // JPEG changes colours a little, hence the tolerance.
    EXPECT_LE(Distance(canvas->GetPixel({10, 10}), kQuarterColors[0]), 8);
    // An eighth of each side, and the bitmap of the canvas's size.
    EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150);

    // The PDF carries the file's own JPEG.
    const CxImage::CPrintScope job;
    Print(picture);
    // Inside a print job a picture decoded for printing would stay and be counted, 1600 * 1200
    // pixels more. An unchanged count therefore shows that no such decode took place.
    EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150);
    EXPECT_EQ(picture.GetEncodedData().size(), jpeg.size());
}

TEST(ShownPictures, APictureIsPrintedWholeWithoutKeepingIt)
{
    const Bytes png = MakePictureFile(kImagePng, {1600, 1200});
    const std::int64_t before = CxImage::GetPixelsHeld();
    const CxImage picture(png, kImagePng);

    const auto canvas = MakeBackdrop({200, 150});
    picture.DrawCached(*canvas, canvas->GetBounds());
    // 1600 x 1200 divides by 8 to exactly the size of the canvas, so 30,000 pixels are all that is
    // held.
    EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150);

    Print(picture);
    EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150) << "the full size is let go after printing";
    EXPECT_EQ(picture.GetEncodedData().size(), png.size());

    // A job of several pages and copies decodes each picture once.
    {
        const CxImage::CPrintScope job;
        for (int copy = 0; copy < 3; ++copy)
        {
            Print(picture);
            // The full size is added by the first copy and stays at that for the next two, so it
            // is kept for the job and not held twice.
            EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150 + 1600 * 1200);
        }
        // When the room runs out, what the job keeps is given up first.
        const std::int64_t budget = CxImage::SetPixelBudget(CxImage::GetPixelsHeld() + 1000);
        const CxImage other(MakePictureFile(kImagePng, {1000, 800}), kImagePng);
        Print(other);
        // The new picture needs 800,000 pixels and the room left was 1000, so it fits only because
        // the first picture's 1,920,000 were given up. The small one for the screen stays.
        EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150 + 1000 * 800);
        EXPECT_FALSE(other.IsOverBudget());
        CxImage::SetPixelBudget(budget);
    }
    // The end of the job lets go of what it kept, and the second picture has gone with the block.
    EXPECT_EQ(CxImage::GetPixelsHeld() - before, 200 * 150);
}

TEST(ShownPictures, APictureBeyondTheBudgetIsLeftOutUntilThereIsRoom)
{
    const Bytes png = MakePictureFile(kImagePng, {613, 400});
    CxImage picture(png, kImagePng);
    const auto canvas = MakeBackdrop({300, 200});
    {
        // Even halved, the picture has about 306 x 200 = 61,200 pixels, far more than the 1000
        // allowed here.
        const std::int64_t budget = CxImage::SetPixelBudget(CxImage::GetPixelsHeld() + 1000);
        picture.DrawCached(*canvas, canvas->GetBounds());
        EXPECT_TRUE(picture.IsOverBudget());
        EXPECT_TRUE(picture.IsValid()) << "the picture stays in its label";
        // Nothing is drawn for a refused picture, not even a part of it.
        EXPECT_EQ(canvas->GetPixel({10, 10}), kBackdrop);
        CxImage::SetPixelBudget(budget);
    }
    // The same object is drawn again without being reloaded, so the refusal must not be remembered
    // once there is room.
    picture.DrawCached(*canvas, canvas->GetBounds());
    EXPECT_FALSE(picture.IsOverBudget());
    EXPECT_EQ(canvas->GetPixel({10, 10}), kQuarterColors[0]);
    EXPECT_EQ(picture.GetEncodedData().size(), png.size());
}

TEST(ShownPictures, BitmapsDecodedByTheWorkersAtOnceAreRefusedForWantOfRoomAsWhenDecodedInTurn)
{
    CxImage::DecodeInBackgroundOnThisThread();
    const CTestFolders folders;
    constexpr CSize kSize{100, 40};
    constexpr std::int64_t kPixels = std::int64_t{kSize.cx} * kSize.cy;
    const Bytes bmp = MakePictureFile(kImageBmp, kSize);
    for (const bool atOnce : {false, true})
    {
        SCOPED_TRACE(atOnce ? "at once" : "in turn");
        // Each decoder waits until all three have started, so that every worker has seen the room before any takes it.
        const std::filesystem::path started = folders / (atOnce ? "started at once" : "started in turn");
        std::filesystem::create_directories(started);
        std::optional<CStandInDecoders> waiting;
        if (atOnce)
            waiting.emplace(folders / "decoders", CStandInDecoders::StartTogether(started, 3),
                            std::chrono::seconds(30));

        const std::int64_t before = CxImage::GetPixelsHeld();
        // Each picture takes 4000 pixels and there is room for 10,000, so two fit and the third
        // does not, whichever comes last.
        const std::int64_t budget = CxImage::SetPixelBudget(before + 5 * kPixels / 2);
        std::vector<CxImage> pictures(3, CxImage(kImageBmp));
        for (CxImage& picture : pictures)
        {
            picture.SetEncodedData(bmp);
            ASSERT_TRUE(picture.IsDecodePending());
            // Waiting here lets each decode take its room before the next one starts. Without the
            // wait all three are under way together, and the room has to be checked again when the
            // pixels are taken.
            if (!atOnce)
                picture.WaitForDecode();
        }
        for (const CxImage& picture : pictures)
            picture.WaitForDecode();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(started), {}), atOnce ? 3 : 0);
        EXPECT_EQ(std::ranges::count_if(pictures, &CxImage::IsOverBudget), 1);
        // Which of the three is refused depends on the order in which the workers finish, so it is
        // searched for.
        const auto refused = std::ranges::find_if(pictures, &CxImage::IsOverBudget);
        ASSERT_NE(refused, pictures.end());
        EXPECT_FALSE(refused->IsValid());
        EXPECT_FALSE(refused->IsDecodePending()) << "not decoded again while there is no room for it";
        // The refused picture must not leave its share in the count: 2 * 4000 pixels are held, not
        // 12,000.
        EXPECT_EQ(CxImage::GetPixelsHeld() - before, 2 * kPixels);

        CxImage::SetPixelBudget(budget);
        waiting.reset();
        EXPECT_TRUE(refused->IsDecodePending()) << "decoded again once there is room";
        refused->WaitForDecode();
        EXPECT_FALSE(refused->IsOverBudget());
        EXPECT_TRUE(refused->IsValid());
        EXPECT_EQ(refused->GetWidth(), kSize.cx);
        EXPECT_EQ(refused->GetPixelColor(10, 5), kQuarterColors[0]);
        // All three pictures now hold their pixels, 12,000 in all, so the second attempt was
        // counted once.
        EXPECT_EQ(CxImage::GetPixelsHeld() - before, 3 * kPixels);
    }
}
