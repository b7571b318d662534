/*
 * Exercises CxImage from loading and encoding to drawing and printing, then metafiles and the end
 * of the process. Many tests build a known picture with MakeQuarters or MakeRow, which both go
 * through PNG data, change one thing, and read colours back. ExpectQuarters samples the picture
 * itself, while Shown draws it on a blue backdrop, so that transparency appears as a colour.
 * WithBothWaysToDraw holds direct and cached drawing to the same expectations. The last test runs
 * in a child process, as it looks at the pictures after exit has ended the workers.
 */
#include "platform/Image.h"

#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/LittleEndian.h"
#include "platform/Strings.h"
#include "res/ResourceIds.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/Printers.h"
#include "tests/support/StandInDecoders.h"
#include "tests/support/TestFolders.h"

#include <cairo-pdf.h>
#include <gmock/gmock.h>
#include <wx/log.h>

#include <climits>
#include <cstdlib>
#include <future>
#include <thread>

namespace
{
constexpr CSize kSize{33, 20};
constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr COLORREF kBackdrop = MakeColor(0, 0, 200);

CSize SizeOf(const CxImage& picture)
{
    return {picture.GetWidth(), picture.GetHeight()};
}

int Distance(COLORREF a, COLORREF b)
{
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

void ExpectQuarters(const CxImage& picture, int tolerance = 0)
{
    // Samples the middle of each quarter, with the column from quarter % 2 and the row from
    // quarter / 2. A 33 x 20 picture is read at x 8 or 24 and y 5 or 15.
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const COLORREF color = picture.GetPixelColor(picture.GetWidth() * (1 + quarter % 2 * 2) / 4,
                                                     picture.GetHeight() * (1 + quarter / 2 * 2) / 4);
        EXPECT_LE(Distance(color, kQuarterColors[quarter]), tolerance) << "quarter " << quarter;
    }
}

CxImage MakeQuarters(CSize size = kSize)
{
    return {MakePictureFile(kImagePng, size), kImagePng};
}

CxImage MakeRow(const std::vector<Pixel>& pixels)
{
    const auto raster = CRaster::Create({static_cast<int>(pixels.size()), 1});
    std::copy(pixels.begin(), pixels.end(), raster->GetPixels().begin());
    raster->DetectTransparency();
    return {EncodeRaster(*raster, kImagePng), kImagePng};
}

std::unique_ptr<CCanvas> MakeBackdrop(CSize size)
{
    auto canvas = CCanvas::Create(size);
    canvas->FillRect(canvas->GetBounds(), kBackdrop);
    return canvas;
}

/// The top row as it appears on the backdrop.
std::vector<COLORREF> Shown(const CxImage& picture)
{
    const auto canvas = MakeBackdrop(SizeOf(picture));
    picture.Draw2(*canvas, CPoint{});
    std::vector<COLORREF> row;
    for (int x = 0; x < picture.GetWidth(); ++x)
        row.push_back(canvas->GetPixel({x, 0}));
    return row;
}

Bytes MakeDibHeader(CSize size, int bitCount, int compression, int colorCount)
{
    Bytes dib;
    // Ten 32-bit words make the 40-byte header. The fourth packs two 16-bit fields, one plane in
    // the low half and the bit count in the high half: 8 bits give 0x00080001, stored as 01 00 08
    // 00.
    AppendLittleEndian<std::uint32_t>(dib,
                                      {40, size.cx, size.cy, bitCount << 16 | 1, compression, 0, 0, 0, colorCount, 0});
    return dib;
}

/// Runs a check with each of the two ways to draw into a rectangle.
template <typename Check>
void WithBothWaysToDraw(Check check)
{
    check([](const CxImage& picture, CDC& dc, const CRect& rect) { picture.Draw2(dc, rect); });
    SCOPED_TRACE("cached");
    check([](const CxImage& picture, CDC& dc, const CRect& rect) { picture.DrawCached(dc, rect); });
}
} // namespace

using testing::ElementsAre;

namespace
{
/// Pictures that are never destroyed, whose decodes are looked at after the program has ended its workers.
std::vector<CxImage>* g_pPicturesAtExit = nullptr;
} // namespace

