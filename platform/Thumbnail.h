#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"
#include "platform/ImageLimits.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class CRaster;

/// The most pixels that the gallery decodes of one picture that cannot be decoded at a reduced size. One picture is
/// decoded at a time, so this bounds what a folder of huge pictures costs.
inline constexpr std::int64_t kMaxThumbnailSourcePixels = 40'000'000;

/// A picture made small for the gallery.
struct CThumbnail
{
    /// The size of the picture itself.
    CSize picture;
    /// Without partly transparent pixels, which are flattened onto white; wholly transparent ones stay.
    std::shared_ptr<const CRaster> pixels;
};

/// The size that a thumbnail takes for a picture of the given size.
using ThumbnailSizer = std::function<CSize(CSize picture)>;

/// Decodes the bytes no larger than the thumbnail needs and shrinks them smoothly. A JPEG is decoded at a reduced
/// scale by the library itself; the other formats are decoded whole, when they have no more pixels than the limit, and
/// then shrunk. Nothing for what does not decode.
std::optional<CThumbnail> MakeThumbnail(ByteView bytes, int format, const ThumbnailSizer& sizer,
                                        std::int64_t pixelLimit = kMaxThumbnailSourcePixels);
/// The same for a file, whose format follows from its extension.
std::optional<CThumbnail> MakeThumbnail(const std::filesystem::path& path, const ThumbnailSizer& sizer,
                                        std::int64_t pixelLimit = kMaxThumbnailSourcePixels);
