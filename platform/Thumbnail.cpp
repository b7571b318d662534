/*
 * Turns the bytes of a picture into a small raster: decode, flatten partial transparency onto
 * white, ask the sizer for the target size, then resample. The overload for a path only finds the
 * format, reads the file and passes both on. Failure at any stage gives nothing.
 */
#include "platform/Thumbnail.h"

#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/ImageFormat.h"

namespace
{
std::unique_ptr<CRaster> DecodeWhole(ByteView bytes, int format, std::int64_t pixelLimit)
{
    if (format == kImagePng)
        return DecodePng(bytes, pixelLimit);
    return DecodeInOwnProcess(bytes, format, pixelLimit);
}
} // namespace

std::optional<CThumbnail> MakeThumbnail(ByteView bytes, int format, const ThumbnailSizer& sizer,
                                        std::int64_t pixelLimit)
{
    if (bytes.empty() || format < 0 || format >= kImageFormatCount)
        return std::nullopt;

    CThumbnail thumbnail;
    std::unique_ptr<CRaster> decoded;
    // The raster of a reduced JPEG may be smaller than the picture, so the picture's own size
    // comes through the third argument. The pixel limit plays no part here.
    if (format == kImageJpeg)
        decoded = DecodeJpegReduced(bytes, sizer, thumbnail.picture);
    else
    {
        decoded = DecodeWhole(bytes, format, pixelLimit);
        if (decoded)
            thumbnail.picture = decoded->GetSize();
    }
    if (!decoded)
        return std::nullopt;

    if (decoded->GetTransparency() == ETransparency::Alpha)
        decoded = decoded->Transformed([](Pixel pixel) { return Flattened(pixel, kWhite); });
    const CSize size = sizer(thumbnail.picture);
    // Catches a failed flattening as well as a sizer that answers with an empty size.
    if (!decoded || size == CSize{})
        return std::nullopt;
    // A raster that already has the wanted size is handed over without resampling.
    std::unique_ptr<CRaster> shrunk = decoded->GetSize() == size ? std::move(decoded) : decoded->Resampled(size);
    if (!shrunk)
        return std::nullopt;
    thumbnail.pixels = std::move(shrunk);
    return thumbnail;
}

std::optional<CThumbnail> MakeThumbnail(const std::filesystem::path& path, const ThumbnailSizer& sizer,
                                        std::int64_t pixelLimit)
{
    const int format = ImageTypeFromExtension(path);
    // Tested before reading, so files with an unknown extension are never loaded.
    if (format == kImageUnknown)
        return std::nullopt;
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    return bytes ? MakeThumbnail(*bytes, format, sizer, pixelLimit) : std::nullopt;
}
