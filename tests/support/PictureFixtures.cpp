/*
 * Builds picture files in memory from a size and a few parameters. Raster pictures go through an
 * encoder, while WMF, EMF and one-bit or colour PNG files are put together here, record by record
 * or chunk by chunk. CWmfBuilder gathers its records first and keeps count of the objects and the
 * longest record, because the header that Finish puts in front needs those totals. MakeEmfFile
 * works in the same order, with its records before its header. The random generators start from
 * fixed seeds, so the same arguments give the same picture.
 */
#include "tests/support/PictureFixtures.h"

#include "platform/ImageCodecs.h"
#include "platform/LittleEndian.h"
#include "platform/WxImageHandlers.h"

#include <wx/mstream.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

namespace
{
constexpr auto AppendWords = AppendLittleEndian<std::uint16_t>;
constexpr auto AppendLongs = AppendLittleEndian<std::uint32_t>;

constexpr int kNullPen = 5;
constexpr int kSolidBrush = 0;
constexpr int kSelectEmfObject = 37;

// The remainder of `quarter` by 2 picks the column and the quotient the row. An odd size leaves
// the extra pixel to the right or bottom: a width of 5 splits into 0 to 2 and 2 to 5, without gap
// or overlap.
CRect GetQuarter(CSize size, int quarter)
{
    const int xs[] = {0, size.cx / 2, size.cx};
    const int ys[] = {0, size.cy / 2, size.cy};
    return {xs[quarter % 2], ys[quarter / 2], xs[quarter % 2 + 1], ys[quarter / 2 + 1]};
}

Bytes MakeWmfFile(CSize size)
{
    CWmfBuilder builder(size);
    for (int quarter = 0; quarter < 4; ++quarter)
        builder.Fill(CWmfBuilder::kRectangle, GetQuarter(size, quarter), kQuarterColors[quarter]);
    return builder.Finish();
}

// Moves the three colour channels of a pixel by the same amount, from -3 to 3, through the factor
// 0x010101. This carries nothing from one channel into the next as long as the channels stay clear
// of 0 and 255; those of kQuarterColors lie between 30 and 230.
void AddGrain(CRaster& raster)
{
    constexpr int kGrain = 3;
    std::minstd_rand random;
    for (Pixel& pixel : raster.GetPixels())
        pixel += (static_cast<int>(random() % (2 * kGrain + 1)) - kGrain) * 0x010101;
}

/// One channel of a plasma fractal by the square-diamond method on a square of 2^n + 1 points: each point is the mean
/// of its neighbours at the step's distance moved by a random amount that falls only slowly with the step, so that
/// detail remains down to single pixels.
std::vector<float> MakePlasma(int side, std::minstd_rand& random)
{
    std::vector<float> plasma(static_cast<std::size_t>(side) * side);
    const auto at = [&](int x, int y) -> float& { return plasma[static_cast<std::size_t>(y) * side + x]; };
    std::uniform_real_distribution<float> unit(-1, 1);
    for (const int y : {0, side - 1})
        for (const int x : {0, side - 1})
            at(x, y) = 128 + 100 * unit(random);
    // `level` counts the halvings, so the reach goes 128, 64, 42.7, 32 and so on instead of
    // halving with the step.
    for (int step = side - 1, level = 1; step > 1; step /= 2, ++level)
    {
        const int half = step / 2;
        const float reach = 128.0F / level;
        // The centres of the squares come first, since the pass after this one reads them as
        // neighbours.
        for (int y = half; y < side; y += step)
            for (int x = half; x < side; x += step)
                at(x, y) = (at(x - half, y - half) + at(x + half, y - half) + at(x - half, y + half) +
                            at(x + half, y + half)) /
                               4 +
                           reach * unit(random);
        // Fills the midpoints of the squares' sides. Rows at even multiples of `half` already hold
        // corners at x = 0 and so start at `half`; the odd ones hold centres and start at 0.
        for (int y = 0; y < side; y += half)
            for (int x = (y / half % 2 == 0) ? half : 0; x < side; x += step)
            {
                float sum = 0;
                int count = 0;
                // Points on the border have three neighbours inside the square instead of four,
                // hence the count.
                for (const auto& [dx, dy] : {std::pair{-half, 0}, {half, 0}, {0, -half}, {0, half}})
                    if (x + dx >= 0 && x + dx < side && y + dy >= 0 && y + dy < side)
                    {
                        sum += at(x + dx, y + dy);
                        ++count;
                    }
                at(x, y) = sum / count + reach * unit(random);
            }
    }
    return plasma;
}

// Appends the type, the size in bytes, the parameters and the data. The size includes the 8 bytes
// of type and size themselves: a rectangle with 4 parameters takes 4 * (4 + 2) = 24.
void AddEmfRecord(Bytes& records, int type, std::initializer_list<std::int64_t> longs, Bytes data = {})
{
    // EMF records are multiples of 4 bytes long, so the padding has to come before the size is
    // worked out.
    data.resize((data.size() + 3) / 4 * 4);
    AppendLongs(records, {type, 4 * (std::ssize(longs) + 2) + std::ssize(data)});
    AppendLongs(records, longs);
    records.insert(records.end(), data.begin(), data.end());
}

// Widens ASCII characters to 16 bits and fills up with zeros to `leastSize` bytes; a longer text
// is not cut.
Bytes ToUtf16(std::string_view ascii, std::size_t leastSize = 0)
{
    Bytes bytes;
    for (const char character : ascii)
        AppendWords(bytes, {character});
    bytes.resize(std::max(leastSize, bytes.size()));
    return bytes;
}

// Creates a font under `fontHandle`, selects it and writes the text at the origin, as three
// records. MakeEmfFile counts on that number.
void AddEmfText(Bytes& records, int fontHandle, std::string_view text)
{
    constexpr int kCreateFont = 82, kTextOut = 84;
    constexpr int kHeight = 20, kFontNamesSize = 292, kTextOffset = 76;
    AddEmfRecord(records, kCreateFont, {fontHandle, -kHeight, 0, 0, 0, 0, 0, 0}, ToUtf16("Arial", kFontNamesSize));
    AddEmfRecord(records, kSelectEmfObject, {fontHandle});
    // The characters are followed by their advances, all 0.
    const std::int64_t advances = (std::ssize(text) + 1) / 2 * 4;
    // The 17 parameters and the 8 bytes before them make up the 76 of kTextOffset, so the
    // characters start right behind them. Five characters take 10 bytes, padded to 12, which puts
    // the advances at 76 + 12 = 88 and makes the data 12 + 20 = 32 bytes long.
    AddEmfRecord(records, kTextOut,
                 {0, 0, 0, 0, 1, 0, 0, 0, 0, std::ssize(text), kTextOffset, 0, 0, 0, 0, 0, kTextOffset + advances},
                 ToUtf16(text, advances + 4 * text.size()));
}
} // namespace