TEST(Image, ReadsEveryFormatOnAWorkerThread)
{
    const CTestFolders folder;
    for (int format = 0; format < kImageFormatCount; ++format)
    {
        SCOPED_TRACE(format);
        const Bytes file = MakePictureFile(format, kSize);
        ASSERT_TRUE(WriteFileAtomically(folder / "picture", file));
        const CxImage picture =
            std::async(std::launch::async, [&] { return CxImage(folder / "picture", format); }).get();

        // A metafile is drawn 1600 pixels wide with its proportions kept: 1600 * 20 / 33 = 969.7,
        // rounded to 970.
        EXPECT_EQ(SizeOf(picture), format == kImageWmf ? CSize(1600, 970) : kSize);
        EXPECT_EQ(picture.GetType(), format);
        EXPECT_FALSE(picture.IsTransparent());
        EXPECT_EQ(AsText(picture.GetEncodedData()), AsText(file));
        ExpectQuarters(picture, format == kImageJpeg ? 8 : 0);
    }
    EXPECT_FALSE(CxImage(folder / "missing", kImagePng).IsValid());
    EXPECT_FALSE(CxImage(folder / ".", kImagePng).IsValid());
}

TEST(Image, RefusesOtherFormatsAndStumpsWithoutAWord)
{
    struct CFailingLog : wxLog
    {
        void DoLogText(const wxString& text) override { ADD_FAILURE() << text; }
    } log;
    // The target is a local object, so the former one has to be put back before this test returns,
    // or wxLog would keep a dangling pointer.
    wxLog* const previous = wxLog::SetActiveTarget(&log);
    for (int format = 0; format < kImageFormatCount; ++format)
    {
        SCOPED_TRACE(format);
        const Bytes file = MakePictureFile(format, kSize);
        CxImage picture = MakeQuarters();
        EXPECT_FALSE(picture.Decode(ByteView(file).first(12), format));
        EXPECT_EQ(SizeOf(picture), CSize());
        EXPECT_FALSE(picture.Decode(file, (format + 1) % kImageFormatCount));
        EXPECT_FALSE(picture.Decode(file, kImageUnknown));
        EXPECT_FALSE(picture.Decode({}, format));
    }
    wxLog::SetActiveTarget(previous);
}

TEST(Image, RefusesASizeThatTheFileCannotHold)
{
    const auto patched = [](Bytes file, std::size_t offset, const Bytes& patch) {
        std::copy(patch.begin(), patch.end(), file.begin() + offset);
        return file;
    };
    // About 8000 x 8000 in each.
    const Bytes jpeg = MakePictureFile(kImageJpeg, kSize);
    // In a JPEG's frame header the height and width follow the two-byte marker, a two-byte length
    // and a one-byte precision, hence + 5. They are big-endian, so 31, 0 is 31 * 256 = 7936; the
    // other two formats store the low byte first.
    EXPECT_FALSE(CxImage(patched(jpeg, AsText(jpeg).find("\xFF\xC0") + 5, {31, 0, 31, 0}), kImageJpeg).IsValid());
    EXPECT_FALSE(CxImage(patched(MakePictureFile(kImageBmp, kSize), 18, {0, 31, 0, 0, 0, 31}), kImageBmp).IsValid());
    EXPECT_FALSE(CxImage(patched(MakePictureFile(kImagePcx, kSize), 8, {0, 31, 0, 31}), kImagePcx).IsValid());
}

