#include "platform/Canvas.h"
#include "platform/Image.h"
#include "tests/support/PictureFixtures.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
constexpr CSize kPhoto{4000, 3000};
constexpr CSize kOnScreen{800, 600};

void Decode(benchmark::State& state, int format, CSize size)
{
    const Bytes file = MakePictureFile(format, size);
    for (auto _ : state)
        benchmark::DoNotOptimize(CxImage(file, format).IsValid());
}

void DecodeJpegWithToolkit(benchmark::State& state)
{
    const Bytes file = MakePictureFile(kImageJpeg, kPhoto);
    for (auto _ : state)
    {
        wxMemoryInputStream stream(file.data(), file.size());
        wxImage image;
        wxJPEGHandler().LoadFile(&image, stream);
    }
}

/// With a step, the width alternates as it does while a picture is resized.
void Draw(benchmark::State& state, bool transparent, int step)
{
    CxImage picture(MakePictureFile(kImagePng, kPhoto), kImagePng);
    if (transparent)
        picture.SetTransColor(kQuarterColors[0]);
    const auto canvas = CCanvas::Create(kOnScreen);
    picture.Draw2(*canvas, canvas->GetBounds());
    int round = 0;
    for (auto _ : state)
    {
        const CRect rect{0, 0, kOnScreen.cx - ++round % 2 * step, kOnScreen.cy};
        transparent ? picture.Draw2(*canvas, rect) : picture.DrawCached(*canvas, rect);
    }
}
} // namespace

BENCHMARK_CAPTURE(Decode, Jpeg, kImageJpeg, kPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpegWithToolkit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Png, kImagePng, kPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Bmp, kImageBmp, kPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Decode, SmallGif, kImageGif, CSize{32, 32})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Draw, OpaqueAgain, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, OpaqueResized, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, TransparentAgain, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, TransparentResized, true, 1)->Unit(benchmark::kMillisecond);
