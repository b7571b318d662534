/*
 * Feeds picture files, many of them put together byte by byte, to DecodeInOwnProcess and checks
 * the pixels that come back, or that none do. The builders take the fields a test wants to bend
 * and fill in the rest, so that a refusal can be traced to one cause. Where the end of the decoder
 * matters too, a CExitLog made before the first decode gathers the wait statuses and the matchers
 * judge them. The two results are separate: a damaged picture gives no raster although its decoder
 * ended with code 0.
 */
#include "platform/Folders.h"
#include "platform/ImageCodecs.h"
#include "platform/LittleEndian.h"
#include "platform/decoder/Protocol.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/StandInDecoders.h"
#include "tests/support/TestFolders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <filesystem>

namespace
{
constexpr auto AppendBytes = AppendLittleEndian<std::uint8_t>;
constexpr auto AppendWords = AppendLittleEndian<std::uint16_t>;
constexpr auto AppendLongs = AppendLittleEndian<std::uint32_t>;

constexpr COLORREF kRed = MakeColor(255, 0, 0);
constexpr COLORREF kGreen = MakeColor(0, 255, 0);
constexpr COLORREF kBlue = MakeColor(0, 0, 255);

std::vector<COLORREF> ColorsOf(const CRaster& raster)
{
    std::vector<COLORREF> colors;
    for (const Pixel pixel : raster.GetPixels())
        colors.push_back(ColorOf(pixel));
    return colors;
}

/// Remembers how each run of a decoder ended.
class CExitLog
{
public:
    // The observer keeps a pointer to this log, so the log has to stay where it is until the
    // destructor puts the previous observer back.
    CExitLog() : m_previous(SetDecoderExitObserver([this](int status) { m_statuses.push_back(status); })) {}
    ~CExitLog() { SetDecoderExitObserver(m_previous); }

