// Drawing one frame of an idle dress-up screen: a full-screen background, the
// character's 23 layers, a clipped shelf of 12 item cards, a top bar with
// labels, a bar fill and a clock-wipe button; every sprite is placeholder art
// (the pictures don't exist yet). Measured at the reference 1080x1920 and at
// a 540x960 window, beside the floor of clearing the same surface, and with
// the frame step the window does before drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/ManualWallClock.h"
#include "engine/input/Screen.h"
#include "engine/render/Rasterizer.h"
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

void BM_ClearSurface(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    engine::Image frame(w, w * 16 / 9);
    engine::render::Rasterizer raster(frame);
    for (auto _ : state) {
        raster.Clear({0.2f, 0.3f, 0.4f, 1});
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_ClearSurface)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_RenderIdleFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    SetScreen(w);
    engine::render::Renderer renderer;
    engine::Image frame(w, w * 16 / 9);
    renderer.Render(frame);  // labels and placeholder art are made once, then reused
    for (auto _ : state) {
        renderer.Render(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_RenderIdleFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_StepAndRenderIdleFrame(benchmark::State& state) {
    int w = static_cast<int>(state.range(0));
    SetScreen(w);
    engine::render::Renderer renderer;
    engine::Image frame(w, w * 16 / 9);
    for (auto _ : state) {
        Scene().app().Step(1.0 / 60.0);
        renderer.Render(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_StepAndRenderIdleFrame)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
