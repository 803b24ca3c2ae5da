/*
 * Builds the tutorial's layer and the step records its manager plays. Build makes one canvas
 * carrying the manager, pointer, text box, picture and mascot, plus an end panel on request, with
 * their visible parts switched off. A scene's tutorial then looks up its targets with Find, turns
 * them into records and stores those in the manager's steps. Most records only describe a step,
 * but WaitUntil also puts a watcher object in the scene, which polls a condition and fires the
 * trigger its record points at.
 */
#include "content/scenes/TutorialSceneParts.h"

#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/dialogue/DialogueSystem.h"
#include "tutorial/tutorial/CutoutMaskUI.h"
#include "tutorial/tutorial/LastStep.h"
#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialActionTrigger.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialImage.h"
#include "tutorial/tutorial/TutorialManager.h"
#include "tutorial/tutorial/TutorialReleaseCatcher.h"
#include "tutorial/tutorial/TutorialText.h"

namespace content::scenes {

namespace {

using engine::GameObject;
using Parts = content::prefabs::UiParts;
using Kind = TUTORIAL::TutorialStepType;

std::vector<engine::Ref<GameObject>> Refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

// Anchored at the canvas's lower-left corner, so canvas units place it.
void AnchorLowerLeft(GameObject* object) {
    auto* rect = engine::ui::RectTransform::Of(object);
    // With the pivot in the same corner, a position of {200, 300} puts the object's own lower-left
    // corner 200 units right of the canvas's and 300 above it.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
}

TUTORIAL::TutorialCursor* BuildPointer(engine::Scene& scene, GameObject* canvas) {
    auto* cursor =
        scene.CreateObject("TutorialCursor", canvas)->AddComponent<TUTORIAL::TutorialCursor>();
    GameObject* hole = Parts::Box(scene, "Cursor", canvas, {0, 0}, {100, 0});
    AnchorLowerLeft(hole);
    Parts::Picture(hole, {1, 1, 1, 1}, true);
    // The picture above gives the mask its shape; this flag keeps the picture itself from being
    // drawn.
    hole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
    // The overlay is the hole's child and moves with it, so it must be far larger than the
    // 1080x1920 reference: even from a hole in a corner it still reaches 3000 units sideways and
    // 4000 up and down.
    GameObject* overlay = Parts::Box(scene, "Overlay", hole, {0, 0}, {6000, 8000});
    auto* tint = overlay->AddComponent<TUTORIAL::CutoutMaskUI>();
    tint->color = cursor->colorEnabled;
    GameObject* hand = Parts::Box(scene, "hand", hole, {0, 0}, {170, 170});
    auto* handImage = Parts::Picture(hand, {1, 1, 1, 1});
    handImage->sprite = engine::render::SpriteLibrary::Load("Sprites/Tutorial/mano");
    // Sorting on its own, the hand is drawn beside the hole instead of clipped to it.
    auto* handCanvas = hand->AddComponent<engine::ui::Canvas>();
    handCanvas->overrideSorting = true;
    // One above the tutorial canvas, so the hand also stays over the text box and mascot, which
    // sort with that canvas.
    handCanvas->sortingOrder = TutorialSceneParts::kSortingOrder + 1;
    hand->SetActive(false);
    cursor->cursor = engine::ui::RectTransform::Of(hole);
    cursor->canvas = engine::ui::RectTransform::Of(canvas);
    cursor->mano = engine::ui::RectTransform::Of(hand);
    // The drawn hand points up and to the left: whatever the pose, its finger
    // rests just below and right of the hole's centre.
    cursor->posMano = {engine::Vector3{70, -80, 0}, {70, -80, 0}, {70, -80, 0}, {70, -80, 0}};
    cursor->rotation = {0, 0, 0, 0};
    hole->SetActive(false);
    return cursor;
}

void BuildTextBox(engine::Scene& scene, GameObject* canvas) {
    // The component sits on an object of its own, not on the box it shows, so switching the box
    // off leaves the component active. The pointer, picture and mascot controllers are split from
    // their panels in the same way.
    auto* texts =
        scene.CreateObject("TutorialText", canvas)->AddComponent<TUTORIAL::TutorialText>();
    GameObject* box = Parts::Box(scene, "TutorialTextBox", canvas, {0, -800}, {940, 230});
    auto* boxImage = Parts::Picture(box, {1, 1, 1, 150.0f / 255.0f});
    boxImage->sprite = engine::render::SpriteLibrary::Load("Sprites/UI/RoundedPanel");
    boxImage->type = engine::ui::Image::Type::Sliced;
    texts->myPanelText = box;
    texts->myTextField = Parts::Label(Parts::Box(scene, "Text", box, {0, 0}, {880, 200}), "", 46);
    box->SetActive(false);
}

void BuildMascot(engine::Scene& scene, GameObject* canvas) {
    GameObject* panel = Parts::Fill(scene, "TalkingPetPanel", canvas);
    Parts::Picture(panel, {0, 0, 0, 0.25f}, true);
    panel->AddComponent<TUTORIAL::TutorialReleaseCatcher>();
    // The mascot sits in the bottom-left corner, its speech bubble beside it,
    // both below the start screen's buttons and clear of the edges; the
    // character in the editor stays in view above them.
    GameObject* mascot = Parts::Box(scene, "Mascot", panel, {-395, -810}, {250, 250});
    Parts::Picture(mascot, {1, 1, 1, 1})->sprite =
        engine::render::SpriteLibrary::Load("Sprites/Mascota/talk");
    auto* animator = mascot->AddComponent<engine::Animator>();
    animator->SetController(Parts::Triggers("TalkingPet", {{"IsTalking", "Talking", 0.5f, true},
                                                           {"StopTalking", "Quiet", 0.1f, false}}));
    // The bubble's left edge is at 120 - 385 = -265, five units clear of the mascot's right edge
    // at -395 + 125 = -270; its right edge at 505 stays inside the reference half-width of 540.
    GameObject* bubble = Parts::Box(scene, "DialogueBox", panel, {120, -800}, {770, 250});
    auto* bubbleImage = Parts::Picture(bubble, {1, 1, 1, 1});
    bubbleImage->sprite = engine::render::SpriteLibrary::Load("Sprites/UI/Burbuja");
    bubbleImage->type = engine::ui::Image::Type::Sliced;
    // Above the tail, inside the outline.
    auto* label =
        Parts::Label(Parts::Box(scene, "DialogueText", bubble, {0, 25}, {690, 170}), "", 42);

    GameObject* dialogueObject = scene.CreateObject("DialogueSystem", canvas);
    auto* dialogue = dialogueObject->AddComponent<DIALOGUE::DialogueSystem>();
    dialogue->dialogueContainer.root = bubble;
    dialogue->dialogueContainer.dialogueText = label;

    auto* pet = scene.CreateObject("TalkingPetController", canvas)
                    ->AddComponent<TUTORIAL::TalkingPetController>();
    pet->talkingPetPanel = panel;
    pet->dialogueSystem = dialogue;
    pet->talkingAnimation = animator;
    panel->SetActive(false);
}

void BuildPicture(engine::Scene& scene, GameObject* canvas) {
    auto* image =
        scene.CreateObject("TutorialImage", canvas)->AddComponent<TUTORIAL::TutorialImage>();
    GameObject* panel = Parts::Box(scene, "TutorialPicture", canvas, {0, 350}, {600, 600});
    image->panelTutorialImg = panel;
    image->tutorialImg = Parts::Picture(panel, {1, 1, 1, 1});
    panel->SetActive(false);
}

TUTORIAL::LastStep* BuildFinalPanel(engine::Scene& scene, GameObject* canvas) {
    GameObject* parent = Parts::Fill(scene, "TutorialEnd", canvas);
    auto* last = parent->AddComponent<TUTORIAL::LastStep>();
    GameObject* panel = Parts::Box(scene, "TutorialEndPanel", parent, {0, 0}, {900, 760});
    Parts::Picture(panel, Parts::kPanel, true);
    panel->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("TutorialEnd", {{"isClose", "Close", 0.3f, true}}));
    // Order matters to whoever fills these by index: the title is entry 0 and the body entry 1.
    last->PanelText = {
        Parts::Label(Parts::Box(scene, "Title", panel, {0, 240}, {820, 120}), "", 64),
        Parts::Label(Parts::Box(scene, "Body", panel, {0, 20}, {820, 300}), "", 44)};
    GameObject* close = Parts::Box(scene, "TutorialEndClose", panel, {0, -260}, {360, 130});
    // The raw `last` pointer is captured together with its Lifetime(), which ties the listener to
    // the component it calls.
    Parts::Button(close, Parts::kGold)->onClick.AddPersistentListener(last->Lifetime(), [last] {
        last->FinalizarTutorial();
    });
    Parts::LocalizedLabel(Parts::Fill(scene, "Label", close), "DRESSUP_UI_14", 48);
    last->Panel = panel;
    last->ParentPanel = parent;
    // Both levels are switched off, so activating the parent alone does not show the panel.
    panel->SetActive(false);
    parent->SetActive(false);
    return last;
}

}  // namespace

