// Each scene's frame as a returning player sees it in the window (540 x 960):
// one iteration is one frame, its logic, layout and drawing list, measured on
// its own; each benchmark reports mean_ms, p90_ms and worst_ms beside budget_ms,
// a tenth of a 60 Hz frame (1.667 ms). "Time" is the mean frame.
//   BM_StartScreen        the dress-up scene's start screen, idle
//   BM_Editor             the dress-up editor on a new character, idle
//   BM_EditorPanelSwitch  the editor, a different category chosen every frame
//                         (each of the 23 in turn, every one opened once before)
//   BM_EditorPanelFirstOpening  the editor, a category opened for the first time
//                         since the scene began (the scene begun again after all 23)
//   BM_EditorOpening      the editor's frames from its opening until its option pictures
//                         are decoded (the scene begun again then); opening_frame_* are
//                         the frames of the tap that opens it
//   BM_RoomTenStickers    the room with 10 stickers placed, idle
//   BM_RoomDragSticker    the same room, a finger dragging one of the stickers
//   BM_ClothingShop       the clothing shop over the start screen, idle
//   BM_MergeBoard         the merge board, idle
//   BM_BubbleMenu         the bubble game's world chooser, idle
//   BM_BubbleRound        a bubble round being played, bubbles drifting
//   BM_BalloonRound       a balloon round, the cat steered by a finger

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_scenes.h"
#include "engine/input/Input.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"