TEST(Image, EncodesOnlyWhatTheFormatCanHold)
{
    std::vector<Pixel> colors;
    for (unsigned i = 0; i < 256; ++i)
        colors.push_back(MakePixel(MakeColor(i, 255 - i, 7)));
    Bytes file;
    // JPEG loses a little of each colour.
    const std::pair<int, int> losses[] = {{kImageBmp, 0}, {kImagePng, 0},  {kImageIco, 0}, {kImagePcx, 0},
                                          {kImageGif, 0}, {kImageTiff, 0}, {kImageJpeg, 4}};
    for (const auto& [format, loss] : losses)
    {
        ASSERT_TRUE(MakeRow(colors).Encode(file, format)) << format;
        const std::vector<COLORREF> shown = Shown(CxImage(file, format));
        const std::vector<COLORREF> expected = Shown(MakeRow(colors));
        ASSERT_EQ(shown.size(), expected.size()) << format;
        for (std::size_t x = 0; x < shown.size(); ++x)
            EXPECT_LE(Distance(shown[x], expected[x]), loss) << format << " at " << x;
    }

    // White is not among the 256 colours so far, whose blue is 7, so the row now has 257 colours
    // and is 257 pixels wide: one too many for a GIF palette and for the side of an icon.
    colors.push_back(MakePixel(kWhite));
    for (const int format : {kImageIco, kImageGif, kImageWmf, kImageUnknown})
        EXPECT_FALSE(MakeRow(colors).Encode(file, format)) << format;
    EXPECT_FALSE(MakeRow({0}).Encode(file, kImageJpeg));
    EXPECT_FALSE(CxImage().Encode(file, kImagePng));
}

TEST(Image, CopiesAreIndependent)
{
    CxImage source = MakeQuarters();
    CxImage copy;
    copy.Copy(source);
    source.SetTransColor(kQuarterColors[0]);
    source.Destroy();

    EXPECT_FALSE(source.IsValid());
    EXPECT_FALSE(copy.IsTransparent());
    EXPECT_EQ(AsText(copy.GetEncodedData()), AsText(MakePictureFile(kImagePng, kSize)));
    ExpectQuarters(copy);
}

TEST(Image, LeavesOutItsTransparentColor)
{
    CxImage picture = MakeRow({MakePixel(kMaskColor), MakePixel(kWhite)});
    picture.SetTransIndex(0);
    picture.SetTransColor(kMaskColor);
    EXPECT_TRUE(picture.IsTransparent());
    EXPECT_THAT(Shown(picture), ElementsAre(kBackdrop, kWhite));
    // Half of the area is white and half clear: 255 / 2 gives 128 for red and green, and the
    // backdrop adds half of its 200 to blue, 227.5 rounded to 228. Mixing in the mask colour would
    // tint the result.
    EXPECT_THAT(Shown(picture.Resample2(1, 1)), ElementsAre(MakeColor(128, 128, 228))) << "no magenta fringe";

    picture.SetTransIndex(-1);
    EXPECT_THAT(Shown(picture), ElementsAre(kMaskColor, kWhite));
}

TEST(Image, FlattensAnAlphaChannelButNotAMask)
{
    CxImage picture = MakeRow({0, MakePixel(kRed, 128), MakePixel(kRed)});
    EXPECT_TRUE(picture.AlphaIsValid());
    // The middle pixel has alpha 128: 128 of red, plus 200 * 127 / 255 = 99.6, or 100, of the blue
    // backdrop.
    EXPECT_THAT(Shown(picture), ElementsAre(kBackdrop, MakeColor(128, 0, 100), kRed));
    picture.SetTransColor(kWhite);
    picture.AlphaStrip();
    EXPECT_FALSE(picture.AlphaIsValid());
    // Stripping blends only the half-clear pixel with the colour set above: over white, red is 128
    // + 127 = 255 and green and blue are 127. The fully clear pixel stays clear.
    EXPECT_THAT(Shown(picture), ElementsAre(kBackdrop, MakeColor(255, 127, 127), kRed));

    CxImage masked = MakeRow({0, MakePixel(kWhite)});
    EXPECT_TRUE(masked.IsTransparent());
    EXPECT_FALSE(masked.AlphaIsValid());
    masked.AlphaStrip();
    EXPECT_THAT(Shown(masked), ElementsAre(kBackdrop, kWhite));
}