Bytes MakePictureFile(int format, CSize size)
{
    if (format == kImageWmf)
        return MakeWmfFile(size);

    const auto raster = CRaster::Create(size);
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const CRect rect = GetQuarter(size, quarter);
        for (int y = rect.top; y < rect.bottom; ++y)
            std::fill_n(raster->GetRow(y).begin() + rect.left, rect.Width(), MakePixel(kQuarterColors[quarter]));
    }
    // Flat quarters would compress to almost nothing as a JPEG; the noise gives the encoder
    // something to store in each block.
    if (format == kImageJpeg)
        AddGrain(*raster);
    return EncodeRaster(*raster, format);
}

// Returns no bytes if the encoder fails.
Bytes MakePhotograph(CSize size)
{
    constexpr int kQuality = 85;
    // MakePlasma needs a side of 2^n + 1, so this takes the first power of two that covers the
    // longer edge, and the picture is cut from the top left of the square. For 640 x 480 the side
    // becomes 1025.
    int side = 2;
    while (side < std::max(size.cx, size.cy))
        side *= 2;
    ++side;

    // The pixels start out uninitialised, which is fine because the three channel passes write
    // every byte.
    wxImage image(size.cx, size.cy, false);
    std::minstd_rand random;
    for (int channel = 0; channel < 3; ++channel)
    {
        // The channels draw from one generator in turn, so they get different clouds. A generator
        // made anew for each would yield three equal channels, a grey picture.
        const std::vector<float> plasma = MakePlasma(side, random);
        unsigned char* rgb = image.GetData() + channel;
        // The random moves can push a value below 0 or above 255, and converting such a float to a
        // byte is undefined, hence the clamp.
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x, rgb += 3)
                *rgb = static_cast<unsigned char>(
                    std::clamp(plasma[static_cast<std::size_t>(y) * side + x], 0.0F, 255.0F));
    }
    image.SetOption(wxIMAGE_OPTION_QUALITY, kQuality);
    wxMemoryOutputStream stream;
    if (!MakeImageHandler(kImageJpeg)->SaveFile(&image, stream, false))
        return {};
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

