/*
 * Times the picture code: decoding files of several formats, drawing a decoded picture to a canvas
 * and resampling a reduced photograph. The functions make their input before the loop over the
 * state, so that only the loop's body counts. The small decodes in a process of their own have two
 * yardsticks, the same file decoded in this process by GdkPixbuf and the bare start of a program.
 * The registrations at the end bind functions to formats and sizes.
 */
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "tests/support/PictureFixtures.h"

#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <spawn.h>
#include <sys/wait.h>

namespace
{
// Both sizes are 4:3, so a photograph drawn at kOnScreen shrinks to a fifth in each direction
// without distortion.
constexpr CSize kPhoto{4000, 3000};
constexpr CSize kOnScreen{800, 600};

// The CxImage is a temporary, so each pass times its destruction along with the decoding.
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
        // The stream reads the bytes in place and is used up by one load, hence a new one for each
        // pass.
        wxMemoryInputStream stream(file.data(), file.size());
        wxImage image;
        // Calling the handler directly needs no registration with wxImage.
        wxJPEGHandler().LoadFile(&image, stream);
    }
}

// A picture of a gallery of small pictures in the formats that are decoded in a process of their own.
constexpr CSize kSmall{32, 32};

// With 1024 pixels against the 12 million of kPhoto, the fixed cost of each picture stands out.
void DecodeSmallInOwnProcess(benchmark::State& state, int format)
{
    const Bytes file = MakePictureFile(format, kSmall);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeInOwnProcess(file, format));
}

/// What the decoder program costs beyond this is its own start and decoding.
void DecodeSmallWithPixbuf(benchmark::State& state, int format, const char* type)
{
    const Bytes file = MakePictureFile(format, kSmall);
    for (auto _ : state)
    {
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
        gdk_pixbuf_loader_write(loader, file.data(), file.size(), nullptr);
        // Tells the loader that the data is complete, which some formats wait for before they
        // decode. It must also precede the last unref.
        gdk_pixbuf_loader_close(loader, nullptr);
        // The pixbuf is borrowed from the loader, so releasing the loader is all the cleanup
        // needed.
        benchmark::DoNotOptimize(gdk_pixbuf_loader_get_pixbuf(loader));
        g_object_unref(loader);
    }
}

/// The least that any program of its own costs.
void StartEmptyProgram(benchmark::State& state)
{
    // An array, because the argument list takes pointers to non-const characters.
    char program[] = "/bin/true";
    char* const arguments[] = {program, nullptr};
    for (auto _ : state)
    {
        pid_t process = 0;
        posix_spawn(&process, program, nullptr, nullptr, arguments, environ);
        // Waits for the program's end, so that its whole run is timed, and reaps it; otherwise
        // each pass would leave a zombie.
        waitpid(process, nullptr, 0);
    }
}

/// With a step, the width alternates as it does while a picture is resized.
void Draw(benchmark::State& state, bool transparent, int step)
{
    CxImage picture(MakePictureFile(kImagePng, kPhoto), kImagePng);
    if (transparent)
        picture.SetTransColor(kQuarterColors[0]);
    const auto canvas = CCanvas::Create(kOnScreen);
    // One untimed drawing at the full 800 pixels, so that work done only the first time stays out
    // of the loop.
    picture.Draw2(*canvas, canvas->GetBounds());
    int round = 0;
    for (auto _ : state)
    {
        // With a step of 1 the right edge goes 799, 800, 799 and so on, so it differs from the
        // drawing before in every pass, the first included. With 0 it stays at 800.
        const CRect rect{0, 0, kOnScreen.cx - ++round % 2 * step, kOnScreen.cy};
        transparent ? picture.Draw2(*canvas, rect) : picture.DrawCached(*canvas, rect);
    }
}
/// A photograph decoded at a reduced scale, shrunk to the size it is shown at.
void Resample(benchmark::State& state, CSize from, CSize to)
{
    const Bytes photograph = MakePhotograph(kPhoto);
    CSize full;
    // The callback ignores the size offered and asks for `from`, an exact fraction of kPhoto:
    // 4000x3000 gives 500x375 at an eighth and 1000x750 at a quarter.
    const auto reduced = DecodeJpegReduced(
        photograph, [from](CSize) { return from; }, full);
    for (auto _ : state)
        benchmark::DoNotOptimize(reduced->Resampled(to));
}
} // namespace

BENCHMARK_CAPTURE(Decode, Jpeg, kImageJpeg, kPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpegWithToolkit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Png, kImagePng, kPhoto)->Unit(benchmark::kMillisecond);
// Real time, because the CPU time reported is this process's own and leaves out what a child
// process does meanwhile.
BENCHMARK_CAPTURE(Decode, Bmp, kImageBmp, kPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
// The same size as kSmall, to compare CxImage with the direct call of DecodeInOwnProcess below.
BENCHMARK_CAPTURE(Decode, SmallGif, kImageGif, CSize{32, 32})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Gif, kImageGif)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallWithPixbuf, Gif, kImageGif, "gif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Bmp, kImageBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallWithPixbuf, Bmp, kImageBmp, "bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Tiff, kImageTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallWithPixbuf, Tiff, kImageTiff, "tiff")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Pcx, kImagePcx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Ico, kImageIco)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallWithPixbuf, Ico, kImageIco, "ico")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DecodeSmallInOwnProcess, Wmf, kImageWmf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartEmptyProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Draw, OpaqueAgain, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, OpaqueResized, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, TransparentAgain, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, TransparentResized, true, 1)->Unit(benchmark::kMillisecond);
// As a label of two photographs opens in the smallest window and in one 1000 pixels high.
BENCHMARK_CAPTURE(Resample, EighthToSmallWindow, CSize{500, 375}, CSize{366, 366})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Resample, QuarterToTallWindow, CSize{1000, 750}, CSize{457, 457})->Unit(benchmark::kMillisecond);
