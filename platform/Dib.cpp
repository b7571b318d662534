/*
 * Lays out rasters as Windows bitmaps and icons in memory. MakeDib writes a header and 24-bit
 * rows, and MakeIconFile puts an icon directory before that result and a mask after it.
 * DibToBmpFile works on a DIB from any source, so it reads the header to find where the rows
 * start. GetRowSize sets the row length for both MakeDib and GetDibSize, which must agree because
 * one allocates what the other fills.
 */
#include "platform/Dib.h"

#include "platform/LittleEndian.h"

namespace
{
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitCountOffset = 14;
constexpr int kCompressionOffset = 16;
constexpr int kColorCountOffset = 32;
constexpr int kUncompressed = 0;
constexpr int kBitFields = 3;
constexpr int kMaxPaletteBits = 8;
constexpr int kBytesPerPixel = 3;
constexpr int kPixelsPerMetre = 3780;

// Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets (15 + 3) / 4 *
// 4 = 16.
std::int64_t GetRowSize(int width)
{
    return (width * kBytesPerPixel + 3) / 4 * 4;
}

std::int64_t GetRowsOffset(ByteView dib)
{
    const std::int64_t headerSize = ReadLittleEndian<std::uint32_t>(dib, 0);
    const int bitCount = ReadLittleEndian<std::uint16_t>(dib, kBitCountOffset);
    std::int64_t entries = ReadLittleEndian<std::uint32_t>(dib, kColorCountOffset);
    // A count of zero means a full palette: 8 bits give 256 entries, so after a 40-byte header the
    // rows start at 40 + 256 * 4 = 1064.
    if (entries == 0 && bitCount <= kMaxPaletteBits)
        entries = 1 << bitCount;
    // The three channel masks; longer headers have them inside.
    if (headerSize == kInfoHeaderSize && ReadLittleEndian<std::uint32_t>(dib, kCompressionOffset) == kBitFields)
        entries += 3;
    return headerSize + entries * sizeof(std::uint32_t);
}
} // namespace

Bytes MakeDib(const CRaster& raster)
{
    const CSize size = raster.GetSize();
    const std::int64_t rowSize = GetRowSize(size.cx);
    Bytes dib;
    AppendLittleEndian<std::uint32_t>(dib, {kInfoHeaderSize, size.cx, size.cy});
    AppendLittleEndian<std::uint16_t>(dib, {1, kBytesPerPixel * 8});
    AppendLittleEndian<std::uint32_t>(dib, {kUncompressed, rowSize * size.cy, kPixelsPerMetre, kPixelsPerMetre, 0, 0});
    dib.resize(GetDibSize(size));

    for (int y = 0; y < size.cy; ++y)
    {
        // Rows are stored bottom up, so row 0 of the raster is written last.
        std::uint8_t* channel = &dib[kInfoHeaderSize + (size.cy - 1 - y) * rowSize];
        for (const Pixel pixel : raster.GetRow(y))
        {
            const COLORREF color = ColorOf(Flattened(pixel, kWhite));
            *channel++ = BlueOf(color);
            *channel++ = GreenOf(color);
            *channel++ = RedOf(color);
        }
    }
    return dib;
}

std::size_t GetDibSize(CSize size)
{
    return kInfoHeaderSize + GetRowSize(size.cx) * size.cy;
}

Bytes MakeIconFile(const CRaster& raster)
{
    constexpr int kMaxSide = 256, kIconType = 1, kDirectorySize = 22, kPlanesOffset = 12;
    const CSize size = raster.GetSize();
    if (size.cx > kMaxSide || size.cy > kMaxSide)
        return {};

    // The rows are followed by a mask of one bit a pixel, and the header counts the height of both.
    Bytes dib = MakeDib(raster);
    dib.resize(dib.size() + (size.cx + 31) / 32 * 4 * size.cy);
    Bytes file;
    AppendLittleEndian<std::uint16_t>(file, {0, kIconType, 1});
    // A side of 256 does not fit in a byte; the icon format writes it as 0.
    AppendLittleEndian<std::uint8_t>(file, {size.cx % kMaxSide, size.cy % kMaxSide, 0, 0});
    AppendLittleEndian<std::uint16_t>(file, {1, kBytesPerPixel * 8});
    AppendLittleEndian<std::uint32_t>(file, {std::ssize(dib), kDirectorySize, kInfoHeaderSize, size.cx, 2 * size.cy});
    // The size, width and doubled height written above replace the DIB's first 12 bytes.
    file.insert(file.end(), dib.begin() + kPlanesOffset, dib.end());
    return file;
}

Bytes DibToBmpFile(ByteView dib)
{
    const std::int64_t rowsOffset = GetRowsOffset(dib);
    if (std::ssize(dib) < std::max<std::int64_t>(rowsOffset, kInfoHeaderSize))
        return {};
    Bytes file{'B', 'M'};
    AppendLittleEndian<std::uint32_t>(file, {kFileHeaderSize + std::ssize(dib), 0, kFileHeaderSize + rowsOffset});
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}