namespace {

using bench::FrameTimes;
using bench::kFrame;
using bench::PlayedGame;

constexpr int kFrames = 600;

const std::vector<std::string> kCategories = {
    "cuerpo",       "ojos",       "cejas",    "boca",   "blush",   "cabelloFrente",
    "cabelloAtras", "colitas",    "orejas",   "gorro",  "cuernos", "lentes",
    "aretes",       "collar",     "camiseta", "sueter", "vestido", "falda",
    "pantalon",     "calcetines", "zapatos",  "bolsa",  "alas"};

bool Reached(benchmark::State& state, bool reached, const char* what) {
    if (!reached) state.SkipWithError(what);
    return reached;
}

// The editor on a new character, its option pictures decoded (as they are a moment after
// the editor opens).
void OpenEditor(PlayedGame& game) {
    game.Press("btnNuevoPersonaje");
    game.app().StepSeconds(2, kFrame);
    game.SettlePictures();
}

void BM_StartScreen(benchmark::State& state) {
    PlayedGame game("frame-start");
    if (!Reached(state, PlayedGame::Find("btnNuevoPersonaje") != nullptr, "no start screen"))
        return;
    FrameTimes(state, game);
}
BENCHMARK(BM_StartScreen)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Editor(benchmark::State& state) {
    PlayedGame game("frame-editor");
    OpenEditor(game);
    if (!Reached(state, PlayedGame::Find("PanelPartesEditor") != nullptr, "no editor")) return;
    FrameTimes(state, game);
}
BENCHMARK(BM_Editor)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// `keep`: every listed picture held by the benchmark, so a category's pictures, decoded when
// it was first opened, are not decoded again when it is chosen again: what is left is the
// frame's logic, layout and drawing list.
void EditorPanelSwitch(benchmark::State& state, bool keep) {
    PlayedGame game(keep ? "frame-switch-kept" : "frame-switch");
    std::vector<engine::ui::SpritePtr> kept;
    if (keep)
        for (const std::string& path : engine::render::SpriteLibrary::ListedPaths())
            kept.push_back(engine::render::SpriteLibrary::Load(path));
    OpenEditor(game);
    // The first choice of a category loads its pictures; the figures are the choices after.
    for (const std::string& categoria : kCategories) game.Press("Btn" + categoria);
    if (!Reached(state, PlayedGame::Find("Btnsueter") != nullptr, "no editor")) return;
    // The buttons found before, as a finger needs no search.
    std::vector<engine::Ref<engine::GameObject>> tabs;
    for (const std::string& categoria : kCategories)
        tabs.emplace_back(PlayedGame::Find("Btn" + categoria));
    size_t decoded = engine::render::SpriteLibrary::DecodedCount();
    FrameTimes(state, game, [&tabs](long frame) {
        PlayedGame::Click(tabs[static_cast<size_t>(frame) % tabs.size()].get());
    });
    state.counters["decoded_per_frame"] =
        static_cast<double>(engine::render::SpriteLibrary::DecodedCount() - decoded) /
        static_cast<double>(state.iterations());
}

void BM_EditorPanelSwitch(benchmark::State& state) {
    EditorPanelSwitch(state, false);
}
BENCHMARK(BM_EditorPanelSwitch)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EditorPanelSwitchPicturesKept(benchmark::State& state) {
    EditorPanelSwitch(state, true);
}
BENCHMARK(BM_EditorPanelSwitchPicturesKept)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EditorPanelFirstOpening(benchmark::State& state) {
    PlayedGame game("frame-first-opening");
    OpenEditor(game);
    if (!Reached(state, PlayedGame::Find("Btnsueter") != nullptr, "no editor")) return;
    // Pictures decoded in the measured frames, not in the scene's new beginnings.
    size_t decoded = 0, mark = engine::render::SpriteLibrary::DecodedCount();
    auto category = [](long frame) {
        return kCategories[static_cast<size_t>(frame) % kCategories.size()];
    };
    FrameTimes(
        state, game, [&](long frame) { PlayedGame::Click("Btn" + category(frame)); },
        [&](long frame) {
            decoded += engine::render::SpriteLibrary::DecodedCount() - mark;
            if (frame != 0 && category(frame) == kCategories.front()) {
                // Every category opened: the scene begins again, none of its pictures kept.
                engine::SceneManager::LoadSceneNow(content::scenes::kDressUpScene);
                game.app().StepSeconds(2, kFrame);
                OpenEditor(game);
            }
            mark = engine::render::SpriteLibrary::DecodedCount();
        });
    decoded += engine::render::SpriteLibrary::DecodedCount() - mark;
    state.counters["decoded_per_frame"] =
        static_cast<double>(decoded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EditorPanelFirstOpening)
    ->Iterations(static_cast<int64_t>(kCategories.size()) * 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EditorOpening(benchmark::State& state) {
    PlayedGame game("frame-editor-opening");
    if (!Reached(state, PlayedGame::Find("btnNuevoPersonaje") != nullptr, "no start screen"))
        return;
    bool open = false, pressed = false;
    std::vector<double> openingMs;  // the frames of the tap that opens the editor
    std::chrono::steady_clock::time_point pressedAt;
    FrameTimes(
        state, game,
        [&](long) {
            if (open) return;
            pressedAt = std::chrono::steady_clock::now();
            PlayedGame::Click("btnNuevoPersonaje");
            open = pressed = true;
        },
        [&](long) {
            if (pressed)
                openingMs.push_back(std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - pressedAt)
                                        .count());
            pressed = false;
            // Frames at the screen's pace, so the decoding keeps up as it does in the window.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!open || engine::render::PicturePrefetch::Busy() > 0) return;
            engine::SceneManager::LoadSceneNow(content::scenes::kDressUpScene);
            game.app().StepSeconds(2, kFrame);
            open = false;
        });
    state.counters["openings"] = static_cast<double>(openingMs.size());
    bench::Spread(state, "opening_frame_", std::move(openingMs));
}
BENCHMARK(BM_EditorOpening)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The room with ten stickers placed from its sticker panel; their count is "stickers".
int OpenRoomWithStickers(PlayedGame& game) {
    game.Press("btnIrRoom");
    game.app().StepSeconds(1, kFrame);
    game.Press("Btnsticker");
    game.app().StepSeconds(0.5, kFrame);
    int placed = 0;
    for (int i = 0; placed < 10 && i < 40; ++i)
        if (game.Press("sticker_" + std::to_string(i))) ++placed;
    game.app().StepSeconds(1, kFrame);
    return placed;
}

void BM_RoomTenStickers(benchmark::State& state) {
    PlayedGame game("frame-room");
    int stickers = OpenRoomWithStickers(game);
    if (!Reached(state, stickers == 10, "fewer than 10 stickers placed")) return;
    FrameTimes(state, game);
    state.counters["stickers"] = stickers;
}
BENCHMARK(BM_RoomTenStickers)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

engine::Vector2 ScreenCentre(engine::GameObject* object) {
    auto corners = engine::ui::RectTransform::Of(object)->GetWorldCorners();
    engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    return {mid.x, mid.y};
}

void BM_RoomDragSticker(benchmark::State& state) {
    PlayedGame game("frame-drag");
    int stickers = OpenRoomWithStickers(game);
    engine::GameObject* sticker = PlayedGame::Find("ObjetosDrag/ObjetoDrag");
    if (!Reached(state, stickers == 10 && sticker, "no sticker placed")) return;
    engine::Vector2 from = ScreenCentre(sticker);
    engine::Input::PressTouch(0, from);
    game.app().Step(kFrame);
    // Back and forth across 120 px, a little every frame.
    FrameTimes(state, game, [from](long frame) {
        float step = static_cast<float>(frame % 60 < 30 ? frame % 30 : 30 - frame % 30);
        engine::Input::MoveTouch(0, {from.x + 4 * step, from.y - 2 * step});
    });
    engine::Input::ReleaseTouch(0, from);
}
BENCHMARK(BM_RoomDragSticker)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClothingShop(benchmark::State& state) {
    PlayedGame game("frame-shop");
    game.Press("ShopButton");
    game.app().StepSeconds(1, kFrame);
    if (!Reached(state, PlayedGame::Find("ClothingList") != nullptr, "no clothing shop")) return;
    FrameTimes(state, game);
}
BENCHMARK(BM_ClothingShop)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeBoard(benchmark::State& state) {
    PlayedGame game("frame-merge");
    game.Open(SceneGameManager::kMergeScene, "MergeGame");
    if (!Reached(state, PlayedGame::ActiveScene() == "MergeGame", "no merge board")) return;
    FrameTimes(state, game);
}
BENCHMARK(BM_MergeBoard)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BubbleMenu(benchmark::State& state) {
    PlayedGame game("frame-bubblemenu");
    game.Open(SceneGameManager::kGameplayScene, "Gameplay_Loop");
    if (!Reached(state, PlayedGame::ActiveScene() == "Gameplay_Loop", "no bubble menu")) return;
    FrameTimes(state, game);
}
BENCHMARK(BM_BubbleMenu)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BubbleRound(benchmark::State& state) {
    PlayedGame game("frame-bubbleround");
    game.Open(SceneGameManager::kGameplayScene, "Gameplay_Loop");
    GameplayManager* round = GameplayManager::Instance();
    if (!Reached(state, round != nullptr, "no bubble game")) return;
    // A touch on the spawner starts the round.
    engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(round->Spawner()->transform()->position());
    engine::Input::PressTouch(0, {at.x, at.y});
    game.app().Step(kFrame);
    engine::Input::ReleaseTouch(0, {at.x, at.y});
    game.app().StepSeconds(2, kFrame);
    auto* timer = round->_progressBarTiempoDeJuego.get();
    FrameTimes(state, game, [timer](long) {
        if (timer) timer->_valorActual = timer->_valorMaximo;  // the round never runs out here
    });
    state.counters["bubbles"] = static_cast<double>(round->Spawner()->transform()->childCount());
}
BENCHMARK(BM_BubbleRound)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BalloonRound(benchmark::State& state) {
    PlayedGame game("frame-balloon");
    game.Open(content::scenes::kBalloonScene, "GatoFlotador");
    if (!Reached(state, PlayedGame::ActiveScene() == "GatoFlotador", "no balloon game")) return;
    // A touch starts the round; the finger then steers from side to side.
    engine::Input::PressTouch(0, {400, 300});
    game.app().Step(kFrame);
    FrameTimes(state, game, [](long frame) {
        float x = frame % 120 < 60 ? 100.0f : 440.0f;
        engine::Input::MoveTouch(0, {x, 300});
    });
    engine::Input::ReleaseTouch(0, {400, 300});
}
BENCHMARK(BM_BalloonRound)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
