/*
 * Times saving a label and opening and showing it, beside baselines that only copy the file, write
 * its bytes or decode pictures. The label benchmarks build their fixture ahead of the timed loop,
 * so creating the label and its first save do not count. One fixture saves a label with large
 * photographs; the other saves a plain label and a slow one, whose timings can be compared.
 */
#include "platform/FileDialogs.h"
#include "platform/Files.h"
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
        // Static, because the library may call a benchmark function several times to settle its
        // iteration count, and each call builds the fixture anew.
        static const Bytes photograph = MakePhotograph({4000, 3000});

        Start();
        Doc().NewDocument({.doubleDisc = true}, false);
        // The halves start at x = 0 and x = 4760, so the two pictures lie side by side without
        // overlapping.
        for (const int half : {0, 1})
            AddPicture(View(), "Image(" + std::to_string(half + 1) + ")", Side::Front,
                       CRect::At({half * 4760, 0}, {4760, 4760}), std::make_shared<CxImage>(photograph, kImageJpeg));
        AddSampleObjects(View());
        View().OnShowFront();

        // The chooser answers the save request with the fixture's path. It captures this, so it is
        // taken out again once the file is saved.
        SetFileChooser([this](const CFileRequest&) { return m_path; });
        Doc().OnFileSaveAs();
        SetFileChooser({});
    }

    // Initialized after the base class, whose folder it needs, and before the constructor's body,
    // which saves to it.
    const std::filesystem::path m_path = m_folders / "label.orv";
};

void Save(benchmark::State& state)
{
    const CSavedLabel label;
    for (auto _ : state)
        label.Doc().OnFileSave();
    // Set after the loop and therefore not timed. The division drops the remainder: 2345678 bytes
    // show as 2345 kB.
    state.SetLabel(std::to_string(std::filesystem::file_size(label.m_path) / 1000) + " kB, flushed to the disk");
}

void OpenAndShow(benchmark::State& state)
{
    const CSavedLabel label;
    for (auto _ : state)
    {
        label.Doc().OpenDocumentByPath(label.m_path);
        // Handing the result over keeps the compiler from dropping the painting as unused.
        benchmark::DoNotOptimize(label.PaintPage());
    }
}

void CopyTheFile(benchmark::State& state)
{
    const CSavedLabel label;
    // From the second pass on the copy already exists, and without the overwrite option copy_file
    // would throw.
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
        // The same bytes are decoded twice, once for each photograph on the label.
        for (int photo = 0; photo < 2; ++photo)
        {
            CSize full;
            benchmark::DoNotOptimize(DecodeJpegReduced(
                photograph,
                [](CSize size) {
                    // 4000 by 3000 pixels become 500 by 375.
                    return CSize{size.cx / 8, size.cy / 8};
                },
                full));
        }
    }
}

/// Two saved labels of the standard objects, one of them with eight metafiles that each take their decoder all of its
/// processor time, on the side that opening them shows.
class CSlowPicturesLabel : public CAppFixture
{
public:
    CSlowPicturesLabel()
    {
        static const Bytes metafile = MakeSlowMetafile();

        Start();
        // The plain label is saved first, then the slow one from a new document with the same
        // sample objects.
        for (const bool slow : {false, true})
        {
            Doc().NewDocument({}, false);
            AddSampleObjects(View());
            // With slow false the condition fails at once and no picture is added. Otherwise the
            // pictures step from (0, 0) to (4200, 4200), each overlapping the one before.
            for (int i = 0; slow && i < 8; ++i)
            {
                auto picture = std::make_shared<CxImage>(kImageWmf);
                picture->SetEncodedData(metafile);
                AddPicture(View(), "Image(" + std::to_string(i + 1) + ")", Side::Front,
                           CRect::At({600 * i, 600 * i}, {1000, 1000}), std::move(picture));
            }
            View().OnShowFront();
            // Captures the loop variable by reference, which holds because the save below asks
            // within the same pass and the next pass sets a new chooser.
            SetFileChooser([&](const CFileRequest&) { return slow ? m_slow : m_plain; });
            Doc().OnFileSaveAs();
        }
        SetFileChooser({});
    }

    /// Opens the label, paints the window and waits until the window takes its next event.
    void OpenAndShow(const std::filesystem::path& path) const
    {
        Doc().OpenDocumentByPath(path);
        benchmark::DoNotOptimize(PaintPage(false));
        bool answered = false;
        // The queued call runs only when the event loop gets to it, so anything that keeps the
        // window from answering counts in the measured time.
        wxTheApp->CallAfter([&answered] { answered = true; });
        PumpUntil([&answered] { return answered; });
    }

    const std::filesystem::path m_plain = m_folders / "plain.orv";
    const std::filesystem::path m_slow = m_folders / "slow.orv";
};

void OpenAndShowAPlainLabel(benchmark::State& state)
{
    const CSlowPicturesLabel label;
    for (auto _ : state)
        label.OpenAndShow(label.m_plain);
}

void OpenAndShowALabelOfEightSlowMetafiles(benchmark::State& state)
{
    // The fixture saves both labels here as well as in the plain benchmark, so the two differ only
    // in the file they open.
    const CSlowPicturesLabel label;
    for (auto _ : state)
        label.OpenAndShow(label.m_slow);
}

void SaveALabelOfEightSlowMetafiles(benchmark::State& state)
{
    const CSlowPicturesLabel label;
    // Opened once before the loop, so that the slow label is the current document and only its
    // saving is timed.
    label.OpenAndShow(label.m_slow);
    for (auto _ : state)
        label.Doc().OnFileSave();
    state.SetLabel(std::to_string(std::filesystem::file_size(label.m_slow) / 1000) + " kB, flushed to the disk");
}

/// What saving is measured against.
void WriteTheBytesOfTheLabelOfEightSlowMetafiles(benchmark::State& state)
{
    const CSlowPicturesLabel label;
    // Read ahead of the loop, which leaves only the writing to be timed. A failed read throws
    // here.
    const Bytes bytes = ReadWholeFile(label.m_slow).value();
    for (auto _ : state)
        WriteFileAtomically(label.m_folders / "copy.orv", bytes);
}

/// How long one of the metafiles takes its decoder.
void DecodeASlowMetafile(benchmark::State& state)
{
    const Bytes metafile = MakeSlowMetafile();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeInOwnProcess(metafile, kImageWmf));
}

// Real time is used throughout, since waiting for the disk or for another process does not show in
// this thread's processor time.
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CopyTheFileAndDecodeTheTwoPhotosAtAnEighth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenAndShowAPlainLabel)->Unit(benchmark::kMillisecond)->UseRealTime();
// A fixed count spares the trial runs by which the library would otherwise find one, each with a
// new fixture.
BENCHMARK(OpenAndShowALabelOfEightSlowMetafiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SaveALabelOfEightSlowMetafiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteTheBytesOfTheLabelOfEightSlowMetafiles)->Unit(benchmark::kMillisecond)->UseRealTime();
// A single decode is timed, so the figure is one sample and not an average.
BENCHMARK(DecodeASlowMetafile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
