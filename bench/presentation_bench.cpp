#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "app/WindowLink.h"
#include "bench/support/OffscreenWindow.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ImGuiGlesRenderer.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSystem.h"
#include "presentation/demo/DemoScene.h"

namespace {

// One frame of the demo scene (course, doll, 100 animated runners, particles, lasers, a UI panel) drawn
// offscreen at 540x960 in software GL, waiting for the picture to be finished.
void BM_DemoSceneFrameOffscreen(benchmark::State& state) {
    auto window = DollBench::OpenOffscreenWindow(540, 960);
    if (!window) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    {
        Platform::Engine engine;
        auto* render = &engine.AddSystem<Platform::RenderSystem>();
        engine.AddSystem<Platform::UiSystem>();
        engine.AddSystem<Platform::AudioSystem>(/*useDevice=*/false);
        Doll::FitToWindow(engine, *window);
        Doll::RegisterDemoScene(engine.world());
        engine.world().LoadScene(Doll::kDemoSceneIndex);
        engine.world().ApplyPendingSceneLoad();
        for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);  // first uploads out of the way
        for (auto _ : state) {
            engine.RunFrame(1.0f / 60.0f);
            glFinish();
        }
        state.counters["scene_draw_calls"] = render->stats().drawCalls;
        state.counters["mesh_renderers"] = render->stats().instances;
        state.counters["triangles"] = render->stats().triangles;
    }
}
BENCHMARK(BM_DemoSceneFrameOffscreen)->Unit(benchmark::kMillisecond);

// A panel of 30 widgets: 10 buttons with captions, 10 rich-text labels, 5 toggles, 5 progress bars.
void BuildPanel() {
    namespace Ui = Platform::UiFactory;
    Platform::GameObject* canvas = Ui::Canvas("Canvas");
    Platform::GameObject* panel = Ui::Element(canvas->transform(), "Panel", {0, 0}, {1000, 1800});
    panel->AddComponent<Platform::UiPanel>()->Show(true);
    Platform::Transform& t = panel->transform();
    for (int i = 0; i < 10; ++i) {
        Ui::Button(t, "Button", {-250, 800 - i * 170.0f}, {420, 140}, Platform::Colors::Hex(0xFF4F8B), "CLAIM", 56);
        Ui::Label(t, "Label", {250, 800 - i * 170.0f}, {420, 100}, "Day <color=#FFC93C>" + std::to_string(i + 1) + "</color> reward", 48);
    }
    for (int i = 0; i < 5; ++i) {
        Ui::Toggle(t, "Toggle", {-300, -900 + i * 120.0f}, {150, 80}, i % 2 == 0);
        Ui::ProgressBar(t, "Bar", {200, -900 + i * 120.0f}, {500, 40}, i * 0.2f);
    }
}

// Laying out the panel and recording its ImGui draw data (the CPU side of a UI frame).
void BM_UiPanel30Widgets(benchmark::State& state) {
    Platform::Engine engine;
    auto& ui = engine.AddSystem<Platform::UiSystem>();
    ui.SetScreenSize(540, 960);
    BuildPanel();
    engine.RunFrame(1.0f / 60.0f);
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildFrame(1.0f / 60.0f));
}
BENCHMARK(BM_UiPanel30Widgets)->Unit(benchmark::kMicrosecond);

// The same panel drawn through the GLES renderer offscreen.
void BM_UiPanel30WidgetsDrawn(benchmark::State& state) {
    auto window = DollBench::OpenOffscreenWindow(540, 960);
    if (!window) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    {
        Platform::Engine engine;
        auto& ui = engine.AddSystem<Platform::UiSystem>();
        ui.SetScreenSize(540, 960);
        BuildPanel();
        engine.RunFrame(1.0f / 60.0f);
        for (auto _ : state) {
            ui.Render();
            glFinish();
        }
    }
}
BENCHMARK(BM_UiPanel30WidgetsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