TEST(Image, GoesThroughAPackedDib)
{
    CxImage source = MakeQuarters();
    const Bytes dib = source.GetDIB();
    // A row of 33 pixels takes 99 bytes at 24 bits and is padded to 100, a multiple of four; 20
    // rows and the 40-byte header make 2040.
    EXPECT_EQ(dib.size(), 40u + 100 * 20);
    EXPECT_EQ(source.GetSize(), dib.size());

    CxImage pasted;
    ASSERT_TRUE(pasted.CreateFromHANDLE(dib));
    EXPECT_EQ(SizeOf(pasted), kSize);
    ExpectQuarters(pasted);

    source.SetTransColor(kQuarterColors[0]);
    pasted.CreateFromHANDLE(source.GetDIB());
    EXPECT_EQ(pasted.GetPixelColor(0, 0), kWhite);
    EXPECT_FALSE(pasted.CreateFromHANDLE(ByteView(dib).first(39)));
    // With a colour count of INT_MAX the table alone would run far past the data, and its size at
    // four bytes a colour does not fit a 32-bit int.
    EXPECT_FALSE(pasted.CreateFromHANDLE(MakeDibHeader(kSize, 8, 0, INT_MAX)));
}

TEST(Image, ReadsEveryRowOfARunLengthEncodedDib)
{
    Bytes dib = MakeDibHeader({2, 3}, 8, 1, 2);
    AppendLittleEndian<std::uint32_t>(dib, {0xFFFFFF, 0xFF0000});
    // In these pairs 2, 0 is a run of two pixels of colour 0, while 0, 0 ends a row and 0, 1 ends
    // the bitmap. Only the middle row uses colour 1, red, so a lost or repeated row would show.
    dib.insert(dib.end(), {2, 0, 0, 0, 2, 1, 0, 0, 2, 0, 0, 0, 0, 1});
    CxImage picture;
    ASSERT_TRUE(picture.CreateFromHANDLE(dib));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(picture.GetPixelColor(1, y), y == 1 ? kRed : kWhite) << y;
}

TEST(Image, TakesTheSpareByteOfA32BitDibForPadding)
{
    for (const bool withMasks : {false, true})
    {
        Bytes dib = MakeDibHeader({1, 1}, 32, withMasks ? 3 : 0, 0);
        if (withMasks)
            AppendLittleEndian<std::uint32_t>(dib, {0xFF0000, 0xFF00, 0xFF});
        // The fourth byte of this pixel is 0. Read as alpha, it would make the pixel clear, and
        // the backdrop would show instead of red.
        AppendLittleEndian<std::uint32_t>(dib, {0xFF0000});
        CxImage picture;
        ASSERT_TRUE(picture.CreateFromHANDLE(dib)) << withMasks;
        EXPECT_THAT(Shown(picture), ElementsAre(kRed)) << withMasks;
    }
}

TEST(Image, ComesFromACanvasOrTheArtwork)
{
    const auto canvas = CCanvas::Create(kSize);
    MakeQuarters().Draw2(*canvas, CPoint{});
    CxImage picture;
    ASSERT_TRUE(picture.CreateFromHBITMAP(*canvas));
    ExpectQuarters(picture);
    EXPECT_EQ(picture.GetPixelColor(kSize.cx, -1), kBlack);

    ASSERT_TRUE(picture.LoadResource(IDB_GRIP));
    EXPECT_EQ(SizeOf(picture), CSize(7, 63));
    EXPECT_FALSE(picture.LoadResource(0));
}

TEST(Image, ResamplesByAreaAndByDistance)
{
    const auto grey = [](unsigned level) { return MakeColor(level, level, level); };
    const Pixel black = MakePixel(kBlack), white = MakePixel(kWhite);
    // Each target pixel covers 1.5 source pixels, so the first is one white and half a black: 255
    // / 1.5 = 170.
    EXPECT_THAT(Shown(MakeRow({white, black, black}).Resample2(2, 1)), ElementsAre(grey(170), kBlack));
    // Enlarging interpolates between pixel centres. The four targets lie at -0.25, 0.25, 0.75 and
    // 1.25 in source pixels, and the outer two are held to the edge: 0, 63.75, 191.25 and 255.
    EXPECT_THAT(Shown(MakeRow({black, white}).Resample2(4, 3)), ElementsAre(kBlack, grey(64), grey(191), kWhite));
    ExpectQuarters(MakeQuarters().Resample2(8, 90));
    for (const CSize size : {CSize{0, 5}, CSize{5, -1}, CSize{30'000, 30'000}})
        EXPECT_FALSE(MakeQuarters().Resample2(size.cx, size.cy).IsValid());
}

