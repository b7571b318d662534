/*
 * Times the layout of text objects and their drawing, for track lists and plain texts on a back
 * cover and a disc. Each row of kSamples yields two benchmarks, one that repeats the font height
 * search and one that draws an object already laid out. Both build their object with AddSample in
 * an application fixture that has to outlive it.
 */
#include "canvas/TextLayout.h"
#include "platform/FontMeasurer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TextObjects.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kTrackCount = 30;
constexpr std::size_t kTextLength = 200;
// In tenths of a point, so 40 points.
constexpr int kStartHeight = 400;

struct Sample
{
    const char* name;
    const char* side;
    CRect place;
    /// Null for a plain text.
    const char* layout;
    const char* wrap;
};

constexpr CRect kBackPanel{400, 200, 5500, 4400};
constexpr CRect kWholeDisc{0, 0, 4625, 4625};
constexpr Sample kSamples[] = {
    {"OneColumn", Side::Back, kBackPanel, TrackLayout::OneColumn, Wrap::Word},
    {"OneColumnSingleLine", Side::Back, kBackPanel, TrackLayout::OneColumn, Wrap::SingleLine},
    {"OneColumnTrackWrap", Side::Back, kBackPanel, TrackLayout::OneColumn, Wrap::Track},
    {"TwoColumns", Side::Back, kBackPanel, TrackLayout::TwoColumns, Wrap::Word},
    {"Table", Side::Back, kBackPanel, TrackLayout::Table, Wrap::Word},
    {"DiscTwoColumns", Side::Disc1, {0, 1512, 4625, 3162}, TrackLayout::TwoColumns, Wrap::Word},
    {"DiscTopAndBottom", Side::Disc1, kWholeDisc, TrackLayout::TopAndBottom, Wrap::Track},
    {"Text", Side::Back, kBackPanel, nullptr, Wrap::Word},
    {"DiscText", Side::Disc1, kWholeDisc, nullptr, Wrap::Word},
};

CRichChild& AddSample(COrvelleView& view, const Sample& sample)
{
    std::string words;
    // The sentence has 42 characters: five of them make 210, cut to 200 below before the closing
    // bar is added.
    while (words.size() < kTextLength)
        words += "Recorded live on the quay in late summer. ";
    CRichChild object = sample.layout ? MakeTextObject(Kind::Track, MakeTrackText(kTrackCount))
                                      : MakeTextObject(Kind::Text, words.substr(0, kTextLength) + "|");
    object.TextLayout(sample.layout ? sample.layout : "");
    object.WrapStyle(sample.wrap);
    object.AutoFit(1);
    view.m_nZoom = 16;
    return PutOnSection(view, sample.side, std::move(object), sample.place);
}

/// The whole auto-fit search of a new object.
void LayoutCold(benchmark::State& state, const Sample& sample)
{
    CAppFixture app;
    app.Start();
    CRichChild& object = AddSample(app.View(), sample);
    const CRichChild& section = *app.View().FindObject(sample.side);
    // Units per inch divided by units per pixel gives the pixels per inch of the view, read after
    // AddSample has set the zoom.
    const CFontMeasurer measurer(kUnitsPerInch / app.View().m_fUnitsPerPixelY);
    for (auto _ : state)
    {
        // The search starts from the first character's height, so each pass must begin at the same
        // one. From 400 it tries 405 first, then 365 if that fails or 445 if it fits.
        object.m_arrFonts.front()->height = kStartHeight;
        LayoutTextObject(object, section, app.View(), measurer);
    }
}

/// Drawing from the cached layout.
void RenderCached(benchmark::State& state, const Sample& sample)
{
    CAppFixture app;
    app.Start();
    CRichChild& object = AddSample(app.View(), sample);
    // Fills the layout cache before the timing starts.
    app.View().RenderTextObject(object, nullptr, {}, RS_DRAW_SCREEN);
    for (auto _ : state)
        app.View().RenderTextObject(object, nullptr, {}, RS_DRAW_SCREEN);
}

// Its initializer runs before main, which registers the benchmarks in time; nothing needs to read
// the value.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Sample& sample : kSamples)
    {
        benchmark::RegisterBenchmark((std::string("LayoutCold/") + sample.name).c_str(), LayoutCold, sample)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("RenderCached/") + sample.name).c_str(), RenderCached, sample)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
} // namespace
