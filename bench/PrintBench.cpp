#include "canvas/PrintRequest.h"
#include "platform/Image.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/SampleLabel.h"

#include <benchmark/benchmark.h>

namespace
{
/// A jewel-case label with the sample texts and track lists, and a photograph of 12 megapixels on each of front, back
/// and disc unless it is the label that the photographs' cost is measured against.
class CPrintedLabel : public CAppFixture
{
public:
    explicit CPrintedLabel(bool withPhotographs = true)
    {
        static const Bytes photograph = MakePhotograph({4000, 3000});

        Start();
        Doc().NewDocument({}, false);
        int number = 0;
        for (const char* side : {Side::Front, Side::Back, Side::Disc1})
            if (withPhotographs)
                AddPicture(View(), "Image(" + std::to_string(++number) + ")", side, CRect::At({0, 0}, {4700, 4700}),
                           std::make_shared<CxImage>(photograph, kImageJpeg));
        AddSampleObjects(View());
        COrvelleApp& app = GetApp();
        app.m_bPrintFront = app.m_bPrintBack = app.m_bPrintDisc1 = true;
    }

    const std::filesystem::path m_path = m_folders / "label.pdf";
};

void Print(benchmark::State& state, bool withPhotographs)
{
    const CPrintedLabel label(withPhotographs);
    CPrintRequest request;
    request.destination = {"Print to File", true};
    request.sheets = {1, 2};
    if (label.View().GetCaseTemplate().m_nBackPage == 3)
        request.sheets.push_back(3);
    request.file = label.m_path;
    for (auto _ : state)
        label.View().PrintSheets(request);
    state.SetLabel(std::to_string(std::filesystem::file_size(label.m_path) / 1000) + " kB");
}

void PrintToPdf(benchmark::State& state)
{
    Print(state, true);
}

/// What the three photographs add to a print is the difference from this.
void PrintToPdfWithoutThePhotographs(benchmark::State& state)
{
    Print(state, false);
}

BENCHMARK(PrintToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdfWithoutThePhotographs)->Unit(benchmark::kMillisecond);
} // namespace