TEST(Image, FillsExactlyItsRectangleAtEverySize)
{
    WithBothWaysToDraw([](auto draw) {
        const CxImage picture = MakeQuarters();
        // The first rectangle comes back at the end, after two other sizes, so a bitmap cached for
        // another size must not be used for it.
        for (const CRect rect : {CRect{3, 2, 13, 10}, CRect{1, 1, 99, 79}, CRect{5, 5, 95, 11}, CRect{3, 2, 13, 10}})
        {
            const auto canvas = MakeBackdrop({100, 80});
            draw(picture, *canvas, rect);
            EXPECT_EQ(canvas->GetPixel(rect.TopLeft()), kQuarterColors[0]);
            EXPECT_EQ(canvas->GetPixel({rect.right - 1, rect.bottom - 1}), kQuarterColors[3]);
            EXPECT_EQ(canvas->GetPixel({rect.left - 1, rect.top}), kBackdrop);
            EXPECT_EQ(canvas->GetPixel({rect.right - 1, rect.bottom}), kBackdrop);
        }
    });
}

TEST(Image, IsDrawnShrunkWithoutDroppingPixelsAndFollowsAChange)
{
    WithBothWaysToDraw([](auto draw) {
        std::vector<Pixel> stripes(40, MakePixel(kBlack));
        for (std::size_t x = 0; x < stripes.size(); x += 5)
            stripes[x] = MakePixel(kWhite);
        CxImage picture = MakeRow(stripes);
        const auto canvas = MakeBackdrop({4, 1});
        draw(picture, *canvas, canvas->GetBounds());
        // Each of the 4 target pixels stands for 10 source pixels, two of them white: 255 * 2 / 10
        // = 51. Picking single pixels would give pure black or white.
        EXPECT_EQ(canvas->GetPixel({2, 0}), MakeColor(51, 51, 51));

        picture.SetTransColor(kBlack);
        canvas->FillRect(canvas->GetBounds(), kWhite);
        // With black now clear, the picture can only add white to white. Anything darker would
        // come from a bitmap cached before the change.
        draw(picture, *canvas, canvas->GetBounds());
        EXPECT_EQ(canvas->GetPixel({2, 0}), kWhite);
    });
}

