#include "app/OrvelleApp.h"
#include "tests/support/AppFixture.h"
#include "tests/support/GuiSession.h"
#include "tests/support/SampleLabel.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>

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

/// A text of the side dragged by the mouse, as the toolkit delivers its events to the view: each event is followed by
/// the painting that it asked for.
class CDragScene : public CAppFixture
{
public:
    explicit CDragScene(benchmark::State& state)
    {
        Start();
        Doc().NewDocument({.doubleDisc = true}, false);
        AddSampleObjects(View());
        COrvelleView& view = View();
        view.m_bWaitCursorRender = false;
        view.m_strCurrentSide = kSides[state.range(0)];
        view.ShowCurrentSide();
        Frame().Raise();
        for (const auto& object : view.m_arrObjects)
            if (object->HasText() && object->m_strSection == view.m_strCurrentSide &&
                view.GetClientBounds().Inflated(-20).Intersected(view.GetObjectRect(*object, true)) ==
                    view.GetObjectRect(*object, true))
                m_moved = object.get();
        state.SetLabel(view.m_strCurrentSide + ", zoom " + std::to_string(view.m_nZoom));
        if (!m_moved)
            return;
        view.SelectObjectByName(m_moved->m_strName, true);
        view.Update();
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    }

    bool HasText() const { return m_moved != nullptr; }

    /// In the zone around the text that moves it: just right of it, a quarter down, clear of the handles.
    void Press()
    {
        const CRect rect = View().GetObjectRect(*m_moved, true);
        m_at = {rect.right + 8, rect.top + rect.Height() / 4};
        Send(wxEVT_LEFT_DOWN);
    }

    /// The rubber band follows the mouse.
    void Move()
    {
        for (int step = 0; step < kMoves; ++step)
        {
            m_at = m_at + CPoint{3, 2};
            Send(wxEVT_MOTION);
        }
    }

    /// The text goes where the band is: one undo step, the format controls, and the window painted again.
    void Release() { Send(wxEVT_LEFT_UP); }

    /// Puts the text back for the next drag.
    void GoBack()
    {
        View().ApplyUndoStep(false);
        View().SelectObjectByName(m_moved->m_strName, true);
        View().Update();
    }

private:
    static constexpr int kMoves = 10;

    void Send(wxEventType type)
    {
        wxMouseEvent event(type);
        event.m_x = m_at.x;
        event.m_y = m_at.y;
        event.m_leftDown = type != wxEVT_LEFT_UP;
        // Presses a second apart are no double click.
        event.SetTimestamp(m_nTime += 1000);
        event.SetEventObject(&View());
        View().ProcessWindowEvent(event);
        View().Update();
    }

    CRichChild* m_moved = nullptr;
    CPoint m_at;
    long m_nTime = 0;
};

enum EDragPhase
{
    kPress,
    kMoves,
    kRelease,
};

/// One phase of a drag, the others run untimed.
void DragStep(benchmark::State& state)
{
    CDragScene scene(state);
    if (!scene.HasText())
        return state.SkipWithError("no text in the window");
    const auto phase = static_cast<EDragPhase>(state.range(1));
    const auto run = [&](EDragPhase each, void (CDragScene::*action)()) {
        if (each != phase)
            state.PauseTiming();
        (scene.*action)();
        if (each != phase)
            state.ResumeTiming();
    };
    for (auto _ : state)
    {
        run(kPress, &CDragScene::Press);
        run(kMoves, &CDragScene::Move);
        run(kRelease, &CDragScene::Release);
        state.PauseTiming();
        scene.GoBack();
        state.ResumeTiming();
    }
}

/// What a release used to cost at least: the page rendered whole and the window painted whole.
void RenderAndRepaint(benchmark::State& state)
{
    CDragScene scene(state);
    COrvelleView& view = scene.View();
    for (auto _ : state)
    {
        view.RenderSections(RS_CLEAR_SCREEN);
        view.RenderSections(RS_DRAW_SCREEN);
        view.Refresh(false);
        view.Update();
    }
}

