#include "platform/ImageLimits.h"
#include "platform/LittleEndian.h"
#include "platform/decoder/Decoders.h"

namespace
{
constexpr std::size_t kScreenDescriptorEnd = 13;
constexpr std::size_t kImageDescriptorSize = 10;
constexpr int kExtension = 0x21;
constexpr int kImage = 0x2C;
constexpr int kTrailer = 0x3B;
constexpr int kHasColorTable = 0x80;

std::size_t GetColorTableSize(int flags)
{
    return flags & kHasColorTable ? 3 << ((flags & 7) + 1) : 0;
}

/// Past the sub-blocks that start at `at`, or past the end of the file.
std::size_t SkipSubBlocks(ByteView file, std::size_t at)
{
    while (at < file.size() && file[at] != 0)
        at += file[at] + 1;
    return at + 1;
}
} // namespace

/// The library makes room for the picture and for each image of the file at the sizes that their headers give, which
/// may be far larger than what follows, so that 200 bytes ask for gigabytes. Those headers are read here first.
DecodedPicture DecodeGif(ByteView file)
{
    const std::int64_t pixelLimit = GetAllowedPixels(file.size(), kImageGif);
    // A width and a height, at an offset.
    const auto isAllowed = [file, pixelLimit](std::size_t at) {
        return std::int64_t{ReadLittleEndian<std::uint16_t>(file, at)} *
                   ReadLittleEndian<std::uint16_t>(file, at + 2) <=
               pixelLimit;
    };
    // The picture, on which the images are put together.
    if (!isAllowed(6))
        return {};
    std::size_t at = kScreenDescriptorEnd + GetColorTableSize(ReadLittleEndian<std::uint8_t>(file, 10));
    while (at < file.size() && file[at] != kTrailer)
    {
        if (file[at] == kExtension)
            at = SkipSubBlocks(file, at + 2);
        else if (file[at] == kImage)
        {
            if (!isAllowed(at + 5))
                return {};
            // The colours, then the size of the first code, then the codes.
            at += kImageDescriptorSize + GetColorTableSize(ReadLittleEndian<std::uint8_t>(file, at + 9));
            at = SkipSubBlocks(file, at + 1);
        }
        else
            // As the library does, which passes over what is neither.
            ++at;
    }
    return DecodeWithPixbuf(file, "gif", kImageGif);
}
