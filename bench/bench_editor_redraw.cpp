// The dress-up editor's full redraw as the window draws it (540 x 960, the
// real scene, a new character with the wings' panel open): building the
// frame's draw list and drawing it off-screen. Counters: "textured_Mpix", the
// pixels the frame's pictures cover (each blended or copied once), and
// "screens", that over the screen's own pixels. Beside it the floor: one
// picture covering the whole screen (1 screen's worth).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/editor/ControlJuego.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Texture2D.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"

namespace {

using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::SplashScreenController;

// Both benchmarks draw and count at this one size, so their figures compare directly; 540 x 960 =
// 518,400 pixels is one screen.
constexpr int kWidth = 540, kHeight = 960;

// Sums areas in target pixels, batch by batch. Pictures that overlap are counted each time, so the
// total can exceed the screen's own pixels.
double TexturedPixels(const engine::render::DrawList& list) {
    double area = 0;
    for (const engine::render::DrawBatch& batch : list.batches()) {
        // A batch without a stamp adds nothing to the area.
        if (!batch.stamp) continue;
        for (const engine::render::DrawCopy& c : batch.rects) area += c.target.w * c.target.h;
        // Each three vertices form one triangle. Writing the bound as i + 2 keeps an empty batch
        // from wrapping the unsigned size.
        for (size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
            const SDL_FPoint &a = batch.vertices[i].position, &b = batch.vertices[i + 1].position,
                             &c = batch.vertices[i + 2].position;
            // Half the cross product of two edges; abs drops the sign that the winding gives.
            // Corners (0,0), (10,0), (0,20) give |10 * 20 - 0| / 2 = 100.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

void Report(benchmark::State& state, const engine::render::DrawList& list) {
    double area = TexturedPixels(list);
    state.counters["textured_Mpix"] = area / 1e6;
    state.counters["screens"] = area / (kWidth * kHeight);
}

// Brings the application to the open wings panel. bench_ is a member, so it is constructed before
// the constructor body writes settings and preferences.
class Editor {
public:
    Editor() {
        // A returning player with the tutorial off, so the editor is what shows.
        engine::Settings::Override("tutorial.enabled", "false");
        // These values are stored before the scene loads, so its start-up already finds them.
        engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
        engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
        engine::PlayerPrefs::SetInt(SplashScreenController::kMySessions, 2);
        ManejadorDatos::Instance().SetAge();
        engine::SceneManager::LoadSceneNow(content::scenes::kDressUpScene);
        // 120 steps let the scene start before its button is looked up by name.
        bench_.app().StepSeconds(2, 1.0 / 60.0);
        if (auto* nuevo = engine::GameObject::Find("btnNuevoPersonaje"))
            if (auto* button = nuevo->GetComponent<engine::ui::Button>()) button->Press();
        bench_.app().StepSeconds(2, 1.0 / 60.0);
        // The category's button is selected before its panel is built, as a tap would leave it.
        if (auto* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(engine::GameObject::Find("Btnalas"));
        if (ControlJuego* editor = ControlJuego::cj()) editor->ConstruirPanelCategoria("alas");
        // Another 60 steps run the rebuilt panel's first frames outside the timed loop.
        bench_.app().StepSeconds(1, 1.0 / 60.0);
    }

private:
    BenchApp bench_{"redraw"};
};

// The editor is declared first and so destroyed last, after the target and renderer. The loop
// never steps the application; it rebuilds and redraws the same moment each time.
void BM_EditorFullRedraw(benchmark::State& state) {
    Editor editor;
    engine::render::Renderer renderer;
    engine::render::RenderTarget target(kWidth, kHeight);
    engine::render::DrawList list;
    for (auto _ : state) {
        renderer.Build(list, kWidth, kHeight);
        target.Draw(list);
    }
    // The list still holds the last iteration's frame, so counting it costs no measured time.
    Report(state, list);
    if (const char* shot = std::getenv("BENCH_SHOT"))
        engine::Files::WriteAll(shot, engine::PngCodec::Encode(target.Read()).value());
}
BENCHMARK(BM_EditorFullRedraw)->Unit(benchmark::kMillisecond);

// The floor: one picture over the whole screen.
void BM_OneScreenPicture(benchmark::State& state) {
    engine::Image picture(kWidth, kHeight);
    // The byte casts wrap every 256 pixels (x = 300 gives 44), and alpha 128 makes every pixel
    // half transparent.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200, 128});
    engine::render::DrawList list;
    list.Reset(kWidth, kHeight, {1, 1, 1, 1});
    // The source takes a raw pointer into picture, which stays alive until the last draw.
    engine::render::DrawSource source{picture.pixels().data(), kWidth, kHeight, false, nullptr};
    engine::render::DrawCopy copy;
    // Source and target rectangles are equal, so nothing is scaled.
    copy.source = {0, 0, kWidth, kHeight};
    copy.target = {0, 0, kWidth, kHeight};
    // The new stamp also makes TexturedPixels count this batch: 518,400 pixels, "screens" = 1.
    list.Copy(engine::ui::Texture2D::NextStamp(), true, source, copy);
    engine::render::RenderTarget target(kWidth, kHeight);
    // Only drawing is timed here, as the list is built once beforehand.
    for (auto _ : state) target.Draw(list);
    Report(state, list);
}
BENCHMARK(BM_OneScreenPicture)->Unit(benchmark::kMillisecond);

}  // namespace