TEST(Image, SurvivesEmptyAndHugeRectangles)
{
    // The pixel looked at is (5, 5). In the last case the width is about 3 * 2^30, too large for
    // an int; x = 5 lies two thirds across it and y = 5 near its top, hence the second quarter.
    const std::pair<CRect, COLORREF> cases[] = {
        {{5, 5, 5, 9}, kBackdrop},
        {{9, 9, 0, 0}, kBackdrop},
        {{0, 0, 100'000, 100'000}, kQuarterColors[0]},
        {{-99'990, -99'990, 10, 10}, kQuarterColors[3]},
        {{-99'990, 4, 10, 24}, kQuarterColors[1]},
        {{INT_MIN, -100, INT_MAX / 2, INT_MAX}, kQuarterColors[1]},
    };
    WithBothWaysToDraw([&](auto draw) {
        for (const auto& [rect, color] : cases)
        {
            const auto canvas = MakeBackdrop({10, 10});
            draw(MakeQuarters(), *canvas, rect);
            draw(CxImage(), *canvas, canvas->GetBounds());
            EXPECT_EQ(cairo_status(canvas->GetContext()), CAIRO_STATUS_SUCCESS);
            EXPECT_EQ(canvas->GetPixel({5, 5}), color) << testing::PrintToString(rect);
        }
    });
}

TEST(Image, IsPrintedWithAllItsPixelsEvenIfItIsGoneBeforeThePageEnds)
{
    const CTestFolders folder;
    cairo_surface_t* page = cairo_pdf_surface_create((folder / "page.pdf").c_str(), 72, 72);
    cairo_t* context = cairo_create(page);
    cairo_scale(context, 0.072, 0.072);
    {
        CDC dc(context);
        // The picture is a temporary that ends with this statement, while the page is finished
        // later, so the surface must not depend on the picture still being there.
        MakeQuarters({613, 400}).Draw2(dc, CRect{100, 100, 900, 900});
    }
    cairo_destroy(context);
    cairo_surface_finish(page);
    EXPECT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(page);
    // cairo may add a few columns of padding.
    const Bytes pdf = *ReadWholeFile(folder / "page.pdf");
    constexpr std::string_view kWidthKey = "/Width ";
    EXPECT_GE(ParseInt(Mid(AsText(pdf), AsText(pdf).find(kWidthKey) + kWidthKey.size())), 613);
}

TEST(Metafile, ShowsShapesBitmapsAndTextOnNothing)
{
    // Four pixels for each unit.
    CWmfBuilder builder({400, 200});
    builder.Text({200, 190}, 100, "I<\xE9");
    builder.Fill(CWmfBuilder::kEllipse, {0, 0, 100, 100}, kRed);
    builder.Bitmap({200, 0, 400, 80}, MakeQuarters().GetDIB());
    const CxImage picture(builder.Finish(), kImageWmf);
    ASSERT_EQ(SizeOf(picture), CSize(1600, 800));
    EXPECT_FALSE(picture.AlphaIsValid());

    const auto canvas = MakeBackdrop({400, 200});
    picture.Draw2(*canvas, canvas->GetBounds());
    EXPECT_EQ(canvas->GetPixel({50, 50}), kRed);
    EXPECT_EQ(canvas->GetPixel({5, 5}), kBackdrop);
    EXPECT_EQ(canvas->GetPixel({250, 20}), kQuarterColors[0]);
    EXPECT_EQ(canvas->GetPixel({350, 60}), kQuarterColors[3]);
    EXPECT_EQ(canvas->GetPixel({213, 160}), kBlack) << "the stem of the I";
}

TEST(Metafile, EnhancedOneIsDrawnAndCannotPullInAnotherFile)
{
    const CxImage picture(MakeEmfFile({300, 200}, "Text"), kImageWmf);
    ExpectQuarters(picture);
    EXPECT_EQ(picture.GetWidth(), 1600);

    const CTestFolders folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "private.png", MakeRow({MakePixel(kRed)}).GetEncodedData()));
    // Closes the text element that it is put into, adds an image element for the red file, and
    // opens a new text so that the whole stays well formed. Text taken for markup would show red.
    const std::string markup = "]]></text><image width='300' height='300' xlink:href='file://" +
                               (folder / "private.png").string() + "'/><text><![CDATA[";
    EXPECT_NE(CxImage(MakeEmfFile({300, 200}, markup), kImageWmf).GetPixelColor(400, 400), kRed);
}

TEST(Image, DecodesThatTheWorkersDropAsTheProgramEndsEndWithoutAPicture)
{
    // The threadsafe style starts the test program afresh for the child instead of going on in a
    // bare fork, which would inherit the state of other threads' locks but not the threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const CTestFolders folders;
    EXPECT_EXIT(
        {
            // Registered before the workers are made, this runs after they have gone: 0 when every decode has ended.
            std::atexit([] {
                for (const CxImage& picture : *g_pPicturesAtExit)
                    if (picture.IsDecodePending() || picture.IsValid())
                        _exit(1);
                _exit(CxImage::CountDecodesRunning() == 0 ? 0 : 2);
            });
            CxImage::DecodeInBackgroundOnThisThread();
            const std::filesystem::path started = folders / "started";
            std::filesystem::create_directories(started);
            static const CStandInDecoders stuck(
                folders / "decoders", ": > '" + started.native() + "/'$$; exec sleep 60", std::chrono::minutes(1));
            g_pPicturesAtExit = new std::vector<CxImage>(CxImage::kDecodesAtOnce + 2, CxImage(kImageBmp));
            for (CxImage& picture : *g_pPicturesAtExit)
            {
                picture.SetEncodedData(MakePictureFile(kImageBmp, kSize));
                if (!picture.IsDecodePending())
                    _exit(3);
            }
            // The workers' decoders run, and the last two pictures wait for a worker.
            while (std::distance(std::filesystem::directory_iterator(started), {}) < CxImage::kDecodesAtOnce)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