    const std::vector<int>& GetStatuses() const { return m_statuses; }

private:
    // Declared before m_previous, whose initializer installs the observer, so the vector exists
    // before a status can be added to it.
    std::vector<int> m_statuses;
    DecoderExitObserver m_previous;
};

MATCHER(EndedWell, "")
{
    // The status is the raw one of wait, whose exit code means something only after WIFEXITED. A
    // decoder killed by a signal therefore does not match.
    return WIFEXITED(arg) && WEXITSTATUS(arg) == 0;
}

/// By itself, neither killed nor crashed.
MATCHER(EndedAsAFailure, "")
{
    return WIFEXITED(arg) && WEXITSTATUS(arg) == EXIT_FAILURE;
}

// PCX files, made byte by byte.

struct PcxHeader
{
    // The defaults describe one plane of eight bits with runs, so a case names only what differs
    // from that.
    int bitsPerPlane = 8;
    int planes = 1;
    CSize size;
    // Bytes that one plane's row takes in the file, padding included. It is stated by hand and not
    // worked out from the size, so a case can give one that does not fit.
    int lineSize = 0;
    bool encoded = true;
    std::vector<COLORREF> palette16 = {};
    /// Left and top.
    CPoint origin = {};
};

Bytes MakePcx(const PcxHeader& header, const Bytes& data)
{
    constexpr int kSignature = 10, kVersion = 5, kPlanesOffset = 65, kHeaderSize = 128;
    Bytes file;
    AppendBytes(file, {kSignature, kVersion, header.encoded ? 1 : 0, header.bitsPerPlane});
    // The corners are inclusive: three pixels from 0 go from 0 to 2. A width of -3 puts the right
    // edge at -4, which is how a test gets it left of the left one.
    AppendWords(file, {header.origin.x, header.origin.y, header.origin.x + header.size.cx - 1,
                       header.origin.y + header.size.cy - 1, 96, 96});
    for (const COLORREF color : header.palette16)
        AppendBytes(file, {RedOf(color), GreenOf(color), BlueOf(color)});
    // Fills up a palette that is absent or short with zeros. With all 16 colours the file is 4 +
    // 12 + 48 = 64 bytes long here, and one reserved byte remains before the number of planes.
    file.resize(kPlanesOffset);
    file.push_back(header.planes);
    AppendWords(file, {header.lineSize, 1});
    file.resize(kHeaderSize);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

/// The 256 colours that follow the rows: red, green and blue first, white at 200, black elsewhere.
Bytes MakePcxPalette()
{
    // The byte 12 marks the palette, which readers look for 769 bytes before the end of the file,
    // so nothing may follow it.
    Bytes palette{12};
    for (int i = 0; i < 256; ++i)
    {
        const COLORREF color = i == 0 ? kRed : i == 1 ? kGreen : i == 2 ? kBlue : i == 200 ? kWhite : kBlack;
        AppendBytes(palette, {RedOf(color), GreenOf(color), BlueOf(color)});
    }
    return palette;
}

Bytes WithPalette(Bytes file)
{
    const Bytes palette = MakePcxPalette();
    file.insert(file.end(), palette.begin(), palette.end());
    return file;
}

// 5 is 0101 and 10 is 1010 in bits, so between them the two colours use each of the four planes,
// and planes read in the wrong order would give other colours.
const COLORREF kColor5 = MakeColor(10, 20, 30);
const COLORREF kColor10 = MakeColor(40, 50, 60);

std::vector<COLORREF> MakePalette16()
{
    std::vector<COLORREF> palette(16, kBlack);
    palette[5] = kColor5;
    palette[10] = kColor10;
    return palette;
}

// Icons put together from images of one entry each.

struct IconImage
{
    CSize size;
    int bitCount;
    Bytes image;
};

// The directory's head and one entry, which stand before the image in an icon of a single image.
constexpr std::size_t kIconPrefix = 6 + 16;

// Encodes a plain icon and cuts off its directory, leaving the image for MakeIcon to place. The
// stated bit count goes into the new directory only and the image stays the same, so two images
// can differ in nothing but that claim.
IconImage MakeIconImage(CSize size, COLORREF color, int statedBitCount = 24)
{
    const auto raster = CRaster::Create(size);
    std::fill(raster->GetPixels().begin(), raster->GetPixels().end(), MakePixel(color));
    const Bytes icon = EncodeRaster(*raster, kImageIco);
    return {size, statedBitCount, Bytes(icon.begin() + kIconPrefix, icon.end())};
}

Bytes MakeIcon(const std::vector<IconImage>& images)
{
    Bytes file;
    AppendWords(file, {0, 1, std::ssize(images)});
    // The images follow the whole directory: with two entries the first one starts at 6 + 32 = 38,
    // and each further one where the image before it ends.
    std::int64_t offset = 6 + 16 * std::ssize(images);
    for (const IconImage& image : images)
    {
        // A side of 256 does not fit in a byte, and the format writes it as 0.
        AppendBytes(file, {image.size.cx % 256, image.size.cy % 256, 0, 0});
        AppendWords(file, {1, image.bitCount});
        AppendLongs(file, {std::ssize(image.image), offset});
        offset += std::ssize(image.image);
    }
    for (const IconImage& image : images)
        file.insert(file.end(), image.image.begin(), image.image.end());
    return file;
}

/// An image of two pixels in a row, each given as blue, green, red and alpha, and its mask, a bit a pixel.
IconImage MakeIconImage32(const std::array<std::uint8_t, 8>& pixels, std::uint8_t mask)
{
    Bytes dib;
    // The height in an icon's image counts the colour rows and the mask rows together, so a
    // picture one pixel high states 2.
    AppendLongs(dib, {40, 2, 2});
    AppendWords(dib, {1, 32});
    AppendLongs(dib, {0, 0, 0, 0, 0, 0});
    dib.insert(dib.end(), pixels.begin(), pixels.end());
    // Mask rows are padded to four bytes. The first pixel is the highest bit, and a set bit means
    // transparent.
    AppendBytes(dib, {mask, 0, 0, 0});
    return {{2, 1}, 32, dib};
}

/// One pixel of red at half its strength, with its alpha as the fourth sample.
Bytes MakeTransparentTiff(int alphaKind, const Bytes& samples)
{
    constexpr int kShort = 3, kLong = 4, kEntries = 11;
    // Four bit counts of two bytes are too long for an entry's value of four bytes, so they lie
    // behind the directory: 8 + 2 + 11 * 12 + 4 = 146, with the pixels after them at 154.
    constexpr int kBitsOffset = 8 + 2 + kEntries * 12 + 4, kPixelsOffset = kBitsOffset + 8;
    Bytes file{'I', 'I'};
    AppendWords(file, {42});
    AppendLongs(file, {8});
    AppendWords(file, {kEntries});
    const auto entry = [&](int tag, int type, int count, std::int64_t value) {
        AppendWords(file, {tag, type});
        // The value takes four bytes whatever its type. In a little-endian file a short stands in
        // the first two of them, so one way of writing serves both types.
        AppendLongs(file, {count, value});
    };
    entry(256, kShort, 1, 1);            // width
    entry(257, kShort, 1, 1);            // height
    entry(258, kShort, 4, kBitsOffset);  // bits of each sample
    entry(259, kShort, 1, 1);            // not compressed
    entry(262, kShort, 1, 2);            // RGB
    entry(273, kLong, 1, kPixelsOffset); // where the strip is
    entry(277, kShort, 1, 4);            // samples a pixel
    entry(278, kShort, 1, 1);            // rows a strip
    entry(279, kLong, 1, 4);             // bytes of the strip
    entry(284, kShort, 1, 1);            // samples of a pixel together
    entry(338, kShort, 1, alphaKind);    // what the fourth sample is
    // No further directory follows.
    AppendLongs(file, {0});
    AppendWords(file, {8, 8, 8, 8});
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}
} // namespace

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;
using testing::SizeIs;

TEST(DecoderProcess, MetafilesHaveAProgramOfTheirOwnBesideTheProgram)
{
    for (int format = 0; format < kImageFormatCount; ++format)
        EXPECT_STREQ(GetDecoderProgram(format), format == kImageWmf ? kMetafileDecoderProgram : kDecoderProgram)
            << format;
    // Both programs have to lie in the folder of the running test program, and their owner must be
    // allowed to run them.
    for (const char* program : {kDecoderProgram, kMetafileDecoderProgram})
    {
        const auto permissions = std::filesystem::status(GetExecutableFolder() / program).permissions();
        EXPECT_NE(permissions & std::filesystem::perms::owner_exec, std::filesystem::perms::none) << program;
    }
}

TEST(DecoderProcess, ReadsPcxFilesOfEveryKindOfPalette)
{
    // In the first case a line is four bytes for three pixels: 0, 200, 2 and a padding byte, then
    // a run of three 2s and padding again. With four planes, the first pixel has its bit in planes
    // 0 and 2, which makes 1 + 4 = 5, and the second in planes 1 and 3, which makes 2 + 8 = 10. In
    // black and white, 0xA0 and 0xC0 set pixels 0, 2, 8 and 9.
    struct Case
    {
        const char* name;
        Bytes file;
        CSize size;
        std::vector<COLORREF> colors;
    };
    // A byte from 0xC0 on is the mark of a run, so such a value is stored as a run of one.
    const Case cases[] = {
        {"256 colours with the palette at the end",
         WithPalette(MakePcx({.size = {3, 2}, .lineSize = 4}, {0, 0xC1, 200, 2, 0, 0xC3, 2, 0})),
         {3, 2},
         {kRed, kWhite, kBlue, kBlue, kBlue, kBlue}},
        {"a run that goes on into the next line",
         WithPalette(MakePcx({.size = {2, 2}, .lineSize = 2}, {0xC4, 1})),
         {2, 2},
         {kGreen, kGreen, kGreen, kGreen}},
        {"256 colours without runs",
         WithPalette(MakePcx({.size = {2, 1}, .lineSize = 2, .encoded = false}, {200, 0})),
         {2, 1},
         {kWhite, kRed}},
        {"full colour in three planes",
         MakePcx({.planes = 3, .size = {2, 1}, .lineSize = 2}, {0xC1, 0xFF, 0, 0, 0xC1, 0xFF, 0xC2, 0}),
         {2, 1},
         {kRed, kGreen}},
        {"black and white, with a stray palette in the header",
         MakePcx({.bitsPerPlane = 1, .size = {10, 1}, .lineSize = 2, .palette16 = MakePalette16()}, {0xA0, 0xC1, 0xC0}),
         {10, 1},
         {kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kWhite}},
        {"16 colours in four planes of a bit",
         MakePcx({.bitsPerPlane = 1, .planes = 4, .size = {2, 1}, .lineSize = 2, .palette16 = MakePalette16()},
                 {0x80, 0, 0x40, 0, 0x80, 0, 0x40, 0}),
         {2, 1},
         {kColor5, kColor10}},
        {"16 colours in one plane",
         MakePcx({.bitsPerPlane = 4, .size = {3, 1}, .lineSize = 2, .palette16 = MakePalette16()}, {0x5A, 0}),
         {3, 1},
         {kColor5, kColor10, kBlack}},
        {"a picture that does not start at 0, 0",
         WithPalette(MakePcx({.size = {1, 1}, .lineSize = 2, .origin = {7, 300}}, {1, 0})),
         {1, 1},
         {kGreen}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto raster = DecodeInOwnProcess(test.file, kImagePcx);
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->GetSize(), test.size);
        EXPECT_THAT(ColorsOf(*raster), ElementsAreArray(test.colors));
    }
}

TEST(DecoderProcess, RefusesDamagedPcxFiles)
{
    // The same file as the full colour case that is read above, so what is done to it below is the
    // only reason to refuse it.
    const Bytes fullColor =
        MakePcx({.planes = 3, .size = {2, 1}, .lineSize = 2}, {0xC1, 0xFF, 0, 0, 0xC1, 0xFF, 0xC2, 0});
    Bytes notPcx = fullColor;
    notPcx[0] = 11;
    Bytes unknownEncoding = fullColor;
    unknownEncoding[2] = 2;
    // Cutting two bytes takes away the run that holds the blue line. In the second case the three
    // lines need six bytes: 0xC5 gives five, and 0xC1 then has no value after it.
    const std::pair<const char*, Bytes> cases[] = {
        {"rows cut short", Bytes(fullColor.begin(), fullColor.end() - 2)},
        {"a run without its value", MakePcx({.planes = 3, .size = {2, 1}, .lineSize = 2}, {0xC5, 0, 0xC1})},
        {"256 colours without the palette", MakePcx({.size = {2, 2}, .lineSize = 2}, {0xC4, 1})},
        {"lines too short for their pixels", WithPalette(MakePcx({.size = {3, 1}, .lineSize = 2}, {0xC3, 1}))},
        {"lines far longer than the file", WithPalette(MakePcx({.size = {1, 100}, .lineSize = 65535}, {0xFF, 1}))},
        {"the right edge left of the left one", WithPalette(MakePcx({.size = {-3, 1}, .lineSize = 2}, {0xC2, 1}))},
        {"two bits a pixel", MakePcx({.bitsPerPlane = 2, .size = {4, 1}, .lineSize = 2}, {0xC2, 1})},
        {"four planes of eight bits", MakePcx({.planes = 4, .size = {1, 1}, .lineSize = 2}, {0xC8, 1})},
        {"not a PCX file", notPcx},
        {"an unknown encoding", unknownEncoding},
        {"nothing but a header", MakePcx({.planes = 3, .size = {2, 1}, .lineSize = 2}, {})},
        {"a short header", Bytes(fullColor.begin(), fullColor.begin() + 100)},
    };
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(DecodeInOwnProcess(file, kImagePcx)) << name;
}

TEST(DecoderProcess, AnIconShowsItsLargestImageAndOfThoseTheOneOfMostColors)
{
    const Bytes png = MakePictureFile(kImagePng, {48, 40});
    // A PNG file may stand in an icon as it is, in place of a bitmap without its file header.
    const IconImage large{{48, 40}, 32, png};
    const auto decode = [](const std::vector<IconImage>& images) {
        return DecodeInOwnProcess(MakeIcon(images), kImageIco);
    };

    // The largest image is in the middle, so taking simply the first or the last one fails.
    auto raster = decode({MakeIconImage({16, 16}, kRed), large, MakeIconImage({32, 32}, kBlue)});
    ASSERT_TRUE(raster) << "a PNG file inside";
    EXPECT_EQ(raster->GetSize(), CSize(48, 40));
    // The last pixel of the bottom row lies in the fourth quarter, and PNG loses nothing, so the
    // colour must match exactly.
    EXPECT_EQ(ColorOf(raster->GetRow(39)[47]), kQuarterColors[3]);

    // With equal sizes the stated bit count decides, and 24 beats 8.
    raster = decode({MakeIconImage({16, 16}, kGreen, 24), MakeIconImage({16, 16}, kRed, 8)});
    ASSERT_TRUE(raster);
    EXPECT_THAT(ColorsOf(*raster), Each(kGreen));

    IconImage cut = MakeIconImage({16, 16}, kGreen);
    // MakeIcon states the shortened length, so the directory is right and only the image lacks
    // rows.
    cut.image.resize(cut.image.size() / 2);
    EXPECT_FALSE(decode({cut})) << "an image without all its rows";
    Bytes beyondTheEnd = MakeIcon({MakeIconImage({16, 16}, kGreen)});
    // Here the directory keeps the full length, which is now one byte more than the file holds.
    beyondTheEnd.pop_back();
    EXPECT_FALSE(DecodeInOwnProcess(beyondTheEnd, kImageIco)) << "an image that goes past the end of the file";
    EXPECT_FALSE(decode({})) << "no image";
}

TEST(DecoderProcess, AnIconOf32BitsWithoutAlphaTakesItsTransparencyFromItsMask)
{
    const auto decode = [](const IconImage& image) {
        const auto raster = DecodeInOwnProcess(MakeIcon({image}), kImageIco);
        // A failed decode becomes an empty list, which the matchers report as a mismatch. The raw
        // pixels are returned because their alpha is what is tested.
        return raster ? std::vector<Pixel>(raster->GetPixels().begin(), raster->GetPixels().end())
                      : std::vector<Pixel>();
    };
    // Both alphas are 0, so the mask is used: 0x40 sets the bit of the second pixel only, which
    // becomes transparent, while the first comes out fully opaque.
    EXPECT_THAT(decode(MakeIconImage32({0, 0, 255, 0, 0, 255, 0, 0}, 0x40)), ElementsAre(MakePixel(kRed), 0));
    // The mask would hide both pixels, but alphas other than 0 take precedence over it.
    EXPECT_THAT(decode(MakeIconImage32({0, 0, 255, 255, 0, 255, 0, 128}, 0xC0)),
                ElementsAre(MakePixel(kRed), MakePixel(kGreen, 128)))
        << "an alpha of its own";
}

TEST(DecoderProcess, KeepsTheTransparencyOfTiffFilesWhateverTheirKindOfAlpha)
{
    constexpr int kAssociated = 1, kUnassociated = 2;
    // Pixels hold the alpha in the top byte and colours already multiplied by it. Associated
    // samples of 128 are kept as they are, and an unassociated 255 at alpha 128 becomes 255 * 128
    // / 255 = 128.
    const Pixel halfRed = 0x80800000;
    EXPECT_EQ(DecodeInOwnProcess(MakeTransparentTiff(kAssociated, {128, 0, 0, 128}), kImageTiff)->GetPixels()[0],
              halfRed);
    EXPECT_EQ(DecodeInOwnProcess(MakeTransparentTiff(kUnassociated, {255, 0, 0, 128}), kImageTiff)->GetPixels()[0],
              halfRed);
    // No multiplied colour can exceed its alpha, so 200 has to come down to 128.
    EXPECT_EQ(DecodeInOwnProcess(MakeTransparentTiff(kAssociated, {200, 0, 0, 128}), kImageTiff)->GetPixels()[0],
              halfRed)
        << "a colour stronger than its alpha";
}

TEST(DecoderProcess, ADamagedFileOfEachFormatGivesNoPictureAndTheDecoderEndsByItself)
{
    const CExitLog log;
    const int formats[] = {kImageBmp, kImageIco, kImagePcx, kImageWmf, kImageGif, kImageTiff};
    for (const int format : formats)
    {
        SCOPED_TRACE(format);
        const Bytes file = MakePictureFile(format, {33, 20});
        // The whole file must decode first, or the refusal of its half would prove nothing.
        EXPECT_TRUE(DecodeInOwnProcess(file, format));
        EXPECT_FALSE(DecodeInOwnProcess(ByteView(file).first(file.size() / 2), format));
    }
    // Two runs for each of the six formats make 12 statuses, and those for the halves must be good
    // as well: refusing a picture is a normal end.
    EXPECT_THAT(log.GetStatuses(), SizeIs(2 * std::size(formats)));
    EXPECT_THAT(log.GetStatuses(), Each(EndedWell()));
}

TEST(DecoderProcess, ADecoderThatEndsWithoutAnAnswerIsReported)
{
    const CExitLog log;
    // With no bytes at all a decoder is still started, as the one status shows, but it does not
    // end with code 0 as it does for a damaged file.
    EXPECT_FALSE(DecodeInOwnProcess({}, kImageBmp));
    EXPECT_THAT(log.GetStatuses(), ElementsAre(Not(EndedWell())));
}

TEST(DecoderProcess, ADecoderThatCannotBeConfinedGivesNoAnswerAndEndsAsAFailure)
{
    const CTestFolders folders;
    const CStandInDecoders refused(folders / "decoders", CStandInDecoders::kFiltersRefused);
    const CExitLog log;
    // Even a picture that does not decode is an answer, which ends well; these get none.
    for (const int format : {kImageBmp, kImageWmf})
    {
        SCOPED_TRACE(format);
        EXPECT_FALSE(DecodeInOwnProcess(MakePictureFile(format, {33, 20}), format));
    }
    // Bitmaps and metafiles have different decoder programs, so there is one status from each.
    EXPECT_THAT(log.GetStatuses(), ElementsAre(EndedAsAFailure(), EndedAsAFailure()));
}

TEST(DecoderProcess, RefusesAGifWhosePictureOrImageClaimsFarMorePixelsThanItsFileCanHold)
{
    const CExitLog log;
    // Writes the size of the picture and that of its one image separately, with the same few codes
    // each time, so the file stays 37 bytes long whatever it claims.
    const auto makeGif = [](CSize picture, CSize image) {
        Bytes file{'G', 'I', 'F', '8', '9', 'a'};
        AppendWords(file, {picture.cx, picture.cy});
        AppendBytes(file, {0, 0, 0});
        // Something that is neither an extension nor an image, which readers pass over.
        AppendBytes(file, {0, 0, ','});
        AppendWords(file, {0, 0, image.cx, image.cy});
        // Two colours, the codes' first size, and a block of codes.
        AppendBytes(file, {0x80, 0, 0, 0, 255, 255, 255, 2, 2, 0x4C, 0x01, 0, ';'});
        return file;
    };
    // The same bytes with small sizes decode, so the two refusals come from the sizes alone: about
    // 360 million pixels for the image and 65 million for the picture.
    EXPECT_TRUE(DecodeInOwnProcess(makeGif({17, 10}, {17, 10}), kImageGif));
    EXPECT_FALSE(DecodeInOwnProcess(makeGif({17, 10}, {17426, 20680}), kImageGif)) << "an image";
    EXPECT_FALSE(DecodeInOwnProcess(makeGif({14648, 4449}, {17, 10}), kImageGif)) << "the picture";
    EXPECT_THAT(log.GetStatuses(), Each(EndedWell()));
}

TEST(DecoderProcess, AnEnhancedMetafileWithATextMillionsOfUnitsHighIsStillDrawn)
{
    constexpr std::uint32_t kCreateFont = 82;
    constexpr std::size_t kBottomOffset = 20;
    const auto setLong = [](Bytes& file, std::size_t at, std::int32_t value) {
        std::memcpy(&file[at], &value, sizeof value);
    };
    const CExitLog log;
    // Drawn at a scale of 1, so that the font is as large on the page.
    Bytes file = MakeEmfFile({17, 10}, "Text");
    // The header's bounds start at 8, behind its type and length, so left, top and right put the
    // bottom at 20.
    setLong(file, kBottomOffset, 1600);
    std::size_t record = 0;
    // Each record starts with its type and its length in bytes, so adding the length leads to the
    // next one. If there is no font record the walk leaves the file, and the assertion stops the
    // test before anything is written there.
    while (record < file.size() && ReadLittleEndian<std::uint32_t>(file, record) != kCreateFont)
        record += ReadLittleEndian<std::uint32_t>(file, record + 4);
    ASSERT_LT(record, file.size());
    // The height of the font comes after the type, the length and the font's number, four bytes
    // each. A negative height measures the characters without the space above them.
    setLong(file, record + 12, -9'108'500);

    EXPECT_TRUE(DecodeInOwnProcess(file, kImageWmf));
    EXPECT_THAT(log.GetStatuses(), ElementsAre(EndedWell()));
}
