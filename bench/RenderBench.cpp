#include "tests/support/AppFixture.h"
#include "tests/support/SampleLabel.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr const char* kSides[] = {Side::Front, Side::Back, Side::Disc1, Side::Disc2};

/// The ten sections and 40 objects, on the side and at the zoom that the benchmark's arguments name.
class CLabelScene : public CAppFixture
{
public:
    explicit CLabelScene(benchmark::State& state)
    {
        Start();
        Doc().NewDocument({.doubleDisc = true}, false);
        AddSampleObjects(View());
        View().m_bWaitCursorRender = false;
        View().m_strCurrentSide = kSides[state.range(0)];
        View().ShowCurrentSide();
        for (int before = 0; std::exchange(before, View().m_nZoom) != View().m_nZoom;)
            state.range(1) ? View().OnZoomIn() : View().OnZoomOut();
        state.SetLabel(View().m_strCurrentSide + ", zoom " + std::to_string(View().m_nZoom));
    }
};

void RenderSections(benchmark::State& state)
{
    const CLabelScene scene(state);
    for (auto _ : state)
    {
        scene.View().RenderSections(RS_CLEAR_SCREEN);
        scene.View().RenderSections(RS_DRAW_SCREEN);
    }
}

/// What the release of a drag renders: a text moved by a few units, to and fro.
void DragStep(benchmark::State& state)
{
    const CLabelScene scene(state);
    COrvelleView& view = scene.View();
    CRichChild* moved = nullptr;
    for (const auto& object : view.m_arrObjects)
        if (object->HasText() && object->m_strSection == view.m_strCurrentSide)
            moved = object.get();
    if (!moved)
        return state.SkipWithError("no text on the side");
    view.RenderSections(RS_CLEAR_SCREEN);
    view.RenderSections(RS_DRAW_SCREEN);
    for (int shift = 30; auto _ : state)
    {
        const CRect before = view.GetObjectRect(*moved);
        view.MoveObject(*moved, {moved->Left() + shift, moved->Top() + shift, 0, 0});
        view.RenderMovedObject(*moved, before);
        shift = -shift;
    }
}

void OnDraw(benchmark::State& state)
{
    const CLabelScene scene(state);
    const auto window = CCanvas::Create({1920, 1080});
    for (auto _ : state)
        scene.View().OnDraw(*window);
}

void EverySideAtBothZooms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"side", "largest"})->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(RenderSections)->Apply(EverySideAtBothZooms);
BENCHMARK(DragStep)->Apply(EverySideAtBothZooms);
BENCHMARK(OnDraw)->Apply(EverySideAtBothZooms);
} // namespace