Bytes MakeSlowMetafile()
{
    constexpr CSize kSize{4000, 4000};
    constexpr int kPolygons = 20, kPoints = 4000;
    CWmfBuilder builder(kSize);
    std::uint32_t seed = 1;
    // A linear congruential generator that wraps at 32 bits. Its lowest bits repeat after short
    // periods, so the lowest 8 are dropped before the remainder is taken.
    const auto next = [&seed] {
        seed = seed * 1664525 + 1013904223;
        return static_cast<int>((seed >> 8) % kSize.cx);
    };
    for (int polygon = 0; polygon < kPolygons; ++polygon)
    {
        const COLORREF color = kQuarterColors[polygon % kQuarterColors.size()];
        // A colour fills two 16-bit parameters, the low word first.
        builder.Select(CWmfBuilder::kCreateBrush, {kSolidBrush, color, color >> 16, 0});
        Bytes points;
        for (int point = 0; point < kPoints; ++point)
            AppendWords(points, {next(), next()});
        // The count of points is the one parameter, and the coordinates follow as data, x before
        // y: 4 + 4000 * 2 words, or 16,008 bytes for each polygon.
        builder.Add(CWmfBuilder::kPolygon, {kPoints}, points);
    }
    return builder.Finish();
}

Bytes MakeEmfFile(CSize size, std::string_view text)
{
    constexpr int kHeader = 1, kEnd = 14, kCreateBrush = 39, kRectangle = 43;
    constexpr std::int64_t kStockNullPen = 0x80000008, kSignature = 0x464D4520, kVersion = 0x10000;
    // These counts must follow the records added below: the header, the pen, 4 * 3 for the
    // quarters, 3 for the text and the end make 18. Handle 0 is reserved, the brushes take 1 to 4
    // and the font 5, which makes 6 handles.
    constexpr int kHeaderSize = 88, kRecordCount = 18, kHandleCount = 6;
    // A reference screen of 1000 pixels and 250 mm; the frame is in hundredths of a millimetre.
    constexpr int kScreenPixels = 1000, kScreenMillimetres = 250, kFrameUnitsPerPixel = 25;

    // The records are made before the header, which states the size of the whole file.
    Bytes records;
    AddEmfRecord(records, kSelectEmfObject, {kStockNullPen});
    for (int quarter = 0; quarter < 4; ++quarter)
    {
        const CRect rect = GetQuarter(size, quarter);
        AddEmfRecord(records, kCreateBrush, {quarter + 1, kSolidBrush, kQuarterColors[quarter], 0});
        AddEmfRecord(records, kSelectEmfObject, {quarter + 1});
        AddEmfRecord(records, kRectangle, {rect.left, rect.top, rect.right, rect.bottom});
    }
    AddEmfText(records, kHandleCount - 1, text);
    // The last parameter repeats the size of this record, 4 * (3 + 2) = 20.
    AddEmfRecord(records, kEnd, {0, 16, 20});

    Bytes file;
    // The bounds include their last pixel, hence the - 1. The four groups of header fields add up
    // to 6 + 4 + 8 + 4 = 22 longs, the 88 bytes of kHeaderSize.
    AppendLongs(file, {kHeader, kHeaderSize, 0, 0, size.cx - 1, size.cy - 1});
    AppendLongs(file, {0, 0, size.cx * kFrameUnitsPerPixel, size.cy * kFrameUnitsPerPixel});
    AppendLongs(file, {kSignature, kVersion, kHeaderSize + std::ssize(records), kRecordCount, kHandleCount, 0, 0, 0});
    AppendLongs(file, {kScreenPixels, kScreenPixels, kScreenMillimetres, kScreenMillimetres});
    file.insert(file.end(), records.begin(), records.end());
    return file;
}

