/*
 * Counts frames and unscaled time while its object is active, turns them into a frame rate at a
 * set interval and writes that with the resolution into one text. The static calls reach the
 * instance that Start claimed; before that they change nothing and report the overlay as hidden.
 */
#include "qa/console/PointerInput.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInstance.h"

namespace VarnoxFramework::Cheats {

namespace {

using Registration = engine::SceneInstance<PointerInput, engine::Wins::Last>;

}  // namespace

PointerInput* PointerInput::Instance() {
    return Registration::Get();
}

void PointerInput::SetActive(bool status, bool onlyPointers) {
    PointerInput* overlay = Instance();
    if (!overlay) return;
    engine::Log::Info("PointerInput: " + overlay->Describe());
    if (overlay->txtFps) overlay->txtFps->gameObject()->SetActive(true);
    overlay->gameObject()->SetActive(status);
    overlay->OnlyPointers = onlyPointers;
}

bool PointerInput::IsShown() {
    PointerInput* overlay = Instance();
    return overlay && overlay->gameObject()->activeSelf();
}

std::string PointerInput::FpsText(double fps) {
    double rounded = engine::NumberText::RoundHalfEven(fps, 1);
    return engine::Screen::currentResolution().ToString() + " " +
           engine::NumberText::FormatFixed(rounded, 1) + " FPS";
}

void PointerInput::Start() {
    gameObject()->SetActive(false);
    Registration::Claim(this);
    engine::Log::Info("PointerInput: screen height " + std::to_string(engine::Screen::height()));
}

void PointerInput::Update() {
    frameCount += 1;
    dt += engine::Time::unscaledDeltaTime;
    // The value divides, so it acts as refreshes per second: the default 4 gives a step of 0.25 s,
    // and frames of 0.1 s bring the first refresh on the third, as 3 / 0.3 = 10.
    double step = 1.0 / updateRateSeconds;
    if (dt > step) {
        fps = frameCount / dt;
        frameCount = 0;
        dt -= step;
    }
    if (txtFps) txtFps->text = FpsText(fps);
}

}  // namespace VarnoxFramework::Cheats
