#include "platform/ImageLimits.h"
#include "platform/LittleEndian.h"
#include "platform/decoder/Decoders.h"

#include <cstdlib>

namespace
{
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

/// The library's reader makes room for the size that the header gives, and leaves out, without a word, the rows that
/// a short file lacks. Run-length encoded rows have no length of their own; the reader notices when they end too soon.
bool IsHeldByTheFile(ByteView file)
{
    const ByteView dib = file.subspan(std::min(file.size(), kFileHeaderSize));
    const std::int64_t rowsOffset = ReadLittleEndian<std::uint32_t>(file, 10);
    const bool core = ReadLittleEndian<std::uint32_t>(dib, 0) == kCoreHeaderSize;
    const std::int64_t width = core ? ReadLittleEndian<std::uint16_t>(dib, 4) : ReadLittleEndian<std::int32_t>(dib, 4);
    const std::int64_t height =
        core ? ReadLittleEndian<std::uint16_t>(dib, 6) : std::abs(std::int64_t{ReadLittleEndian<std::int32_t>(dib, 8)});
    const int bitCount = ReadLittleEndian<std::uint16_t>(dib, core ? 10 : 14);
    const std::uint32_t compression = core ? kUncompressed : ReadLittleEndian<std::uint32_t>(dib, 16);
    if (width <= 0 || height == 0 || width * height > GetAllowedPixels(file.size(), kImageBmp))
        return false;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return true;
    return rowsOffset + GetDibRowSize(width, bitCount) * height <= std::ssize(file);
}
} // namespace

std::int64_t GetDibRowSize(std::int64_t width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

DecodedPicture DecodeBitmap(ByteView file)
{
    return IsHeldByTheFile(file) ? DecodeWithPixbuf(file, "bmp", kImageBmp) : DecodedPicture();
}
