// Headless start-up: from opening the boot scene to the first frame of the
// dress-up scene, for a returning player (nothing to answer), with the
// authored waits (splash animation, minimum splash time, fade) fast-forwarded
// by 0.1 s frames. Beside it the floor: the same number of frames of an app
// with an empty scene. Then one idle frame of the dress-up scene beside one
// frame of the empty scene.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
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

// An app on a data folder of its own, quiet, with no network to wait for.
class BenchApp {
public:
    explicit BenchApp(const char* name) {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tofflins-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        content::RegisterContent();
        engine::SceneManager::Register(kEmptyScene, "Empty", [](engine::Scene&) {});
        engine::Settings::Override("crossPromo.scheme", "http");
        engine::Settings::Override("crossPromo.host", "127.0.0.1:9");
    }
    ~BenchApp() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Application& app() { return *app_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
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

void BM_BootToFirstGameFrame(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<BenchApp>("boot");
        ReturningPlayer();
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);
        frames = 0;
        while (!FirstGameFrameRan() && frames < 1000) {
            app->app().Step(kFastForward);
            ++frames;
        }
        state.PauseTiming();
        if (!FirstGameFrameRan()) state.SkipWithError("the dress-up scene never started");
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BootToFirstGameFrame)->Unit(benchmark::kMillisecond);

// The floor: as many frames, of the same length, over an empty scene.
void BM_EmptyAppSameFrames(benchmark::State& state) {
    const long frames = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<BenchApp>("empty");
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(kEmptyScene);
        for (long i = 0; i < frames; ++i) app->app().Step(kFastForward);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyAppSameFrames)->Arg(40)->Unit(benchmark::kMillisecond);

void IdleFrames(benchmark::State& state, int scene) {
    BenchApp app("idle");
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
