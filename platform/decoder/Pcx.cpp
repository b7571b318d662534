#include "platform/ImageLimits.h"
#include "platform/LittleEndian.h"
#include "platform/decoder/Decoders.h"

#include <optional>

namespace
{
constexpr int kSignature = 10;
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kHeaderPaletteOffset = 16;
// A palette of 256 colours follows the rows, after this mark.
constexpr int kPaletteMark = 12;
constexpr std::size_t kPaletteSize = 3 * 256;
constexpr int kRunMark = 0xC0;
// Two bytes give at most a run of 63.
constexpr std::int64_t kMostExpansion = 32;

struct PcxLayout
{
    CSize size;
    int bitsPerPlane;
    int planes;
    std::int64_t lineSize; ///< of one plane, with its padding
};

std::optional<PcxLayout> ReadLayout(ByteView file)
{
    if (file.size() < kHeaderSize || file[0] != kSignature || file[2] > 1)
        return std::nullopt;
    const auto word = [file](std::size_t offset) { return ReadLittleEndian<std::uint16_t>(file, offset); };
    const PcxLayout layout{{word(8) - word(4) + 1, word(10) - word(6) + 1}, file[3], file[65], word(66)};
    const bool known = (layout.bitsPerPlane == 1 && (layout.planes == 1 || layout.planes == 4)) ||
                       (layout.bitsPerPlane == 4 && layout.planes == 1) ||
                       (layout.bitsPerPlane == 8 && (layout.planes == 1 || layout.planes == 3));
    if (!known || !IsImageSizeAllowed(layout.size, GetAllowedPixels(file.size(), kImagePcx)) ||
        layout.lineSize < (std::int64_t{layout.size.cx} * layout.bitsPerPlane + 7) / 8)
        return std::nullopt;
    return layout;
}

/// Every plane of every row, one after the other; empty when the file ends first. Some writers let a run go on
/// into the next line, so the lines are read as one stream.
Bytes Expand(ByteView data, std::int64_t length, bool encoded)
{
    if (!encoded)
        return std::ssize(data) < length ? Bytes() : Bytes(data.begin(), data.begin() + length);
    if (length > std::ssize(data) * kMostExpansion)
        return {};
    Bytes expanded;
    expanded.reserve(length);
    for (std::size_t at = 0; std::ssize(expanded) < length; ++at)
    {
        if (at >= data.size())
            return {};
        std::int64_t run = 1;
        if ((data[at] & kRunMark) == kRunMark)
        {
            run = data[at] & ~kRunMark;
            if (++at >= data.size())
                return {};
        }
        expanded.insert(expanded.end(), std::min(run, length - std::ssize(expanded)), data[at]);
    }
    return expanded;
}

std::vector<Pixel> ReadPalette(ByteView colors)
{
    std::vector<Pixel> palette;
    for (std::size_t i = 0; i + 2 < colors.size(); i += 3)
        palette.push_back(MakePixel(MakeColor(colors[i], colors[i + 1], colors[i + 2])));
    return palette;
}

/// The palette that the pixels' numbers stand for; empty for colours given in full.
std::vector<Pixel> GetPalette(ByteView file, const PcxLayout& layout)
{
    if (layout.planes == 3)
        return {};
    if (layout.bitsPerPlane == 8)
    {
        const bool marked =
            file.size() >= kHeaderSize + kPaletteSize + 1 && file[file.size() - kPaletteSize - 1] == kPaletteMark;
        return marked ? ReadPalette(file.last(kPaletteSize)) : std::vector<Pixel>();
    }
    // A picture in black and white has no palette of its own; what its header holds there is not to be trusted.
    if (layout.planes == 1 && layout.bitsPerPlane == 1)
        return {MakePixel(kBlack), MakePixel(kWhite)};
    return ReadPalette(file.subspan(kHeaderPaletteOffset, 3 * 16));
}

/// The number that a pixel has in the palette, or one of its colour's channels: it takes a bit, or `bitsPerPlane`,
/// from each plane, the first plane giving the lowest bits.
unsigned GetSample(const std::uint8_t* row, const PcxLayout& layout, int x, int plane)
{
    const std::uint8_t* line = row + plane * layout.lineSize;
    if (layout.bitsPerPlane == 8)
        return line[x];
    const int bit = x * layout.bitsPerPlane;
    const int shift = 8 - layout.bitsPerPlane - bit % 8;
    return line[bit / 8] >> shift & ((1u << layout.bitsPerPlane) - 1);
}
} // namespace

DecodedPicture DecodePcx(ByteView file)
{
    const std::optional<PcxLayout> layout = ReadLayout(file);
    if (!layout)
        return {};
    const std::vector<Pixel> palette = GetPalette(file, *layout);
    if (layout->planes != 3 && palette.empty())
        return {};

    const std::int64_t rowSize = layout->lineSize * layout->planes;
    const ByteView data = file.subspan(kHeaderSize);
    const Bytes rows = Expand(data, rowSize * layout->size.cy, file[2] == 1);
    if (rows.empty())
        return {};

    DecodedPicture picture{layout->size, {}};
    picture.pixels.reserve(std::int64_t{layout->size.cx} * layout->size.cy);
    for (int y = 0; y < layout->size.cy; ++y)
    {
        const std::uint8_t* row = rows.data() + y * rowSize;
        for (int x = 0; x < layout->size.cx; ++x)
        {
            if (layout->planes == 3)
            {
                const auto channel = [&](int plane) { return GetSample(row, *layout, x, plane); };
                picture.pixels.push_back(MakePixel(MakeColor(channel(0), channel(1), channel(2))));
                continue;
            }
            unsigned index = 0;
            for (int plane = 0; plane < layout->planes; ++plane)
                index |= GetSample(row, *layout, x, plane) << plane;
            picture.pixels.push_back(index < palette.size() ? palette[index] : MakePixel(kBlack));
        }
    }
    return picture;
}
