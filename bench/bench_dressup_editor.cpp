// The dress-up editor's hot paths, in the real "DressUp" scene with the real
// catalogue and sprite manifest, on the editor as a returning player opens it
// (a new character from the start screen). Each figure is reported beside its
// floor, one tenth of a 60 Hz frame (1.667 ms), as max_ms:
//   BM_BuildCategoryPanel: choosing a category, which rebuilds its option
//     panel with every item button (free, owned, offered, locked, world),
//     alternating the sweaters (the largest panel) and the hats.
//   BM_BusiestEditorFrame: a frame in which the player changes category and
//     wears an item: the panel rebuilt, the item worn, then the frame's step
//     (hooks, layouts of the rebuilt grid) with its drawing list.
// The editor's frames one by one, idle and on a panel switch, with their p90,
// are in bench_scene_frames.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_scenes.h"
#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "dressup/editor/ControlJuego.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {

constexpr double kFloorMs = 1000.0 / 60.0 / 10.0;

class EditorScene {
public:
    EditorScene() {
        game_.Press("btnNuevoPersonaje");
        game_.app().StepSeconds(2, bench::kFrame);
        editor_ = ControlJuego::cj();
        // The first choice of a category loads its pictures; the figures are the choices after.
        Choose("sueter");
        Choose("gorro");
        game_.app().StepFrames(1);
    }
    engine::Application& app() { return game_.app(); }
    ControlJuego& editor() { return *editor_; }
    bool shown() const { return editor_ && bench::PlayedGame::Find("PanelPartesEditor"); }

    // Chooses a category as a tap on its button would (that button selected).
    void Choose(const std::string& categoria) {
        Select("Btn" + categoria);
        editor_->ConstruirPanelCategoria(categoria);
    }
    void Wear(const std::string& categoria, const std::string& item) {
        Select(item);
        editor_->CambiarItem(categoria);
    }

private:
    static void Select(const std::string& name) {
        if (auto* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(engine::GameObject::Find(name));
    }
    bench::PlayedGame game_{"dressup"};
    ControlJuego* editor_ = nullptr;
};

EditorScene& Scene() {
    static EditorScene scene;
    return scene;
}

void Report(benchmark::State& state, double seconds) {
    double ms = seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["max_ms"] = kFloorMs;
    state.counters["x_floor"] = ms / kFloorMs;
}

void BM_BuildCategoryPanel(benchmark::State& state) {
    EditorScene& scene = Scene();
    if (!scene.shown()) return state.SkipWithError("the editor is not shown");
    bool sweaters = true;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.Choose(sweaters ? "sueter" : "gorro");
        sweaters = !sweaters;
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_BuildCategoryPanel)->Unit(benchmark::kMillisecond);

void BM_BusiestEditorFrame(benchmark::State& state) {
    EditorScene& scene = Scene();
    if (!scene.shown()) return state.SkipWithError("the editor is not shown");
    bool sweaters = true;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.Choose(sweaters ? "sueter" : "gorro");
        scene.app().Step(1.0 / 60.0);
        scene.Wear(sweaters ? "sueter" : "gorro", sweaters ? "sueter_4" : "gorro_3");
        sweaters = !sweaters;
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_BusiestEditorFrame)->Unit(benchmark::kMillisecond);

}  // namespace
