#include "platform/ImageLimits.h"
#include "platform/LittleEndian.h"
#include "platform/decoder/Decoders.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <tuple>

namespace
{
constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr int kIconType = 1;
constexpr int kCursorType = 2;
// Not the limit of the format, which gives a side in a byte, but far beyond what anyone uses.
constexpr std::int64_t kMaxIconSide = 1024;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

struct IconEntry
{
    int side;
    int colors;
    ByteView entry;
    ByteView image;

    auto GetRank() const { return std::tie(side, colors); }
};

/// Null when the entry's image does not lie within the file.
std::optional<IconEntry> ReadEntry(ByteView file, std::size_t at)
{
    const ByteView entry = file.subspan(at, kEntrySize);
    // A side of 0 stands for 256.
    const auto side = [](int stored) { return stored == 0 ? 256 : stored; };
    const int colorCount = entry[2];
    const int bitCount = ReadLittleEndian<std::uint16_t>(entry, 6);
    const std::uint64_t length = ReadLittleEndian<std::uint32_t>(entry, 8);
    const std::uint64_t offset = ReadLittleEndian<std::uint32_t>(entry, 12);
    if (length == 0 || offset < kHeaderSize || offset + length > file.size())
        return std::nullopt;
    // Some writers leave the bit count out and give only the size of the palette, 0 for none.
    const int colors = bitCount != 0 ? 1 << std::min(bitCount, 24) : colorCount == 0 ? 1 << 24 : colorCount;
    return IconEntry{side(entry[0]) * side(entry[1]), colors, entry, file.subspan(offset, length)};
}

std::optional<IconEntry> ChooseEntry(ByteView file)
{
    const int type = ReadLittleEndian<std::uint16_t>(file, 2);
    const std::size_t count = ReadLittleEndian<std::uint16_t>(file, 4);
    if (ReadLittleEndian<std::uint16_t>(file, 0) != 0 || (type != kIconType && type != kCursorType) ||
        kHeaderSize + count * kEntrySize > file.size())
        return std::nullopt;

    std::optional<IconEntry> chosen;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::optional<IconEntry> entry = ReadEntry(file, kHeaderSize + i * kEntrySize);
        if (!entry)
            return std::nullopt;
        if (!chosen || entry->GetRank() > chosen->GetRank())
            chosen = entry;
    }
    return chosen;
}

/// Where an image's rows lie.
struct IconDib
{
    std::int64_t rowsOffset;
    std::int64_t width;
    /// Of the colours' rows, which the mask's follow.
    std::int64_t height;
    int bitCount;

    std::int64_t GetColorRowSize() const { return GetDibRowSize(width, bitCount); }
    std::int64_t GetMaskRowSize() const { return GetDibRowSize(width, 1); }
};

IconDib ReadDib(ByteView dib)
{
    const int bitCount = ReadLittleEndian<std::uint16_t>(dib, 14);
    const std::int64_t usedColors = ReadLittleEndian<std::uint32_t>(dib, 32);
    // As the library reads it, which takes a palette of that many colours whatever the number of bits.
    const std::int64_t paletteSize = usedColors != 0 ? usedColors : bitCount > 8 ? 0 : 1 << bitCount;
    // The height in the header counts both kinds of rows.
    return {ReadLittleEndian<std::uint32_t>(dib, 0) + 4 * paletteSize, ReadLittleEndian<std::int32_t>(dib, 4),
            std::abs(std::int64_t{ReadLittleEndian<std::int32_t>(dib, 8)}) / 2, bitCount};
}

/// The library's reader of icons draws what it gets of a short image and leaves the rest out.
bool HoldsItsRows(ByteView dib, const IconDib& layout)
{
    return layout.width > 0 && layout.height > 0 && layout.width <= kMaxIconSide && layout.height <= kMaxIconSide &&
           layout.bitCount <= 32 &&
           layout.rowsOffset + (layout.GetColorRowSize() + layout.GetMaskRowSize()) * layout.height <= std::ssize(dib);
}

/// Icons of 32 bits a pixel from before the fourth byte was an alpha leave it 0 everywhere and have only their mask,
/// of which the library's reader would show nothing.
void TakeAlphaFromMask(std::span<std::uint8_t> dib, const IconDib& layout)
{
    constexpr int kAlpha = 3;
    if (layout.bitCount != 32)
        return;
    const auto colors = dib.subspan(layout.rowsOffset);
    const auto mask = colors.subspan(layout.GetColorRowSize() * layout.height);
    const auto alphaAt = [&](std::int64_t x, std::int64_t y) -> std::uint8_t& {
        return colors[y * layout.GetColorRowSize() + 4 * x + kAlpha];
    };
    for (std::int64_t y = 0; y < layout.height; ++y)
        for (std::int64_t x = 0; x < layout.width; ++x)
            if (alphaAt(x, y) != 0)
                return;
    for (std::int64_t y = 0; y < layout.height; ++y)
        for (std::int64_t x = 0; x < layout.width; ++x)
        {
            const bool transparent = mask[y * layout.GetMaskRowSize() + x / 8] >> (7 - x % 8) & 1;
            alphaAt(x, y) = transparent ? 0 : kOpaque;
        }
}

/// The library's reader of PNG files makes room for the size in the header before it reads the rows.
bool IsPngAllowed(ByteView png)
{
    const auto bigEndian = [png](std::size_t offset) {
        return std::int64_t{png[offset]} << 24 | png[offset + 1] << 16 | png[offset + 2] << 8 | png[offset + 3];
    };
    constexpr std::size_t kWidthOffset = 16, kHeightOffset = 20;
    return png.size() >= kHeightOffset + 4 &&
           bigEndian(kWidthOffset) * bigEndian(kHeightOffset) <= GetAllowedPixels(png.size(), kImageIco);
}

/// An icon file of the one image, for the library's reader, which would itself pick the image of the most bytes.
Bytes MakeSingleIconFile(const IconEntry& entry)
{
    constexpr std::size_t kOffsetOffset = 12;
    Bytes file;
    AppendLittleEndian<std::uint16_t>(file, {0, kIconType, 1});
    file.insert(file.end(), entry.entry.begin(), entry.entry.begin() + kOffsetOffset);
    AppendLittleEndian<std::uint32_t>(file, {kHeaderSize + kEntrySize});
    file.insert(file.end(), entry.image.begin(), entry.image.end());
    return file;
}
} // namespace

DecodedPicture DecodeIcon(ByteView file)
{
    const std::optional<IconEntry> entry = ChooseEntry(file);
    if (!entry)
        return {};
    if (AsText(entry->image).starts_with(kPngSignature))
        return IsPngAllowed(entry->image) ? DecodeWithPixbuf(entry->image, "png", kImageIco) : DecodedPicture();
    const IconDib layout = ReadDib(entry->image);
    if (!HoldsItsRows(entry->image, layout))
        return {};
    Bytes single = MakeSingleIconFile(*entry);
    TakeAlphaFromMask(std::span(single).subspan(kHeaderSize + kEntrySize), layout);
    return DecodeWithPixbuf(single, "ico", kImageIco);
}
