#include "platform/FileDialogs.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/Raster.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <benchmark/benchmark.h>

namespace
{
/// A saved label of 40 objects and two photographs of 12 megapixels, both on the side that opening it shows.
class CSavedLabel : public CAppFixture
{
public:
    CSavedLabel()
    {
        static const Bytes photograph = MakePhotograph({4000, 3000});

        Start();
        Doc().NewDocument({.doubleDisc = true}, false);
        for (const int half : {0, 1})
            AddPicture(View(), "Image(" + std::to_string(half + 1) + ")", Side::Front,
                       CRect::At({half * 4760, 0}, {4760, 4760}), std::make_shared<CxImage>(photograph, kImageJpeg));
        AddSampleObjects(View());
        View().OnShowFront();

        SetFileChooser([this](const CFileRequest&) { return m_path; });
        Doc().OnFileSaveAs();
        SetFileChooser({});
    }

    const std::filesystem::path m_path = m_folders / "label.orv";
};

void Save(benchmark::State& state)
{
    const CSavedLabel label;
    for (auto _ : state)
        label.Doc().OnFileSave();
    state.SetLabel(std::to_string(std::filesystem::file_size(label.m_path) / 1000) + " kB, flushed to the disk");
}

void OpenAndShow(benchmark::State& state)
{
    const CSavedLabel label;
    for (auto _ : state)
    {
        label.Doc().OpenDocumentByPath(label.m_path);
        benchmark::DoNotOptimize(label.PaintPage());
    }
}

void CopyTheFile(benchmark::State& state)
{
    const CSavedLabel label;
    for (auto _ : state)
        std::filesystem::copy_file(label.m_path, label.m_folders / "copy.orv",
                                   std::filesystem::copy_options::overwrite_existing);
}

/// What opening and showing is measured against: the file copied, and both photographs decoded at an eighth of
/// their sides by the JPEG library.
void CopyTheFileAndDecodeTheTwoPhotosAtAnEighth(benchmark::State& state)
{
    const CSavedLabel label;
    const Bytes photograph = MakePhotograph({4000, 3000});
    for (auto _ : state)
    {
        std::filesystem::copy_file(label.m_path, label.m_folders / "copy.orv",
                                   std::filesystem::copy_options::overwrite_existing);
        for (int photo = 0; photo < 2; ++photo)
        {
            CSize full;
            benchmark::DoNotOptimize(DecodeJpegReduced(
                photograph,
                [](CSize size) {
                    return CSize{size.cx / 8, size.cy / 8};
                },
                full));
        }
    }
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyTheFileAndDecodeTheTwoPhotosAtAnEighth)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
