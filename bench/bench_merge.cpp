// One frame of a full merge board: 16 cats paying their gain every 3 s into
// the balance, the HUD's labels following, the refill and the mystery box's
// timer running; the frame is stepped and its drawing list built (argument 0:
// what the game does each frame, the window's renderer then draws the list),
// or also drawn off-screen by the software renderer whenever it changed
// (argument 1: a screenshot's path).
//   BM_MergeBoardFrame/0: the full board; it must stay within a tenth of a
//     60 Hz frame (budget_ms 1.667) of this thread's processor time.
//   BM_EmptyBoardFrame: the floor, the same scene with an empty board, in the
//     same run; x_floor is the full board over it.
// Frames are averaged over whole 3-s income cycles (180 frames), so each
// figure holds one payout of every cat and its redraw.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/DatabaseManager.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/ManualWallClock.h"
#include "engine/core/Screen.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "games/merge/GameManager.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kCycle = 180;  // frames of one 3-s income cycle at 60 Hz
constexpr double kBudgetMs = 1000.0 / 60.0 / 10.0;

class MergeBench {
public:
    explicit MergeBench(int cats) {
        dataDir_ =
            std::filesystem::temp_directory_path() /
            ("tofflins-bench-merge-" + std::to_string(::getpid()) + "-" + std::to_string(cats));
        std::filesystem::create_directories(dataDir_);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        engine::Screen::SetSize(kWidth, kHeight);
        content::RegisterContent();
        std::vector<EspacioJuego> board;
        for (int i = 0; i < 16; ++i) board.emplace_back(i < cats ? i % 8 : -1, i);
        DatabaseManager::Instance().InsertarEspaciojuego(board);
        DatabaseManager::Instance().ActualizarGatoMaximo(8);
        engine::SceneManager::LoadSceneNow(content::scenes::kMergeGameScene);
        app_->StepSeconds(1);
    }
    ~MergeBench() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Application& app() { return *app_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
};

// This thread's processor time: other programs on the machine don't count.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Mean milliseconds of one frame (step, list, draw when changed) over whole income cycles.
double RunFrames(benchmark::State& state, MergeBench& bench, long& drawn, bool draw) {
    engine::render::Renderer renderer;
    engine::render::RedrawGate gate;
    engine::render::DrawList list;
    engine::render::RenderTarget target(kWidth, kHeight);
    renderer.Build(list, kWidth, kHeight);
    gate.Offer(list);
    target.Draw(list);  // textures are uploaded once, then reused
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        for (int i = 0; i < kCycle; ++i) {
            bench.app().Step(1.0 / 60.0);
            renderer.Build(list, kWidth, kHeight);
            if (gate.Offer(list)) {
                if (draw) target.Draw(list);
                ++drawn;
            }
        }
        seconds += ThreadSeconds() - start;
        frames += kCycle;
    }
    return seconds * 1000 / static_cast<double>(frames);
}

double g_emptyMs[2] = {0, 0};  // by argument

void BM_EmptyBoardFrame(benchmark::State& state) {
    MergeBench bench(0);
    long drawn = 0;
    double& floor = g_emptyMs[state.range(0) != 0];
    floor = RunFrames(state, bench, drawn, state.range(0) != 0);
    state.counters["frame_ms"] = floor;
    state.counters["drawn_per_cycle"] =
        static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_MergeBoardFrame(benchmark::State& state) {
    MergeBench bench(16);
    long drawn = 0;
    double ms = RunFrames(state, bench, drawn, state.range(0) != 0);
    state.counters["frame_ms"] = ms;
    state.counters["budget_ms"] = kBudgetMs;
    double floor = g_emptyMs[state.range(0) != 0];
    state.counters["floor_ms"] = floor;
    if (floor > 0) state.counters["x_floor"] = ms / floor;
    state.counters["cats"] =
        static_cast<double>(GameManager::Instance()->ListaGatosActualesEnPantalla.size());
    state.counters["drawn_per_cycle"] =
        static_cast<double>(drawn) / static_cast<double>(state.iterations());
    if (state.range(0) == 0 && ms > kBudgetMs)
        state.SkipWithError("a full board's frame is over a tenth of a 60 Hz frame");
}
BENCHMARK(BM_MergeBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
