#include "gallery/GalleryGrid.h"
#include "platform/Files.h"
#include "platform/ImageCodecs.h"
#include "platform/Raster.h"
#include "platform/Thumbnail.h"
#include "tests/support/TestFolders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <random>

#include <jpeglib.h>
#include <vips/vips.h>

namespace
{
constexpr CSize kPhoto{4000, 3000};
constexpr int kPhotoCount = 6;

/// Smooth noise: random values on a lattice of the given pitch, interpolated between the lattice points.
class CValueNoise
{
public:
    CValueNoise(CSize size, int pitch, std::minstd_rand& random)
        : m_nPitch(pitch), m_nColumns(size.cx / pitch + 2), m_arrValues(m_nColumns * (size.cy / pitch + 2))
    {
        std::uniform_real_distribution<float> value(-1, 1);
        for (float& v : m_arrValues)
            v = value(random);
    }

    float At(int x, int y) const
    {
        const int column = x / m_nPitch, row = y / m_nPitch;
        const float fx = static_cast<float>(x % m_nPitch) / m_nPitch, fy = static_cast<float>(y % m_nPitch) / m_nPitch;
        const auto lattice = [this](int c, int r) { return m_arrValues[r * m_nColumns + c]; };
        const float top = std::lerp(lattice(column, row), lattice(column + 1, row), fx);
        const float bottom = std::lerp(lattice(column, row + 1), lattice(column + 1, row + 1), fx);
        return std::lerp(top, bottom, fy);
    }

private:
    int m_nPitch;
    int m_nColumns;
    std::vector<float> m_arrValues;
};

std::uint8_t ToChannel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 255.0F));
}

/// What a camera delivers, as far as the decoder can tell: a sky that brightens towards the horizon, a landscape of
/// detail at every scale below it, objects with hard edges and the sensor's grain. Flat colours would decode several
/// times faster than any photograph.
Bytes MakePhoto(unsigned seed)
{
    std::minstd_rand random(seed);
    const auto raster = CRaster::Create(kPhoto);
    const CValueNoise hills(kPhoto, 700, random), fields(kPhoto, 90, random), foliage(kPhoto, 13, random),
        texture(kPhoto, 3, random);
    std::uniform_int_distribution<int> grain(-6, 6);
    struct Stone
    {
        int x, y, radius;
        float red, green, blue;
    };
    std::vector<Stone> stones(40);
    for (Stone& stone : stones)
        stone = {static_cast<int>(random() % kPhoto.cx), static_cast<int>(random() % kPhoto.cy),
                 static_cast<int>(40 + random() % 250),  static_cast<float>(random() % 256),
                 static_cast<float>(random() % 256),     static_cast<float>(random() % 256)};

    for (int y = 0; y < kPhoto.cy; ++y)
    {
        auto row = raster->GetRow(y);
        for (int x = 0; x < kPhoto.cx; ++x)
        {
            const float horizon = kPhoto.cy * (0.4F + 0.1F * hills.At(x, y / 4));
            float red, green, blue;
            if (y < horizon)
            {
                const float height = static_cast<float>(y) / horizon;
                const float cloud = 40 * std::max(0.0F, fields.At(x, y) + 0.5F * foliage.At(x, y));
                red = 90 + 110 * height + cloud;
                green = 140 + 80 * height + cloud;
                blue = 230 + 20 * height + cloud;
            }
            else
            {
                const float detail = 50 * fields.At(x, y) + 35 * foliage.At(x, y) + 20 * texture.At(x, y);
                red = 90 + 30 * hills.At(x, y) + detail;
                green = 120 - 40 * hills.At(x, y) + detail;
                blue = 50 + detail / 2;
            }
            for (const Stone& stone : stones)
            {
                const int dx = x - stone.x, dy = y - stone.y;
                if (dx * dx + dy * dy < stone.radius * stone.radius)
                {
                    const float shade = 25 * texture.At(x, y) + 15 * foliage.At(x, y);
                    red = stone.red + shade;
                    green = stone.green + shade;
                    blue = stone.blue + shade;
                }
            }
            const int noise = grain(random);
            row[x] = MakePixel(MakeColor(ToChannel(red + noise), ToChannel(green + noise), ToChannel(blue + noise)));
        }
    }
    return EncodeRaster(*raster, kImageJpeg);
}

/// A folder of twelve-megapixel photographs, each different, made once for every benchmark.
const std::vector<std::filesystem::path>& GetPhotoFolder()
{
    static const CTestFolders folders;
    static const std::vector<std::filesystem::path> paths = [] {
        std::vector<std::filesystem::path> made;
        for (int i = 0; i < kPhotoCount; ++i)
        {
            made.push_back(folders / ("photo" + std::to_string(i) + ".jpg"));
            WriteFileAtomically(made.back(), MakePhoto(static_cast<unsigned>(i + 1)));
        }
        return made;
    }();
    return paths;
}

