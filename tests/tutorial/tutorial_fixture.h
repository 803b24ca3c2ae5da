/*
 * Builds the tutorial's scene by hand and fills the components' public fields with the objects
 * they would be wired to in the game. SetUp brings up the shared services first, lets them run for
 * a frame and forgets the analytics events captured so far, and only then builds the controls and
 * panels. A test makes its steps with Record, passes them to AddManager and moves time on by
 * frames or with Settle. It then reads the outcome from clicks, Events and Toast, or from the
 * objects themselves.
 */
#pragma once
// A small scene for the tutorial's tests: a screen-space canvas with three
// buttons and a selectable area, the pointer (hole, overlay, hand), the text
// box, the mascot with its dialogue box, the picture panel, the warning
// toast and a tutorial manager whose steps each test authors.

#include <functional>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/localisation/IdiomaController.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tests/engine/ui_fixture.h"
#include "tutorial/dialogue/DialogueSystem.h"
#include "tutorial/tutorial/CutoutMaskUI.h"
#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialImage.h"
#include "tutorial/tutorial/TutorialManager.h"
#include "tutorial/tutorial/TutorialText.h"

namespace tofflins::test {

class TutorialFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Stored before the analytics objects are created, so the age is already there when they
        // wake.
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::CCPA::kPlayerAge, 30);
        engine::GameObject::Create("Analytics")
            ->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
        engine::GameObject::Create("Idioma")->AddComponent<IdiomaController>();
        StepFrames(1);
        // Starting the services may capture events of its own; clearing them here means Events()
        // begins empty for the test.
        engine::AnalyticsService::ClearCaptured();

        // Tests carry numbers worked out from these centres and the 200 by 120 size. BtnA and BtnB
        // also lie on either side of the middle, x 540, and so call for different hand poses.
        btnA = Button("BtnA", {200, 1500});
        btnB = Button("BtnB", {800, 1500});
        locked = Button("Locked", {540, 300});
        // The name matters: a step's trigger text, such as "Faldas", is looked for inside it.
        area = ImageBox("ScrollRectOpcionesFaldas", {540, 900}, {400, 200});
        BuildWarning();
        BuildPointer();
        BuildTextBox();
        BuildMascot();
    }

    engine::GameObject* Button(const std::string& name, engine::Vector2 center) {
        engine::GameObject* o = ImageBox(name, center, {200, 120});
        auto* button = o->AddComponent<engine::ui::Button>();
        // The name is captured by value because the listener outlives this call. Each delivered
        // click adds an entry, so a test can check order and repeats as well as arrival.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }

    // The manager with the given records; its Start runs on the next frame.
    TUTORIAL::TutorialManager* AddManager(std::vector<TUTORIAL::TutorialStepWrapper> records,
                                          TutorialScene run, int textOffset = 0) {
        engine::GameObject* o = ImageBox("TutorialManager", {540, 960}, {1080, 1920});
        o->transform()->SetSiblingIndex(0);  // under every control
        auto* manager = o->AddComponent<TUTORIAL::TutorialManager>();
        // Filled in before the next frame, when Start runs; records or scene settings changed
        // later would miss it.
        manager->steps = std::move(records);
        manager->sceneConfig.tutorialScene = run;
        manager->sceneConfig.StartTextIndex = textOffset;
        return manager;
    }

    static TUTORIAL::TutorialStepWrapper Record(TUTORIAL::TutorialStepType kind,
                                                engine::GameObject* target = nullptr) {
        TUTORIAL::TutorialStepWrapper record;
        record.typeStep = kind;
        record.selectedButton = target;
        return record;
    }

    // Names come in the order of capture and reach back only to the last ClearCaptured.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : engine::AnalyticsService::Captured()) names.push_back(event.name);
        return names;
    }

    // Steps until the pointer has settled on its target (the sampling waits).
    void Settle() { StepSeconds(1.0); }

    std::string Toast() const { return warningText->text; }

    // The scene owns the objects behind these pointers; they are borrowed and hold only while
    // those objects live.
    TUTORIAL::TutorialCursor* cursor = nullptr;
    engine::GameObject* hole = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* textBox = nullptr;
    engine::ui::Text* textLabel = nullptr;
    engine::GameObject* petPanel = nullptr;
    engine::ui::Text* petLabel = nullptr;
    engine::ui::Text* warningText = nullptr;
    engine::GameObject* btnA = nullptr;
    engine::GameObject* btnB = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* area = nullptr;
    std::vector<std::string> clicks;

