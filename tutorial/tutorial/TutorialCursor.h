#pragma once
// The tutorial's pointer: a rectangular hole cut into a tinted full-screen
// overlay over one control, and a pointing hand beside it in one of four
// poses chosen by the screen quadrant of the target. While the hole settles
// on a new target it blocks touches; once placed, touches inside it reach the
// target, while the overlay around it blocks (tinted) or lets everything
// through (transparent).

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Singleton.h"

namespace TUTORIAL {

class TutorialCursor : public Quorlin::VarnoxFramework::Singleton<TutorialCursor> {
    ENGINE_COMPONENT("TUTORIAL.TutorialCursor")
public:
    engine::Ref<engine::ui::RectTransform> cursor;
    engine::Ref<engine::ui::RectTransform> canvas;
    float timeDelay = 0;
    float cursorSpeed = 4;
    engine::Ref<engine::ui::RectTransform> areatToUnMask;
    bool noTouch = false;
    bool alreadyMovedToConfirmation = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool hideHand = false;
    std::array<engine::Vector3, 4> posMano{};
    std::array<int, 4> rotation{};
    int abajoDerecha = 0;
    int abajoIzquierda = 1;
    int arribaIzquierda = 2;
    int arribaDerecha = 3;
    engine::Ref<engine::ui::RectTransform> mano;
    engine::Color colorEnabled{0.5803922f, 0.14901961f, 0.59607846f, 0.39215687f};
    engine::Color colorDisabled{0.5803922f, 0.14901961f, 0.59607846f, 0.0f};

    void SetNextButton(engine::ui::RectTransform* target, bool hideHandForTarget);
    void ActiveCursor();
    void DesactiveCursor();
    void HideCursor();
    void ShowHand();
    void HideHand();
    // True: the hole's own image takes touches (nothing reaches the target).
    void DisableCursor(bool block);
    // True: the overlay takes touches and is tinted; false: click-through and transparent.
    void EnableRayCastOnChildren(bool value);
    void BlockScreenTouch() { EnableRayCastOnChildren(true); }
    void AllowTouchingScreen() { EnableRayCastOnChildren(false); }
    // Bound to the end of editing of the character-name input.
    void MoveToNextButtonFromInputField(const std::string& text);

    static engine::Vector3 GetPositionInScreen(const engine::ui::RectTransform* rect);
    void MoveCursorTowards(bool move);
    void ColocarMano(float x, float y);
    void ColarManoPosCorrect(int pose);
    // Which pose the hand takes for a corner at (x, y) of a screen this big.
    static int PoseFor(float x, float y, float screenWidth, float screenHeight);

protected:
    void Start() override;

private:
    engine::Routine PlaceOnTarget();
    engine::Routine WaitUntilReachableAndStill();
    engine::Routine MoveSmooth();
    engine::Routine MoveSmoothTo(engine::Vector2 position);
    engine::Routine Glide(std::function<engine::Vector2()> target);
    engine::Routine WaitAndMoveSmooth(bool idlePause);
    engine::Vector2 TargetInCanvas();
    void SizeHole();
};

}  // namespace TUTORIAL