// The pen becomes object 0, so the first brush or font that a caller selects is object 1. WMF
// parameters run in reverse, which is why the height precedes the width.
CWmfBuilder::CWmfBuilder(CSize size) : m_size(size)
{
    Add(kSetWindowOrg, {0, 0});
    Add(kSetWindowExt, {size.cy, size.cx});
    Select(kCreatePen, {kNullPen, 0, 0, 0, 0});
}

// The length counts 16-bit words, including 2 for itself and 1 for the function: a rectangle with
// 4 parameters has 7. Data of an odd size counts as rounded up.
void CWmfBuilder::Add(int function, std::initializer_list<std::int64_t> words, ByteView data)
{
    const std::int64_t length = 3 + std::ssize(words) + (std::ssize(data) + 1) / 2;
    m_nLongestRecord = std::max(m_nLongestRecord, length);
    AppendLongs(m_records, {length});
    AppendWords(m_records, {function});
    AppendWords(m_records, words);
    m_records.insert(m_records.end(), data.begin(), data.end());
    // Adds the zero byte that the rounded length promises, so that the next record starts on a
    // whole word.
    m_records.resize(m_records.size() + data.size() % 2);
}

// Objects are numbered in the order of their creation, and m_nObjects is the number of the next
// one. An object created through Add alone would not be counted, and later selections would pick
// the wrong one.
void CWmfBuilder::Select(int function, std::initializer_list<std::int64_t> words, ByteView data)
{
    Add(function, words, data);
    Add(kSelectObject, {m_nObjects++});
}

void CWmfBuilder::Fill(EFunction shape, const CRect& rect, COLORREF color)
{
    Select(kCreateBrush, {kSolidBrush, color, color >> 16, 0});
    Add(shape, {rect.bottom, rect.right, rect.top, rect.left});
}

// Selects a new font on each call, so each text adds an object. A negative height asks for the
// height of the characters rather than of the line.
void CWmfBuilder::Text(CPoint at, int height, std::string_view text, std::string_view face)
{
    constexpr int kNormalWeight = 400, kOnBaseline = 24, kTransparent = 1;
    Select(kCreateFont, {-height, 0, 0, 0, kNormalWeight, 0, 0, 0, 0}, AsBytes(std::string(face) + '\0'));
    Add(kSetBkMode, {kTransparent});
    Add(kSetTextAlign, {kOnBaseline});
    Bytes data(text.begin(), text.end());
    // The position follows the characters and has to start on a whole word. "abc" is padded to 4
    // bytes, while the count in the record stays 3.
    data.resize(data.size() + data.size() % 2);
    AppendWords(data, {at.y, at.x});
    Add(kTextOut, {std::ssize(text)}, data);
}

// Stretches the whole bitmap over the rectangle. `dib` has to start with its BITMAPINFOHEADER,
// without a file header, since the width and height are read at bytes 4 and 8.
void CWmfBuilder::Bitmap(const CRect& rect, ByteView dib)
{
    constexpr int kSourceCopy = 0x00CC0020;
    const int width = ReadLittleEndian<int>(dib, 4);
    const int height = ReadLittleEndian<int>(dib, 8);
    Add(kStretchDib,
        {kSourceCopy, kSourceCopy >> 16, 0, height, width, 0, 0, rect.Height(), rect.Width(), rect.top, rect.left},
        dib);
}

// Call it once, after the last shape: it appends the end record to m_records, and a second call
// would append another.
Bytes CWmfBuilder::Finish()
{
    constexpr int kUnitsPerInch = 96, kInMemory = 1, kHeaderWords = 9, kVersion = 0x300;
    Add(0, {});

    Bytes file;
    AppendWords(file, {0xCDD7, 0x9AC6, 0, 0, 0, m_size.cx, m_size.cy, kUnitsPerInch, 0, 0});
    // The checksum is the exclusive or of the ten words before it, so it is taken while `file`
    // holds nothing else.
    int checksum = 0;
    for (std::size_t offset = 0; offset < file.size(); offset += 2)
        checksum ^= ReadLittleEndian<std::uint16_t>(file, offset);
    AppendWords(file, {checksum, kInMemory, kHeaderWords, kVersion});
    // The size is in words and leaves out the placeable header in front. The records of
    // MakeWmfFile come to 97 words, which gives 9 + 97 = 106.
    AppendLongs(file, {kHeaderWords + std::ssize(m_records) / 2});
    AppendWords(file, {m_nObjects, m_nLongestRecord, m_nLongestRecord >> 16, 0});
    file.insert(file.end(), m_records.begin(), m_records.end());
    return file;
}