CSize GetGalleryThumbnailSize()
{
    return CGalleryGrid().GetThumbnailSize(kPhoto);
}

void CountPictures(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kPhotoCount);
    std::uintmax_t bytes = 0;
    for (const auto& path : GetPhotoFolder())
        bytes += std::filesystem::file_size(path);
    state.counters["file_MB"] = static_cast<double>(bytes) / kPhotoCount / 1e6;
    state.counters["per_picture"] =
        benchmark::Counter(kPhotoCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The gallery's way: the file read, decoded at a reduced scale and shrunk smoothly to the cell.
void ThumbnailsOfPhotos(benchmark::State& state)
{
    const CGalleryGrid grid;
    const ThumbnailSizer sizer = [&grid](CSize picture) { return grid.GetThumbnailSize(picture); };
    const auto& photos = GetPhotoFolder();
    std::int64_t pixels = 0;
    for (auto _ : state)
        for (const auto& path : photos)
        {
            const std::optional<CThumbnail> thumbnail = MakeThumbnail(path, sizer);
            benchmark::DoNotOptimize(thumbnail);
            pixels = thumbnail ? std::int64_t{thumbnail->pixels->GetSize().cx} * thumbnail->pixels->GetSize().cy : 0;
        }
    CountPictures(state);
    // What the gallery keeps of a photograph: a thousand of them stay within a few tens of megabytes.
    state.counters["kept_pixels"] = static_cast<double>(pixels);
}

struct CJpegFailure
{
    jpeg_error_mgr errors{};
    std::jmp_buf jump;
};

/// The reference: the library itself at an eighth of the size, from the file read, without any shrinking after.
void EighthScaleDecodesOfPhotos(benchmark::State& state)
{
    std::vector<JSAMPLE> row;
    const auto& photos = GetPhotoFolder();
    for (auto _ : state)
        for (const auto& path : photos)
        {
            const Bytes file = ReadWholeFile(path).value();
            jpeg_decompress_struct info{};
            CJpegFailure failure;
            info.err = jpeg_std_error(&failure.errors);
            failure.errors.error_exit = [](j_common_ptr common) {
                std::longjmp(reinterpret_cast<CJpegFailure*>(common->err)->jump, 1);
            };
            jpeg_create_decompress(&info);
            if (setjmp(failure.jump) == 0)
            {
                jpeg_mem_src(&info, file.data(), file.size());
                jpeg_read_header(&info, TRUE);
                info.scale_num = 1;
                info.scale_denom = 8;
                info.out_color_space = JCS_EXT_BGRA;
                jpeg_start_decompress(&info);
                row.resize(static_cast<std::size_t>(info.output_width) * 4);
                JSAMPROW rows[] = {row.data()};
                while (info.output_scanline < info.output_height)
                    jpeg_read_scanlines(&info, rows, 1);
                jpeg_finish_decompress(&info);
            }
            jpeg_destroy_decompress(&info);
            benchmark::DoNotOptimize(row.data());
        }
    CountPictures(state);
}

/// The other reference: the thumbnailer of libvips in this process, from the file read to the pixels of the same
/// size in memory. The argument is the number of threads it may use, 0 for its own choice; the gallery uses one.
void VipsThumbnailsOfPhotos(benchmark::State& state)
{
    static const bool started = VIPS_INIT("bench_gallery") == 0;
    if (!started)
    {
        state.SkipWithError("libvips does not start");
        return;
    }
    // Without this the library would answer a repeated request from its cache of results.
    vips_cache_set_max(0);
    const int threads = static_cast<int>(state.range(0));
    const int defaultThreads = vips_concurrency_get();
    if (threads > 0)
        vips_concurrency_set(threads);
    const CSize size = GetGalleryThumbnailSize();
    const auto& photos = GetPhotoFolder();
    for (auto _ : state)
        for (const auto& path : photos)
        {
            const Bytes file = ReadWholeFile(path).value();
            VipsImage* thumbnail = nullptr;
            if (vips_thumbnail_buffer(const_cast<std::uint8_t*>(file.data()), file.size(), &thumbnail, size.cx,
                                      "height", size.cy, "size", VIPS_SIZE_FORCE, nullptr) != 0)
            {
                state.SkipWithError(vips_error_buffer());
                return;
            }
            std::size_t length = 0;
            void* pixels = vips_image_write_to_memory(thumbnail, &length);
            benchmark::DoNotOptimize(pixels);
            if (vips_image_get_width(thumbnail) != size.cx || vips_image_get_height(thumbnail) != size.cy)
                state.SkipWithError("libvips made another size");
            g_free(pixels);
            g_object_unref(thumbnail);
        }
    vips_concurrency_set(defaultThreads);
    CountPictures(state);
}
} // namespace

BENCHMARK(ThumbnailsOfPhotos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EighthScaleDecodesOfPhotos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VipsThumbnailsOfPhotos)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