void OnDraw(benchmark::State& state)
{
    const CLabelScene scene(state);
    const auto window = CCanvas::Create({1920, 1080});
    for (auto _ : state)
        scene.View().OnDraw(*window);
}

/// A label on whose back cover one text is typed into, among the given number of other texts on the same sheet.
class CTypingScene : public CAppFixture
{
public:
    CTypingScene(int others, std::string text)
    {
        StartWithStandardLayout();
        COrvelleView& view = View();
        view.m_bWaitCursorRender = false;
        for (int i = 0; i < others; ++i)
            AddText(view, "Text" + std::to_string(100 + i), Side::Back,
                    CRect::At({200 + 40 * (i % 90), 200 + 400 * (i / 90 % 9)}, {900, 210}), "Recorded live|");
        m_text = std::move(text);
        m_edited =
            &AddNamed(view, MakeTextObject(Kind::Track, m_text), "Track List", Side::Back, {300, 4000, 4300, 4500});
        view.SelectObjectByName(m_edited->m_strName);
        view.RefreshLayout(Side::Back);
        Frame().Raise();
        view.SetFocus();
        PumpUntil([] { return false; }, std::chrono::milliseconds(200));
        Restart();
    }

    /// Puts the text back as it began, without an undo history, the caret in the middle.
    void Restart()
    {
        std::string text = m_text;
        std::replace(text.begin(), text.end(), '|', kFieldEnd);
        m_edited->SetPlainText(text);
        m_edited->m_arrFonts.assign(text.size(), {});
        m_edited->m_arrFonts.front() = LOGFONT{.face = "Arial", .height = 100};
        m_edited->m_arrColors.assign(text.size(), std::nullopt);
        m_edited->m_arrUnderline.assign(text.size(), 0);
        InvalidateTextLayout(*m_edited);
        View().TruncateUndo(0, true);
        View().m_editor.SetSelection(static_cast<int>(text.size() / 2), static_cast<int>(text.size() / 2));
        View().RedrawObject(nullptr, true);
        View().Update();
    }

    /// One key as the idle pass inserts it, with the window painted.
    void TypeKey() const
    {
        GetApp().m_strPendingText = "k";
        View().m_editor.InsertPendingText();
        View().Update();
    }

private:
    std::string m_text;
    CRichChild* m_edited = nullptr;
};

/// A key typed into a short track list, with that many other texts on the sheet.
void TypeKey(benchmark::State& state)
{
    CTypingScene scene(static_cast<int>(state.range(0)), MakeTrackText(7));
    int typed = 0;
    for (auto _ : state)
    {
        if (++typed % 32 == 0)
        {
            state.PauseTiming();
            scene.Restart();
            state.ResumeTiming();
        }
        scene.TypeKey();
    }
}

/// The memory that the undo history keeps for each key typed into a track list of that many tracks.
void TypingUndoMemory(benchmark::State& state)
{
    constexpr int kKeys = CLabelModel::kMaxUndoSteps;
    const int tracks = static_cast<int>(state.range(0));
    CTypingScene scene(0, MakeTrackText(tracks));
    double kept = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.Restart();
        scene.TypeKey();
        scene.View().TruncateUndo(0, true);
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int key = 0; key < kKeys; ++key)
            scene.TypeKey();
        state.PauseTiming();
        const std::size_t after = mallinfo2().uordblks;
        kept += static_cast<double>(after) - static_cast<double>(before);
        state.ResumeTiming();
    }
    state.counters["bytes_per_key"] = kept / kKeys / static_cast<double>(state.iterations());
}

void EverySideAtBothZooms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"side", "largest"})->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(RenderSections)->Apply(EverySideAtBothZooms);
BENCHMARK(OnDraw)->Apply(EverySideAtBothZooms);
BENCHMARK(DragStep)
    ->ArgNames({"side", "phase"})
    ->ArgsProduct({{0, 1, 2, 3}, {kPress, kMoves, kRelease}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RenderAndRepaint)->ArgName("side")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeKey)->ArgName("others")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(TypingUndoMemory)->ArgName("tracks")->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
} // namespace