namespace
{
void AppendBigEndian(Bytes& bytes, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length covers the data alone, whereas the checksum covers the type and the data but not the
// length.
void AppendChunk(Bytes& png, std::string_view type, ByteView data)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian(png, static_cast<std::uint32_t>(crc32(0, png.data() + start, png.size() - start)));
}

/// The bytes of the row `y` for `columns` pixels from column `x` on, at steps of `dx`, without the filter byte.
using PngRowMaker = std::function<Bytes(int y, int x, int dx, int columns)>;

/// A PNG file of the bit depth and colour type given. An interlaced one holds its rows pass by pass.
Bytes MakePng(CSize size, std::uint8_t bitDepth, std::uint8_t colorType, bool interlaced, const PngRowMaker& makeRow)
{
    Bytes raw;
    const auto addRows = [&](int x, int y, int dx, int dy) {
        // Rounds up the number of pixels that the pass takes from a row: with a width of 5, the
        // pass from x = 4 at steps of 8 has (5 + 7 - 4) / 8 = 1, and with a width of 4 it has
        // none.
        const int columns = (size.cx + dx - 1 - x) / dx;
        const int rows = (size.cy + dy - 1 - y) / dy;
        // A pass without columns must add no rows at all, not even their filter bytes, or the
        // decoder would lose its place.
        for (int row = 0; columns > 0 && row < rows; ++row)
        {
            // Filter type 0: the row's bytes are stored as they are.
            raw.push_back(0);
            const Bytes bytes = makeRow(y + row * dy, x, dx, columns);
            raw.insert(raw.end(), bytes.begin(), bytes.end());
        }
    };
    if (interlaced)
        for (const auto& [x, y, dx, dy] : {std::array{0, 0, 8, 8},
                                           {4, 0, 8, 8},
                                           {0, 4, 4, 8},
                                           {2, 0, 4, 4},
                                           {0, 2, 2, 4},
                                           {1, 0, 2, 2},
                                           {0, 1, 1, 2}})
            addRows(x, y, dx, dy);
    else
        addRows(0, 0, 1, 1);
    // Starts as the upper bound for the buffer; compress2 replaces it with the size used, to which
    // the buffer is then cut.
    uLongf packedSize = compressBound(raw.size());
    Bytes packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), raw.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    AppendBigEndian(header, size.cx);
    AppendBigEndian(header, size.cy);
    // Deflate, no filter method of its own.
    header.insert(header.end(), {bitDepth, colorType, 0, 0, static_cast<std::uint8_t>(interlaced)});
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}
} // namespace

Bytes MakeOneBitPng(CSize size, int whiteColumns, bool interlaced)
{
    constexpr std::uint8_t kGrey = 0;
    return MakePng(size, 1, kGrey, interlaced, [whiteColumns](int, int x, int dx, int columns) {
        Bytes row((columns + 7) / 8, 0);
        // The leftmost pixel is the highest bit, and 1 is white. With 3 white columns, a full row
        // starts with 0xE0; in the pass from x = 1 at steps of 2, only column 1 is white, which
        // gives 0x80.
        for (int column = 0; column < columns && x + column * dx < whiteColumns; ++column)
            row[column / 8] |= 0x80 >> (column % 8);
        return row;
    });
}

// `colorAt` is called once for each pixel, with its place in the full picture; when interlaced,
// the calls come in the order of the passes.
Bytes MakeColorPng(CSize size, const std::function<COLORREF(int x, int y)>& colorAt, bool interlaced)
{
    constexpr std::uint8_t kRgb = 2;
    return MakePng(size, 8, kRgb, interlaced, [&colorAt](int y, int x, int dx, int columns) {
        Bytes row;
        for (int column = 0; column < columns; ++column)
        {
            const COLORREF color = colorAt(x + column * dx, y);
            row.insert(row.end(), {static_cast<std::uint8_t>(RedOf(color)), static_cast<std::uint8_t>(GreenOf(color)),
                                   static_cast<std::uint8_t>(BlueOf(color))});
        }
        return row;
    });
}
