// One frame of an idle dress-up screen: a full-screen background, the
// character's 23 layers, a clipped shelf of 12 item cards, a top bar with
// labels, a bar fill and a clock-wipe button; every sprite is placeholder art.
// Each figure is reported beside its floor, measured in the same run: filling
// the same surface once with SDL_FillRect.
//   BM_IdleFrame: what the game does for a frame in which nothing changed (the
//     step, the frame's drawing list built and found equal to the last one, so
//     nothing is drawn); floor: within 3x the fill and within 4 ms.
//   BM_DrawFrame: the same frame drawn in full by SDL's software renderer
//     off-screen and read back (a screenshot, or a frame after a change).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/ManualWallClock.h"
#include "engine/core/Screen.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

GameObject* Box(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent->transform(), false);
    auto* rt = ui::RectTransform::Of(o);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return o;
}

ui::Image* Picture(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
    auto* image = Box(name, parent, center, size)->AddComponent<ui::Image>();
    image->sprite = ui::Sprite::Create(name, size.x, size.y);
    return image;
}

void Label(const std::string& text, GameObject* parent, Vector2 center, Vector2 size, int px) {
    auto* label = Box("Label", parent, center, size)->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = px;
    label->alignment = ui::TextAnchor::MiddleCenter;
}

void BuildDressUpScreen() {
    auto* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    Picture("fondo_habitacion", canvas, {540, 960}, {1080, 1920});
    GameObject* character = Box("Personaje", canvas, {540, 1100}, {700, 1100});
    for (int i = 0; i < 23; ++i)
        Picture("capa_" + std::to_string(i), character, {350, 300.0f + 25 * i}, {420, 420});
    GameObject* shelf = Box("Shelf", canvas, {540, 260}, {1040, 340});
    shelf->AddComponent<ui::RectMask2D>();
    for (int i = 0; i < 12; ++i) {
        ui::Image* card =
            Picture("item_" + std::to_string(i), shelf, {140.0f + 250 * i, 170}, {220, 280});
        Label("Item " + std::to_string(i), card->gameObject(), {110, 30}, {200, 50}, 30);
    }
    GameObject* bar = Box("TopBar", canvas, {540, 1840}, {1080, 160});
    bar->AddComponent<ui::Image>()->color = {0.2f, 0.2f, 0.3f, 0.8f};
    Label("12,450", bar, {250, 80}, {300, 100}, 56);
    Label("Level 7", bar, {800, 80}, {300, 100}, 56);
    ui::Image* fill = Picture("barra", bar, {540, 30}, {600, 30});
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.6f);
    ui::Image* wipe = Picture("boton_anuncio", canvas, {960, 620}, {160, 160});
    wipe->type = ui::Image::Type::Filled;
    wipe->SetFillAmount(0.35f);
}

class BenchScene {
public:
    BenchScene() {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tofflins-bench-frame-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        BuildDressUpScreen();
        app_->StepFrames(2);
    }
    ~BenchScene() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Application& app() { return *app_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
};

BenchScene& Scene() {
    static BenchScene scene;
    return scene;
}

void SetScreen(int width) {
    engine::Screen::SetSize(width, width * 16 / 9);
    Scene().app().StepFrames(1);
}

// Milliseconds to fill a surface of this size once with SDL_FillRect (best of many).
double FillMilliseconds(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    double best = 1e9;
    for (int i = 0; i < 50; ++i) {
        auto start = std::chrono::steady_clock::now();
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 50, 80, 100, 255));
        benchmark::DoNotOptimize(surface->pixels);
        best = std::min(best, std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
    }
    SDL_FreeSurface(surface);
    return best;
}

// Puts the mean frame time beside its floors: fill_ms, x_fill (times the fill), and the
// limits the figure must stay under.
void Report(benchmark::State& state, double seconds, int width, double timesFill, double limitMs) {
    double fill = FillMilliseconds(width, width * 16 / 9);
    double ms = seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = ms;
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = ms / fill;
    if (timesFill > 0) state.counters["max_x_fill"] = timesFill;
    if (limitMs > 0) state.counters["max_ms"] = limitMs;
}

void BM_FillRect(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, w, w * 16 / 9, 32, SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state) {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 50, 80, 100, 255));
        benchmark::DoNotOptimize(surface->pixels);
    }
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_FillRect)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    SetScreen(w);
    engine::render::Renderer renderer;
    engine::render::RedrawGate gate;
    engine::render::DrawList list;
    renderer.Build(list, w, w * 16 / 9);
    gate.Offer(list);  // the first frame is drawn; the idle ones after it are not
    long drawn = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Scene().app().Step(1.0 / 60.0);
        renderer.Build(list, w, w * 16 / 9);
        if (gate.Offer(list)) ++drawn;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["drawn"] = static_cast<double>(drawn);
    Report(state, seconds, w, 3, 4);
}
BENCHMARK(BM_IdleFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    SetScreen(w);
    engine::render::Renderer renderer;
    engine::render::DrawList list = renderer.Build(w, w * 16 / 9);
    engine::render::RenderTarget target(w, w * 16 / 9);
    target.Draw(list);  // textures are uploaded once, then reused
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        renderer.Build(list, w, w * 16 / 9);
        target.Draw(list);
        benchmark::DoNotOptimize(target.Read(0, 0, 1, 1));
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["triangles"] = static_cast<double>(list.vertexCount() / 3);
    Report(state, seconds, w, 0, 0);
}
BENCHMARK(BM_DrawFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
