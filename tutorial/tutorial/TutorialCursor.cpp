/*
 * Puts the hole over a target control and the hand beside it. SetNextButton stores the target and
 * starts a coroutine on the cursor component that collapses the hole, waits until the target is
 * active and still, then sizes and positions the hole and shows the hand unless hideHand is set.
 * The routines share areatToUnMask and read it again as they go, so they work on whichever target
 * is current. Start stores the screen size that ColocarMano needs to pick a pose. Glide is a
 * second path that moves the hole over several frames instead of in one jump.
 */
#include "tutorial/tutorial/TutorialCursor.h"

#include <algorithm>

#include "data/neighbours/ControlJuego.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace TUTORIAL {

namespace {

// Samples closer than this (squared, in world units) count as a still target.
constexpr float kStillDistanceSquared = 9.9999994e-11f;

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void TutorialCursor::Start() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
}

void TutorialCursor::SetNextButton(engine::ui::RectTransform* target, bool hideHandForTarget) {
    areatToUnMask = target;
    hideHand = hideHandForTarget;
    if (cursor) cursor->StartCoroutine(PlaceOnTarget());
}

engine::Routine TutorialCursor::PlaceOnTarget() {
    HideCursor();
    co_await engine::NextFrame{};
    DisableCursor(true);
    co_await WaitUntilReachableAndStill();
    MoveCursorTowards(false);
    DisableCursor(false);
    if (!hideHand) ShowHand();
}

// Waits for the target to be switched on, then for it to stop moving (a list
// still gliding); the frame times of the checks bound the wait.
engine::Routine TutorialCursor::WaitUntilReachableAndStill() {
    do {
        co_await engine::WaitForSeconds(0.2);
    } while (!areatToUnMask || !areatToUnMask->gameObject()->activeSelf());
    // Counts one frame's time per check, not the 0.1 s pause between checks, so the limit is not
    // one second of real time. With frames of 0.02 s a target that keeps moving is given up on
    // after about 50 checks, some five seconds.
    double total = 0;
    const double limit = 1;
    engine::Vector3 previous = GetPositionInScreen(areatToUnMask.get());
    co_await engine::WaitForSeconds(0.1);
    while (true) {
        engine::Vector3 sample = GetPositionInScreen(areatToUnMask.get());
        total += engine::Time::deltaTime;
        if (total >= limit || SquaredDistance(sample, previous) < kStillDistanceSquared) break;
        previous = sample;
        co_await engine::WaitForSeconds(0.1);
    }
}

// Returns corner 0 of the rectangle in world units, or the zero vector when there is no rectangle.
engine::Vector3 TutorialCursor::GetPositionInScreen(const engine::ui::RectTransform* rect) {
    if (!rect) return {};
    return rect->GetWorldCorners()[0];
}

engine::Vector2 TutorialCursor::TargetInCanvas() {
    engine::Vector3 corner = GetPositionInScreen(areatToUnMask.get());
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(corner) : corner;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    engine::Vector2 size = canvas ? canvas->size() : engine::Vector2{width, height};
    // Converts screen pixels to canvas units, which differ when the canvas is scaled. On a screen
    // 540 pixels wide with a canvas 1080 wide, x = 270 becomes 270 * 1080 / 540 = 540.
    return {screen.x * size.x / width, screen.y * size.y / height};
}

void TutorialCursor::SizeHole() {
    if (!cursor || !areatToUnMask) return;
    float canvasWidth = canvas ? canvas->size().x : static_cast<float>(engine::Screen::width());
    engine::Vector2 target = areatToUnMask->size();
    // Only the width is capped: a target 1500 wide on a canvas of 1080 gets a hole 1080 wide at
    // its full height.
    cursor->SetSizeDelta({std::min(canvasWidth, target.x), target.y});
}

void TutorialCursor::MoveCursorTowards(bool move) {
    if (!cursor || !areatToUnMask) return;
    engine::Vector2 point = TargetInCanvas();
    ColocarMano(point.x, point.y);
    SizeHole();
    if (move) {
        cursor->StartCoroutine(MoveSmooth());
        return;
    }
    cursor->SetAnchoredPosition(point);
}

// Splits the screen at half its width and a quarter of its height. On 1000 by 800, the point (600,
// 100) is right of 500 but not above 200, so the pose is 2. Both tests are strict, so a point
// exactly on a border counts as left or as low.
int TutorialCursor::PoseFor(float x, float y, float width, float height) {
    if (x > 0.5f * width) return y > 0.25f * height ? 1 : 2;
    return y > 0.25f * height ? 0 : 3;
}

