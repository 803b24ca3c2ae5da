#pragma once
// The older walkthrough of the dress-up editor: its own hole, overlay and
// hand walk through an authored list of targets, advancing on their clicks,
// on touches in free areas or on an accepted character name, and reload the
// dress-up scene at the end. Uses the global tutorial flag only.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Singleton.h"
#include "tutorial/tutorial/TutorialText.h"

namespace TUTORIAL {

class MaskArea : public Quorlin::VarnoxFramework::Singleton<MaskArea> {
    ENGINE_COMPONENT("TUTORIAL.MaskArea")
public:
    bool desactivarTutorial = false;
    bool tutorialOn = false;
    float screenWidth = 0;
    float screenHeight = 0;
    engine::Ref<engine::ui::RectTransform> cursor;
    engine::Ref<engine::ui::Button> salirBtn;
    engine::Ref<engine::ui::Button> cerrarBtn;
    engine::Ref<engine::ui::Button> AddcolorBtn;
    std::vector<engine::Ref<engine::ui::RectTransform>> areasToUnMask;
    engine::Ref<engine::ui::RectTransform> canvas;
    float timeDelay = 0;
    float cursorSpeed = 4;
    engine::Ref<TutorialText> myTexts;
    bool isNextSection = false;
    int totalBotones = 0;
    int indiceActual = 0;
    std::vector<std::string> btnNames;
    bool noTouch = false;
    std::string noTouchButtons = "Minijuego Burbujas Btn";
    std::string triggerNextArea = "btn_guardar";
    std::string noAllowedToMove = "InputNombre";
    std::string AreasThatAllowAnyButton =
        "Minijuego Burbujas "
        "Btn_PANEL_btn_guardar_icon_OptionsDressUp_PanelPartes_PanelPartesColores_PanelColoresPiel";
    std::string AreaThatAllowAnyName1 = "ScrollRectOpciones";
    std::string AreaThatAllowAnyName2 = "PANEL";
    bool alreadyMovedToConfirmation = false;
    engine::Ref<engine::ui::InputField> characterName;
    std::string TutorialEvent = "Tutorial_Step_";
    std::array<engine::Vector3, 4> posMano{};
    std::array<int, 4> rotation{};
    int abajoDerecha = 0;
    int abajoIzquierda = 1;
    int arribaIzquierda = 2;
    int arribaDerecha = 3;
    engine::Ref<engine::ui::RectTransform> mano;
    engine::Color colorEnabled{0.5803922f, 0.14901961f, 0.59607846f, 0.39215687f};
    engine::Color colorDisabled{0.5803922f, 0.14901961f, 0.59607846f, 0.0f};

    bool IsTutorialOn() const { return tutorialOn; }
    // Whether a target takes any touch in its area to move on.
    bool IsFree(const engine::ui::RectTransform* target) const;

    void Advance();
    void AllowFreeEditionTutorial(bool block);
    void MoveToNextButtonFromInputField(const std::string& text);
    void changeElementTutorial(engine::ui::RectTransform* rect);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PlaceOnCurrent(bool idlePause);
    engine::Routine MoveSmooth(engine::ui::RectTransform* target);
    void PoseHandAndText(float x, float y);
    void SetOverlay(bool block);
    void BlockHole(bool block);
    engine::Vector2 TargetInCanvas(const engine::ui::RectTransform* target) const;
    engine::ui::RectTransform* Current() const;
    void Finish();

    void StartPlacing(bool idlePause);
    void HookAdvance(engine::ui::Button* button);
    void DropAdvanceHook();

    // The target being placed and the click hook of the target placed last:
    // each target gets its own, and loses it once the walkthrough moves on.
    engine::RoutineId placing_ = 0;
    engine::ListenerId advanceHook_ = 0;
    engine::Ref<engine::ui::Button> hookedButton_;
};

}  // namespace TUTORIAL
