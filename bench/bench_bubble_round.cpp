// The bubble round's busiest frame: the real bubble-game scene in its eighth
// cycle (24 kind bubbles and the currency bubbles drifting and bouncing),
// with sparkles bursting every frame. One iteration is what the game does
// for a frame before the screen is drawn: the frame's step (input, hooks,
// physics) and its drawing list built.
//   BM_BusiestBubbleFrame: frame_ms beside max_ms, a tenth of a 60 Hz frame,
//     and beside floor_ms, the same scene's frame before a game starts;
//     screens_listed, the pixels its drawing list covers over the screen's own
//     (the overdraw), and screens_drawn, what of it is drawn (a whole-screen opaque
//     picture hides what lies below it; the background colour counts a screen).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"
#include "services/audio/ParticleSystemManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0 / 10.0;

class BubbleScene {
public:
    BubbleScene() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tofflins-bench-bubbles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);  // the testers' bubble lines
        content::RegisterContent();
        engine::SceneManager::LoadSceneNow(content::scenes::kGameplayLoopScene);
        app_->StepFrames(60);
    }
    ~BubbleScene() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Application& app() { return *app_; }

    // Starts a game and runs the cycles up to the eighth, the largest.
    void FillToEighthCycle() {
        GameplayManager* game = GameplayManager::Instance();
        SpawnerBurbujas* spawner = game->Spawner();
        engine::Vector3 at =
            engine::Camera::main()->WorldToScreenPoint(spawner->transform()->position());
        engine::Input::PressTouch(0, {at.x, at.y});
        app_->StepFrames(1);
        engine::Input::ReleaseTouch(0, {at.x, at.y});
        app_->StepFrames(1);
        while (spawner->_ciclosSpawn < spawner->_cantidadMaximaObjetivos) {
            spawner->CantidadObjetivosActuales(0);
            game->NuevoCicloSpawn();
            app_->StepFrames(1);
        }
        app_->StepFrames(30);
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
};

double FrameMs(BubbleScene& scene, int frames, bool sparkles) {
    engine::render::Renderer renderer;
    engine::render::DrawList list;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (sparkles) {
            if (auto* fx = ParticleSystemManager::InstanceOrNull()) fx->mostrarDestellos({0, 0, 0});
        }
        scene.app().Step(kFrame);
        renderer.Build(list, 1080, 1920);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count() /
           frames;
}

double Area(const engine::render::DrawBatch& batch, size_t from) {
    double area = 0;
    for (size_t k = batch.copies ? from : batch.rects.size(); k < batch.rects.size(); ++k)
        area += batch.rects[k].target.w * batch.rects[k].target.h;
    for (size_t i = batch.copies ? batch.vertices.size() : from; i + 2 < batch.vertices.size();
         i += 3) {
        const SDL_FPoint &a = batch.vertices[i].position, &b = batch.vertices[i + 1].position,
                         &c = batch.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The screens' worth of pixels drawn from `start` on (the background colour included).
double Screens(const engine::render::DrawList& list, engine::render::DrawStart start) {
    double area = start.clear ? list.width() * list.height() : 0;
    for (size_t b = start.batch; b < list.batches().size(); ++b)
        area += Area(list.batches()[b], b == start.batch ? start.item : 0);
    return area / (list.width() * list.height());
}

bool Opaque(const engine::render::DrawList& list, uint64_t stamp) {
    const engine::render::DrawSource* source = list.SourceOf(stamp);
    if (!source || !source->rgba) return false;
    for (long i = 3; i < static_cast<long>(source->width) * source->height * 4; i += 4)
        if (source->rgba[i] != 255) return false;
    return true;
}

void BM_BusiestBubbleFrame(benchmark::State& state) {
    BubbleScene scene;
    double floorMs = FrameMs(scene, 120, false);  // the same scene before a game starts
    scene.FillToEighthCycle();
    auto* timer = GameplayManager::Instance()->_progressBarTiempoDeJuego.get();
    engine::render::Renderer renderer;
    engine::render::DrawList list;
    int bubbles =
        static_cast<int>(GameplayManager::Instance()->Spawner()->transform()->childCount());
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        timer->_valorActual = timer->_valorMaximo;  // the round never runs out here
        if (auto* fx = ParticleSystemManager::InstanceOrNull()) fx->mostrarDestellos({0, 0, 0});
        scene.app().Step(kFrame);
        renderer.Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count() /
                static_cast<double>(state.iterations());
    state.counters["frame_ms"] = ms;
    state.counters["max_ms"] = kBudgetMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["bubbles"] = bubbles;
    state.counters["screens_listed"] = Screens(list, {});
    state.counters["screens_drawn"] =
        Screens(list, list.VisibleStart([&](uint64_t stamp) { return Opaque(list, stamp); }));
    state.counters["within_budget"] = ms <= kBudgetMs ? 1 : 0;
}
BENCHMARK(BM_BusiestBubbleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