private:
    void BuildWarning() {
        engine::GameObject* panel = Box("Warning", {540, 1800}, {800, 100});
        auto* warning = panel->AddComponent<UIControllerPanelWarning>();
        warningText =
            Box("WarningText", {400, 50}, {800, 100}, panel)->AddComponent<engine::ui::Text>();
        warning->_PanelwarningText = panel;
        warning->_warningText = warningText;
    }

    void BuildPointer() {
        hole = ImageBox("Cursor", {0, 0}, {100, 0});
        auto* rect = engine::ui::RectTransform::Of(hole);
        // With the pivot at the lower left, the hole's position is the corner of its target and
        // its size grows up and to the right from there.
        rect->SetPivot({0, 0});
        hole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
        // The overlay is a child of the hole and moves with it, so it is made far larger than the
        // 1080 by 1920 canvas and still covers the screen when the hole is near an edge.
        overlay = Box("Overlay", {0, 0}, {4000, 6000}, hole);
        overlay->AddComponent<TUTORIAL::CutoutMaskUI>();
        hand = ImageBox("hand", {0, 0}, {120, 120}, hole);
        cursor = Box("TutorialCursor", {0, 0}, {1, 1})->AddComponent<TUTORIAL::TutorialCursor>();
        cursor->cursor = rect;
        cursor->canvas = engine::ui::RectTransform::Of(canvasObject);
        cursor->mano = engine::ui::RectTransform::Of(hand);
        // One entry for each pose, in the same order as the rotations below: pose 1 pairs (-100,
        // -60) with 90 degrees. Both lists must keep four entries in step.
        cursor->posMano = {
            engine::Vector3{100, -60, 0}, {-100, -60, 0}, {-100, 160, 0}, {100, 160, 0}};
        cursor->rotation = {0, 90, 180, 270};
    }

    void BuildTextBox() {
        textBox = ImageBox("TextBox", {540, 500}, {900, 200});
        // The component sits on an object of its own, so it stays active while the box it controls
        // is switched off.
        auto* texts = Box("TutorialText", {0, 0}, {1, 1})->AddComponent<TUTORIAL::TutorialText>();
        // A child's position counts from its parent's lower left corner, so (450, 100) centres the
        // label in the 900 by 200 box.
        textLabel = Box("Label", {450, 100}, {900, 200}, textBox)->AddComponent<engine::ui::Text>();
        texts->myPanelText = textBox;
        texts->myTextField = textLabel;
        textBox->SetActive(false);
    }

    void BuildMascot() {
        petPanel = Box("Mascot", {540, 700}, {900, 300});
        petLabel =
            Box("Dialogue", {450, 150}, {900, 300}, petPanel)->AddComponent<engine::ui::Text>();
        engine::GameObject* dialogueObject = Box("DialogueSystem", {0, 0}, {1, 1});
        // The container is filled before the system wakes, as the scene builders do.
        dialogueObject->SetActive(false);
        auto* dialogue = dialogueObject->AddComponent<DIALOGUE::DialogueSystem>();
        // The dialogue system and the mascot controller share this panel, so hiding the mascot
        // hides its text as well.
        dialogue->dialogueContainer.root = petPanel;
        dialogue->dialogueContainer.dialogueText = petLabel;
        dialogueObject->SetActive(true);
        auto* pet =
            Box("TalkingPet", {0, 0}, {1, 1})->AddComponent<TUTORIAL::TalkingPetController>();
        pet->talkingPetPanel = petPanel;
        pet->dialogueSystem = dialogue;
        // Hidden only after both components have been given the panel; a mascot step is what shows
        // it.
        petPanel->SetActive(false);
        engine::GameObject* picture = ImageBox("Picture", {540, 1200}, {300, 300});
        auto* image = Box("TutorialImage", {0, 0}, {1, 1})->AddComponent<TUTORIAL::TutorialImage>();
        image->panelTutorialImg = picture;
        image->tutorialImg = picture->GetComponent<engine::ui::Image>();
        picture->SetActive(false);
    }
};

}  // namespace tofflins::test
