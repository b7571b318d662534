#include "gallery/GalleryGrid.h"
#include "platform/Files.h"
#include "platform/Raster.h"
#include "platform/Thumbnail.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TestFolders.h"

#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace
{
constexpr CSize kPhoto{4000, 3000};
constexpr int kPhotoCount = 6;

/// A folder of twelve-megapixel photographs, made once for every benchmark.
const std::vector<std::filesystem::path>& GetPhotoFolder()
{
    static const CTestFolders folders;
    static const std::vector<std::filesystem::path> paths = [] {
        std::vector<std::filesystem::path> made;
        const Bytes photo = MakePictureFile(kImageJpeg, kPhoto);
        for (int i = 0; i < kPhotoCount; ++i)
        {
            made.push_back(folders / ("photo" + std::to_string(i) + ".jpg"));
            WriteFileAtomically(made.back(), photo);
        }
        return made;
    }();
    return paths;
}

/// The gallery's way: the file read, decoded at a reduced scale and shrunk smoothly to the cell.
void ThumbnailsOfPhotos(benchmark::State& state)
{
    const CGalleryGrid grid;
    const ThumbnailSizer sizer = [&grid](CSize picture) { return grid.GetThumbnailSize(picture); };
    for (auto _ : state)
        for (const auto& path : GetPhotoFolder())
            benchmark::DoNotOptimize(MakeThumbnail(path, sizer));
    state.SetItemsProcessed(state.iterations() * kPhotoCount);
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
    for (auto _ : state)
        for (const auto& path : GetPhotoFolder())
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
    state.SetItemsProcessed(state.iterations() * kPhotoCount);
}
} // namespace

BENCHMARK(ThumbnailsOfPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(EighthScaleDecodesOfPhotos)->Unit(benchmark::kMillisecond);
