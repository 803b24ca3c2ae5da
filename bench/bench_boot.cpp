// Headless start-up: from opening the boot scene to the first frame of the
// dress-up scene, for a returning player (nothing to answer), with the
// authored waits (splash animation, minimum splash time, fade) fast-forwarded
// by 0.1 s frames. Beside it the floor: the same number of frames of an app
// with an empty scene. The drawn variant also draws every frame off-screen at
// the window's size, as the window does, so the pictures the first screens
// show are decoded in it ("decoded" counts them). CPU is the whole process's,
// so work moved to other threads still counts. Then one idle frame of the
// dress-up scene beside one frame of the empty scene.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/image/Image.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"
#include "services/scenes/SceneGameManager.h"

namespace {

using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::SplashScreenController;

constexpr double kFastForward = 0.1;
constexpr int kEmptyScene = 90;
constexpr int kWindowWidth = 540, kWindowHeight = 960;

// A benchmark's app with an empty scene for the floor, its errors on the
// terminal, and no network to wait for.
class BootApp : public BenchApp {
public:
    explicit BootApp(const char* name) : BenchApp(name) {
        engine::Log::SetStderrEnabled(true);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::SceneManager::Register(kEmptyScene, "Empty", [](engine::Scene&) {});
        engine::Settings::Override("crossPromo.scheme", "http");
        engine::Settings::Override("crossPromo.host", "127.0.0.1:9");
    }
};

void ReturningPlayer() {
    engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
    engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
    engine::PlayerPrefs::SetInt(SplashScreenController::kMySessions, 2);
    ManejadorDatos::Instance().SetAge();
}

bool FirstGameFrameRan() {
    SceneGameManager* switcher = SceneGameManager::InstanceOrNull();
    return switcher && !switcher->mySceneName.empty();
}

void BootToFirstGameFrame(benchmark::State& state, bool drawn) {
    long frames = 0;
    size_t decoded = 0;
    engine::render::Renderer renderer;
    engine::Image screen(kWindowWidth, kWindowHeight);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<BootApp>("boot");
        ReturningPlayer();
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);
        frames = 0;
        while (!FirstGameFrameRan() && frames < 1000) {
            app->app().Step(kFastForward);
            if (drawn) renderer.Render(screen);
            ++frames;
        }
        decoded = engine::render::SpriteLibrary::DecodedCount();
        state.PauseTiming();
        if (!FirstGameFrameRan()) state.SkipWithError("the dress-up scene never started");
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["decoded"] = static_cast<double>(decoded);
}

void BM_BootToFirstGameFrame(benchmark::State& state) {
    BootToFirstGameFrame(state, false);
}
BENCHMARK(BM_BootToFirstGameFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BootToFirstGameFrameDrawn(benchmark::State& state) {
    BootToFirstGameFrame(state, true);
}
BENCHMARK(BM_BootToFirstGameFrameDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What the splash's own timings prescribe: game seconds from opening the boot scene until
// the splash has faded and gone, in 60 Hz frames (counter "shown_s"), every frame drawn.
void BM_BootUntilSplashGone(benchmark::State& state) {
    double shown = 0;
    engine::render::Renderer renderer;
    engine::Image screen(kWindowWidth, kWindowHeight);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<BootApp>("splash");
        ReturningPlayer();
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);
        int frames = 0;
        app->app().Step(1.0 / 60.0);
        while (engine::Object::FindObjectOfType<SplashScreenController>() && frames < 1200) {
            app->app().Step(1.0 / 60.0);
            renderer.Render(screen);
            ++frames;
        }
        shown = (frames + 1) / 60.0;
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["shown_s"] = shown;
}
BENCHMARK(BM_BootUntilSplashGone)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: as many frames, of the same length, over an empty scene.
void BM_EmptyAppSameFrames(benchmark::State& state) {
    const long frames = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<BootApp>("empty");
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(kEmptyScene);
        for (long i = 0; i < frames; ++i) app->app().Step(kFastForward);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
// A few iterations: each makes a whole app outside the timing, and the timed part is short.
BENCHMARK(BM_EmptyAppSameFrames)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(30);

void IdleFrames(benchmark::State& state, int scene) {
    BootApp app("idle");
    ReturningPlayer();
    engine::SceneManager::LoadSceneNow(scene);
    app.app().StepSeconds(2);
    for (auto _ : state) app.app().Step(1.0 / 60.0);
}

void BM_DressUpIdleFrame(benchmark::State& state) {
    IdleFrames(state, content::scenes::kDressUpScene);
}
BENCHMARK(BM_DressUpIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneFrame(benchmark::State& state) {
    IdleFrames(state, kEmptyScene);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