TUTORIAL::TutorialManager* TutorialSceneParts::Build(engine::Scene& scene, TutorialScene run,
                                                     int startTextIndex, bool withFinalPanel) {
    GameObject* canvas = SceneShell::Canvas(scene, "TutorialCanvas", kSortingOrder);
    auto* manager =
        scene.CreateObject("TutorialManager", canvas)->AddComponent<TUTORIAL::TutorialManager>();
    manager->sceneConfig.tutorialScene = run;
    manager->sceneConfig.StartTextIndex = startTextIndex;
    // Later siblings draw over earlier ones, so this order puts the mascot above the picture, text
    // box and pointer, and the end panel above them all. The hand is the exception, as it sorts on
    // its own.
    BuildPointer(scene, canvas);
    BuildTextBox(scene, canvas);
    BuildPicture(scene, canvas);
    BuildMascot(scene, canvas);
    if (withFinalPanel) manager->lastStep = BuildFinalPanel(scene, canvas);
    return manager;
}

namespace {

// Searches depth first, testing an object before its children, so the first match in sibling order
// wins. It does not test whether the object is active, since many targets are panels that start
// hidden.
GameObject* FindNamed(engine::Transform* at, std::string_view name) {
    if (at->gameObject()->name == name) return at->gameObject();
    for (engine::Transform* child : at->children()) {
        if (GameObject* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* TutorialSceneParts::Find(engine::Scene& scene, std::string_view path) {
    // "PanelPartesEditor/Categorias/Btncamiseta" splits at 17: the head "PanelPartesEditor" may
    // sit at any depth, and "Categorias/Btncamiseta" is then looked up from it. Without a slash
    // the head is the whole path.
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : scene.GetRootGameObjects()) {
        GameObject* found = FindNamed(root->transform(), head);
        if (!found) continue;
        if (slash == std::string_view::npos) return found;
        // If the rest of the path is not found below this match, the search moves on to the next
        // root.
        if (engine::Transform* deeper = found->transform()->Find(path.substr(slash + 1)))
            return deeper->gameObject();
    }
    engine::Log::Error("The tutorial's target \"" + std::string(path) + "\" is not in the scene");
    return nullptr;
}

TUTORIAL::TutorialStepWrapper TutorialSceneParts::Point(GameObject* target, bool hideHand) {
    TUTORIAL::TutorialStepWrapper record;
    record.typeStep = Kind::TutorialStep_SecMask;
    record.selectedButton = target;
    record.hideHand = hideHand;
    return record;
}

TUTORIAL::TutorialStepWrapper TutorialSceneParts::PointAndLock(GameObject* target,
                                                               std::vector<GameObject*> locked) {
    TUTORIAL::TutorialStepWrapper record = Point(target);
    // Overrides the type Point has just set, so this has to come after the copy; the target stays
    // as it was.
    record.typeStep = Kind::TutorialStep_SecMask_HandleBtns;
    record.desacitveButtonsR = Refs(locked);
    return record;
}

TUTORIAL::TutorialStepWrapper TutorialSceneParts::PointThrough(GameObject* target,
                                                               std::vector<GameObject*> hidden) {
    TUTORIAL::TutorialStepWrapper record = Point(target);
    record.typeStep = Kind::TutorialStep_SecNoMask;
    record.desacitveButtonsR = Refs(hidden);
    return record;
}

TUTORIAL::TutorialStepWrapper TutorialSceneParts::Area(GameObject* target,
                                                       const std::string& triggeredText) {
    TUTORIAL::TutorialStepWrapper record = Point(target);
    record.triggeredText = triggeredText;
    return record;
}

TUTORIAL::TutorialStepWrapper TutorialSceneParts::Talk() {
    TUTORIAL::TutorialStepWrapper record;
    record.typeStep = Kind::TutorialStep_TalkingPet;
    return record;
}

namespace {

// Fires its trigger on every frame its condition holds; the step waiting on
// the trigger ends on the first of them.
class TutorialWatch : public engine::Component {
    ENGINE_COMPONENT("content.TutorialWatch")
public:
    std::function<bool()> condition;
    engine::Ref<TUTORIAL::TutorialActionTrigger> trigger;

protected:
    // Nothing is latched, so a condition that already held before its step began still ends that
    // step. The checks skip a trigger that is gone and an empty function, which would throw if
    // called.
    void Update() override {
        if (trigger && condition && condition()) trigger->TriggerAction();
    }
};

}  // namespace

TUTORIAL::TutorialStepWrapper TutorialSceneParts::WaitUntil(GameObject* host,
                                                            std::function<bool()> condition,
                                                            std::vector<GameObject*> locked) {
    // Parented to `host`, which must not be null, so the watcher runs only while the host is
    // active. The holder carries both the watcher and its trigger, and the returned record names
    // the holder as its target.
    GameObject* holder = host->scene()->CreateObject("TutorialWatch", host);
    auto* watch = holder->AddComponent<TutorialWatch>();
    watch->trigger = holder->AddComponent<TUTORIAL::TutorialActionTrigger>();
    watch->condition = std::move(condition);
    return WaitFor(holder, std::move(locked));
}

std::function<bool()> TutorialSceneParts::Shown(GameObject* object) {
    // Holds a Ref rather than the raw pointer because the check runs long after the scene is
    // built. A panel that is on but sits under an inactive parent counts as not shown.
    return [ref = engine::Ref<GameObject>(object)] { return ref && ref->activeInHierarchy(); };
}

std::function<bool()> TutorialSceneParts::Hidden(GameObject* object) {
    // A null or destroyed object counts as hidden, whereas Shown is false for it, so the two stay
    // exact opposites.
    return [ref = engine::Ref<GameObject>(object)] { return !ref || !ref->activeInHierarchy(); };
}

// Used directly when other code fires the trigger, as with the dress-up tutorial's hearts, where
// the shop button is passed as locked; WaitUntil uses it for its own watcher.
TUTORIAL::TutorialStepWrapper TutorialSceneParts::WaitFor(GameObject* triggerHolder,
                                                          std::vector<GameObject*> locked) {
    TUTORIAL::TutorialStepWrapper record;
    record.typeStep = Kind::TutorialStep_Action;
    record.selectedButton = triggerHolder;
    record.desacitveButtonsR = Refs(locked);
    return record;
}

}  // namespace content::scenes