void TutorialCursor::ColocarMano(float x, float y) {
    int pose = PoseFor(x, y, screenWidth, screenHeight);
    ColarManoPosCorrect(pose == 1   ? abajoIzquierda
                        : pose == 2 ? arribaIzquierda
                        : pose == 0 ? abajoDerecha
                                    : arribaDerecha);
}

void TutorialCursor::ColarManoPosCorrect(int pose) {
    // An index outside posMano leaves the hand as it was; the sign is checked before the cast to
    // size_t.
    if (!mano || pose < 0 || pose >= static_cast<int>(posMano.size())) return;
    mano->SetAnchoredPosition(
        {posMano[static_cast<size_t>(pose)].x, posMano[static_cast<size_t>(pose)].y});
    mano->transform()->localRotation = static_cast<float>(rotation[static_cast<size_t>(pose)]);
}

void TutorialCursor::ActiveCursor() {
    if (cursor) cursor->gameObject()->SetActive(true);
}

void TutorialCursor::DesactiveCursor() {
    if (cursor) cursor->gameObject()->SetActive(false);
}

void TutorialCursor::HideCursor() {
    HideHand();
    // Zero height closes the hole without switching its object off, so coroutines can still be
    // started on it.
    if (cursor) cursor->SetSizeDelta({100, 0});
}

void TutorialCursor::ShowHand() {
    if (mano) mano->gameObject()->SetActive(true);
}

void TutorialCursor::HideHand() {
    if (mano) mano->gameObject()->SetActive(false);
}

void TutorialCursor::DisableCursor(bool block) {
    if (!cursor) return;
    if (auto* image = cursor->gameObject()->GetComponent<engine::ui::Image>())
        image->raycastTarget = block;
}

void TutorialCursor::EnableRayCastOnChildren(bool value) {
    if (!cursor) return;
    std::vector<engine::ui::Image*> images =
        cursor->gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
    // Starts at 1 to leave out the first image in the list; touches on the hole's own image are
    // switched by DisableCursor instead. The image named "hand" keeps its colour and its touch
    // setting.
    for (size_t i = 1; i < images.size(); ++i) {
        if (images[i]->gameObject()->name == "hand") continue;
        images[i]->raycastTarget = value;
        images[i]->color = value ? colorEnabled : colorDisabled;
    }
}

void TutorialCursor::MoveToNextButtonFromInputField(const std::string& text) {
    // A name with a special character changes nothing, so the flag and the overlay stay as they
    // were until a later edit passes.
    if (ControlJuegoBase::hasSpecialChar(text)) return;
    alreadyMovedToConfirmation = true;
    EnableRayCastOnChildren(true);
}

// The eased move: progress grows with the frame time, the hole follows its
// square. Kept for scenes that ask for a gliding pointer.
engine::Routine TutorialCursor::MoveSmooth() {
    co_await Glide([this] {
        SizeHole();
        return TargetInCanvas();
    });
}

engine::Routine TutorialCursor::MoveSmoothTo(engine::Vector2 position) {
    co_await Glide([position] { return position; });
}

// Moves the hole from where it is toward what `target` says each frame.
engine::Routine TutorialCursor::Glide(std::function<engine::Vector2()> target) {
    if (cursorSpeed <= 0) engine::Log::Warning("Speed must be a positive number");
    engine::Vector2 start = cursor->anchoredPosition();
    float progress = 0;
    while (progress < 1) {
        // The clamp makes the last step use exactly 1, so the hole ends on the target's latest
        // position. At the default speed of 4 the move takes about a quarter of a second of frame
        // time.
        progress =
            std::min(1.0f, progress + cursorSpeed * static_cast<float>(engine::Time::deltaTime));
        engine::Vector2 to = target();
        // Squaring gives a slow start: at progress 0.5 the hole has covered only 0.25 of the way.
        // The start point is fixed, while the end point is asked for again in each pass.
        float eased = progress * progress;
        cursor->SetAnchoredPosition(
            {start.x + (to.x - start.x) * eased, start.y + (to.y - start.y) * eased});
        co_await engine::NextFrame{};
    }
    DisableCursor(noTouch);
}

engine::Routine TutorialCursor::WaitAndMoveSmooth(bool idlePause) {
    co_await engine::WaitForSeconds(0.1);
    while (!areatToUnMask || !areatToUnMask->gameObject()->activeSelf())
        co_await engine::WaitForSeconds(0.1);
    DisableCursor(true);
    if (idlePause) co_await engine::WaitForSeconds(0.2);
    co_await MoveSmooth();
}

}  // namespace TUTORIAL
