/*
 * Leads the player through a list of targets by gliding a hole over each one. StartPlacing runs
 * PlaceOnCurrent, which waits for the target and then calls MoveSmooth; this opens the hole and,
 * where a click should count, hooks the target's button. Clicks, presses seen in Update and an
 * accepted name all lead to Advance, which raises indiceActual and places the next target or calls
 * Finish. isNextSection holds Advance back, and noTouch keeps the hole closed.
 */
#include "tutorial/tutorial/MaskArea.h"

#include <algorithm>

#include "data/neighbours/ControlJuego.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/scenes/SceneGameManager.h"
#include "tutorial/tutorial/TutorialCursor.h"

namespace TUTORIAL {

namespace {

bool NewPress() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    return engine::Input::touchCount() > 0 &&
           engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

}  // namespace

// Gives null for an index outside the list as well as for an unset entry, so callers need one
// check only.
engine::ui::RectTransform* MaskArea::Current() const {
    if (indiceActual < 0 || indiceActual >= static_cast<int>(areasToUnMask.size())) return nullptr;
    return areasToUnMask[static_cast<size_t>(indiceActual)].get();
}

bool MaskArea::IsFree(const engine::ui::RectTransform* target) const {
    if (!target) return false;
    const std::string& name = target->gameObject()->name;
    // The first two tests look for a fragment inside the target's name. The last works the other
    // way round: the target's whole name must occur in the long list, as btn_guardar does.
    return name.find(AreaThatAllowAnyName1) != std::string::npos ||
           name.find(AreaThatAllowAnyName2) != std::string::npos ||
           AreasThatAllowAnyButton.find(name) != std::string::npos;
}

void MaskArea::Start() {
    tutorialOn = ManejadorDatos::Instance().mostrarTutorial();
    if (desactivarTutorial || !tutorialOn) {
        if (canvas) canvas->gameObject()->SetActive(false);
        return;
    }
    if (canvas) canvas->gameObject()->SetActive(true);
    // The exits are locked during the walkthrough; AllowFreeEditionTutorial can unlock salirBtn
    // later.
    if (salirBtn) salirBtn->SetInteractable(false);
    if (cerrarBtn) cerrarBtn->SetInteractable(false);
    if (AddcolorBtn) AddcolorBtn->gameObject()->SetActive(false);
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    btnNames.clear();
    // An unset area still adds an empty name, which keeps btnNames aligned with areasToUnMask for
    // the lookup in Advance.
    for (const auto& area : areasToUnMask)
        btnNames.push_back(area ? area->gameObject()->name : std::string());
    totalBotones = static_cast<int>(areasToUnMask.size());
    indiceActual = 0;
    StartPlacing(false);
    if (characterName) {
        characterName->onEndEdit.AddListener(
            Lifetime(), [this](const std::string& text) { MoveToNextButtonFromInputField(text); });
    }
}

// Scales the target's first corner from screen pixels to canvas units. On a screen 1000 wide with
// a canvas 500 wide, x 300 becomes 150. Without a canvas the screen size stands in, so nothing is
// scaled.
engine::Vector2 MaskArea::TargetInCanvas(const engine::ui::RectTransform* target) const {
    engine::Vector3 corner = target->GetWorldCorners()[0];
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(corner) : corner;
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    engine::Vector2 size = canvas ? canvas->size() : engine::Vector2{width, height};
    return {screen.x * size.x / width, screen.y * size.y / height};
}

// Blocking makes the cursor's own image catch touches; unblocking lets them reach the target
// beneath.
void MaskArea::BlockHole(bool block) {
    if (!cursor) return;
    if (auto* image = cursor->gameObject()->GetComponent<engine::ui::Image>())
        image->raycastTarget = block;
}

void MaskArea::SetOverlay(bool block) {
    if (!cursor) return;
    auto images = cursor->gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
    // Starts at 1 to leave out the first image found, and skips the hand, so neither is recoloured
    // or made to catch touches.
    for (size_t i = 1; i < images.size(); ++i) {
        if (images[i]->gameObject()->name == "hand") continue;
        images[i]->raycastTarget = block;
        images[i]->color = block ? colorEnabled : colorDisabled;
    }
}

engine::Routine MaskArea::PlaceOnCurrent(bool idlePause) {
    co_await engine::WaitForSeconds(0.1);
    // A target may appear late, so this polls every 0.1 seconds until it exists and is itself
    // active.
    while (!Current() || !Current()->gameObject()->activeSelf())
        co_await engine::WaitForSeconds(0.1);
    // The hole catches touches while it glides, so the target can't be pressed before its hook is
    // in place.
    BlockHole(true);
    if (idlePause) co_await engine::WaitForSeconds(0.2);
    co_await MoveSmooth(Current());
}

// Chooses the hand pose by position: the right half takes a left-hand pose, the left half a
// right-hand one, and heights above a quarter take the abajo poses. With a 1000 by 800 screen, x
// 600 and y 700 give abajoIzquierda, and the text moves up because 700 exceeds 600.
void MaskArea::PoseHandAndText(float x, float y) {
    float height = screenHeight;
    int pose;
    if (x > 0.5f * screenWidth) {
        if (y > 0.25f * height) {
            pose = abajoIzquierda;
            if (myTexts) {
                if (y > 0.75f * height) {
                    myTexts->ChangePosMyTextToUp(indiceActual);
                } else {
                    myTexts->ChangePosMyText(false, indiceActual);
                }
            }
        } else {
            pose = arribaIzquierda;
            if (myTexts) myTexts->ChangePosMyText(true, indiceActual);
        }
    } else if (y > 0.25f * height) {
        pose = abajoDerecha;
        if (myTexts) myTexts->ChangePosMyText(false, indiceActual);
    } else {
        pose = arribaDerecha;
        if (myTexts) myTexts->ChangePosMyText(true, indiceActual);
    }
    // The pose values are editable fields, so the index is checked against the four entries of
    // posMano and rotation.
    if (mano && pose >= 0 && pose < 4) {
        mano->SetAnchoredPosition(
            {posMano[static_cast<size_t>(pose)].x, posMano[static_cast<size_t>(pose)].y});
        mano->transform()->localRotation = static_cast<float>(rotation[static_cast<size_t>(pose)]);
    }
}

engine::Routine MaskArea::MoveSmooth(engine::ui::RectTransform* target) {
    if (!cursor || !target) co_return;
    if (cursorSpeed <= 0) engine::Log::Warning("Speed must be a positive number");
    // The reference reveals whether the target was destroyed between frames, which the raw pointer
    // could not show.
    engine::Ref<engine::ui::RectTransform> targetRef = target;
    engine::Vector2 start = cursor->anchoredPosition();
    engine::Vector2 point = TargetInCanvas(target);
    PoseHandAndText(point.x, point.y);
    float progress = 0;
    while (progress < 1) {
        if (!targetRef) co_return;
        // At a cursorSpeed of 4 the glide lasts about a quarter of a second. Capping at 1 makes
        // the last step land exactly on the target.
        progress =
            std::min(1.0f, progress + cursorSpeed * static_cast<float>(engine::Time::deltaTime));
        // Measured again every frame so that the hole follows a target that moves or scrolls.
        point = TargetInCanvas(targetRef.get());
        float canvasWidth = canvas ? canvas->size().x : static_cast<float>(engine::Screen::width());
        cursor->SetSizeDelta({std::min(canvasWidth, targetRef->size().x), targetRef->size().y});
        // Squaring gives a slow start: at half the progress the hole has covered a quarter of the
        // way.
        float eased = progress * progress;
        cursor->SetAnchoredPosition(
            {start.x + (point.x - start.x) * eased, start.y + (point.y - start.y) * eased});
        co_await engine::NextFrame{};
    }
    if (noTouch) {
        BlockHole(true);
        co_return;
    }
    BlockHole(false);
    const std::string& name = targetRef->gameObject()->name;
    // These targets advance by other means, the name field through its end-edit event and free
    // areas through Update, so a click hook would be a second trigger.
    if (name == noAllowedToMove || IsFree(targetRef.get())) co_return;
    HookAdvance(targetRef->gameObject()->GetComponent<engine::ui::Button>());
}

void MaskArea::StartPlacing(bool idlePause) {
    // A hole still gliding onto the previous target stops there.
    if (placing_ != 0) StopCoroutine(placing_);
    placing_ = StartCoroutine(PlaceOnCurrent(idlePause));
}

// The current target's click moves the walkthrough on, once.
void MaskArea::HookAdvance(engine::ui::Button* button) {
    DropAdvanceHook();
    if (!button) return;
    hookedButton_ = button;
    advanceHook_ = button->onClick.AddListener([this] {
        DropAdvanceHook();
        Advance();
    });
}

void MaskArea::DropAdvanceHook() {
    // The button may be gone by now, in which case only the stored id is cleared.
    if (hookedButton_ && advanceHook_ != 0) hookedButton_->onClick.RemoveListener(advanceHook_);
    hookedButton_.reset();
    advanceHook_ = 0;
}

void MaskArea::Update() {
    if (!tutorialOn) return;
    bool press = NewPress();
    if (!noTouch) {
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        if (press && selected) {
            // The hold has to be lifted before Advance is called below, since Advance returns at
            // once while isNextSection is set.
            if (selected->name.find(triggerNextArea) != std::string::npos) isNextSection = false;
            if (IsFree(Current())) Advance();
        }
    } else if (press && indiceActual == totalBotones - 1) {
        // The hole is closed in this state, so any new press on the last target ends the
        // walkthrough.
        Advance();
    }
}

void MaskArea::Advance() {
    if (isNextSection) return;
    // However this target was left, its click no longer moves the walkthrough.
    DropAdvanceHook();
    ++indiceActual;
    if (indiceActual >= totalBotones) {
        Finish();
        return;
    }
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(TutorialEvent +
                                                            std::to_string(indiceActual));
    std::string name = static_cast<size_t>(indiceActual) < btnNames.size()
                           ? btnNames[static_cast<size_t>(indiceActual)]
                           : std::string();
    // On btn_guardar the walkthrough pauses with the overlay clear, until the player presses an
    // object with that name or changeElementTutorial supplies a new target.
    if (name == triggerNextArea) {
        isNextSection = true;
        AllowFreeEditionTutorial(false);
    }
    // The name is searched for inside noTouchButtons, and an empty name would be found in any
    // string, hence the first test.
    if (!name.empty() && noTouchButtons.find(name) != std::string::npos) {
        if (mano) mano->gameObject()->SetActive(false);
        noTouch = true;
    }
    if (indiceActual == totalBotones - 1) {
        if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
        if (ParticleSystemManager* particles = ParticleSystemManager::Instance())
            particles->mostrarConfetti();
    }
    // Only BtnVolver gets the extra 0.2 second pause before the hole moves.
    StartPlacing(name == "BtnVolver");
}

// One flag drives both: true enables salirBtn and makes the overlay visible and blocking, false
// does the reverse.
void MaskArea::AllowFreeEditionTutorial(bool block) {
    if (salirBtn) salirBtn->SetInteractable(block);
    SetOverlay(block);
}

void MaskArea::MoveToNextButtonFromInputField(const std::string& text) {
    if (ControlJuegoBase::hasSpecialChar(text)) return;
    // The field can be edited repeatedly, but only the first accepted name moves the walkthrough
    // on.
    if (!alreadyMovedToConfirmation) {
        alreadyMovedToConfirmation = true;
        Advance();
    }
    AllowFreeEditionTutorial(true);
}

// Decision: the list is bounds-checked, so a call on the last target (no
// room after it) is logged and changes nothing.
void MaskArea::changeElementTutorial(engine::ui::RectTransform* rect) {
    size_t next = static_cast<size_t>(indiceActual) + 1;
    if (!rect || next >= areasToUnMask.size()) {
        engine::Log::Warning("The walkthrough has no target after the current one to replace");
        return;
    }
    // The entry is replaced, not inserted, so totalBotones stays right. Lifting the hold lets the
    // next Advance reach the new target.
    areasToUnMask[next] = rect;
    isNextSection = false;
    // The new target's name goes where the walkthrough reads it.
    if (next < btnNames.size()) {
        btnNames[next] = rect->gameObject()->name;
    } else {
        btnNames.push_back(rect->gameObject()->name);
    }
}

void MaskArea::Finish() {
    try {
        // Cleared first so that Update ignores further presses, even if a later step fails.
        tutorialOn = false;
        if (cursor) cursor->gameObject()->SetActive(false);
        if (myTexts) myTexts->HideTextBox();
        // Has to come before the reload, because Start asks ManejadorDatos whether to show the
        // tutorial.
        ManejadorDatos::Instance().noMostrarTutorial();
        SceneGameManager* scenes = SceneGameManager::Instance();
        // Handled by the catch below: the cursor and text box are already hidden, and the scene is
        // not reloaded.
        if (!scenes) throw std::runtime_error("no scene manager in the scene");
        scenes->recargarEscena();
    } catch (const std::exception& error) {
        engine::Log::Info(std::string("El error viene de aqui") + error.what());
        engine::Log::Info(std::string("El error viene de aqui") + "MaskArea::Finish");
    }
}

}  // namespace TUTORIAL
