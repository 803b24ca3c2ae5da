#pragma once
// The game as a returning player sees it, for the per-scene frame benchmarks:
// booted from the boot scene (consent given, an adult, the tutorial off) into
// the dress-up scene, with the frame's drawing list built in each frame's draw
// step as the window builds it, at the window's 540 x 960.
//
// FrameTimes measures frames one by one (the frame's step: logic, layout and
// the drawing list) and reports mean_ms, p90_ms and worst_ms beside budget_ms,
// a tenth of a 60 Hz frame, and the same of the CPU time used (cpu_*).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_app.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"
#include "services/scenes/SceneGameManager.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0 / 10.0;
constexpr int kWidth = 540, kHeight = 960;

class PlayedGame {
public:
    explicit PlayedGame(const std::string& name) : bench_(name) {
        using Quorlin::VarnoxFramework::CCPA;
        using Quorlin::VarnoxFramework::SplashScreenController;
        engine::Settings::Override("tutorial.enabled", "false");
        engine::Settings::Override("crossPromo.scheme", "http");
        engine::Settings::Override("crossPromo.host", "127.0.0.1:9");
        engine::PlayerPrefs::SetInt(SplashScreenController::kMySessions, 3);
        engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
        engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
        ManejadorDatos::Instance().SetAge();
        engine::Screen::SetSize(kWidth, kHeight);
        app().SetDrawStep([this] { renderer_.Build(list_, kWidth, kHeight); });
        engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);
        StepUntil([] { return ActiveScene() == "DressUp" && SceneGameManager::InstanceOrNull(); });
        app().StepSeconds(2, kFrame);  // the loading panel has gone
    }
    ~PlayedGame() { app().SetDrawStep({}); }

    engine::Application& app() { return bench_.app(); }
    const engine::render::DrawList& list() const { return list_; }

    static std::string ActiveScene() {
        engine::Scene* scene = engine::World::Current()->activeScene();
        return scene ? scene->name() : "";
    }
    // Steps frames until `done` holds, for at most 30 s of game time.
    void StepUntil(const std::function<bool()>& done) {
        double end = engine::Time::time + 30;
        while (!done() && engine::Time::time < end) app().Step(kFrame);
    }
    // Plays frames at the screen's pace until no picture is being decoded ahead of being
    // shown (the editor's option pictures, while the player looks at the character).
    void SettlePictures() {
        for (int i = 0; i < 3000 && engine::render::PicturePrefetch::Busy() > 0; ++i) {
            app().Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Goes to another scene through the scene manager, as the game's buttons do.
    void Open(int buildIndex, const std::string& name) {
        SceneGameManager::Instance()->LoadNextScene(buildIndex);
        StepUntil([&] { return ActiveScene() == name; });
        app().StepSeconds(2, kFrame);  // the loading panel fades away
    }

    // An active object by name, or a path below it ("Name/Child").
    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindShown(path);
    }
    // A button clicked as a tap on it would: selected, then clicked. False when it isn't shown.
    static bool Click(const std::string& path) { return Click(Find(path)); }
    static bool Click(engine::GameObject* object) {
        auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) return false;
        if (auto* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(object);
        button->onClick.Invoke();
        return true;
    }
    // Clicks and lets the frame that follows run.
    bool Press(const std::string& path) {
        bool shown = Click(path);
        app().Step(kFrame);
        return shown;
    }

private:
    BenchApp bench_;
    engine::render::Renderer renderer_;
    engine::render::DrawList list_;
};

// The mean, 90th percentile and worst of `ms`, as counters named `prefix`mean_ms and so on.
inline void Spread(benchmark::State& state, const std::string& prefix, std::vector<double> ms) {
    if (ms.empty()) return;
    double mean = 0;
    for (double m : ms) mean += m;
    mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters[prefix + "mean_ms"] = mean;
    state.counters[prefix + "p90_ms"] = ms[std::min(ms.size() - 1, ms.size() * 9 / 10)];
    state.counters[prefix + "worst_ms"] = ms.back();
}

// The CPU time the process has used, every thread's, in milliseconds.
inline double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs one frame per iteration: `before` (what the player does in that frame, if anything),
// then the frame's step with its drawing list. Reports the frames' mean, 90th percentile
// and worst beside the budget; a scene that could not be reached is reported as an error.
// `untimed`, when given, runs before each frame and is left out of its time. Beside the
// frames' wall time, cpu_* give the CPU time they used (every thread's): on a machine
// other programs share, the wall time's worst frames are often time spent waiting for
// a core.
inline void FrameTimes(benchmark::State& state, PlayedGame& game,
                       const std::function<void(long)>& before = {},
                       const std::function<void(long)>& untimed = {}) {
    std::vector<double> ms, cpu;
    ms.reserve(static_cast<size_t>(state.max_iterations));
    cpu.reserve(static_cast<size_t>(state.max_iterations));
    long frame = 0;
    for (auto _ : state) {
        if (untimed) untimed(frame);
        double cpuStart = ProcessCpuMs();
        auto start = std::chrono::steady_clock::now();
        if (before) before(frame);
        game.app().Step(kFrame);
        double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        cpu.push_back(ProcessCpuMs() - cpuStart);
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
        ++frame;
    }
    benchmark::DoNotOptimize(game.list());
    Spread(state, "", std::move(ms));
    Spread(state, "cpu_", std::move(cpu));
    state.counters["budget_ms"] = kBudgetMs;
}

}  // namespace bench
