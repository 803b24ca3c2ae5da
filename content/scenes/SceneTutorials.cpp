#include "content/scenes/SceneTutorials.h"

#include <vector>

#include "content/prefabs/UiParts.h"
#include "content/scenes/TutorialSceneParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "tutorial/tutorial/TutorialActionTrigger.h"
#include "tutorial/tutorial/TutorialManager.h"

namespace content::scenes {

namespace {

using Parts = TutorialSceneParts;
using engine::GameObject;

// Texts of the first dress-up part and of the two mini-games start here.
constexpr int kDressUpTextIndex = 0;
constexpr int kBubbleTextIndex = 3;
constexpr int kMergeTextIndex = 7;

TUTORIAL::TutorialManager* Layer(engine::Scene& scene, TutorialScene run, int textIndex,
                                 bool finalPanel = false) {
    TUTORIAL::TutorialManager* manager = Parts::Build(scene, run, textIndex, finalPanel);
    // Testers and tests can play the scenes without their tutorial.
    manager->desactivarTutorialTesting = !engine::Settings::GetBool("tutorial.enabled", true);
    return manager;
}

engine::ui::Button* ButtonOf(GameObject* object) {
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void AddDressUpTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_Dressup, kDressUpTextIndex, /*finalPanel=*/true);
    GameObject* newCharacter = Parts::Find(scene, "btnNuevoPersonaje");
    GameObject* firstCategory = Parts::Find(scene, "PanelPartesEditor/Categorias/Btncamiseta");
    GameObject* options = Parts::Find(scene, "ScrollRectOpciones");
    GameObject* save = Parts::Find(scene, "btnGuardar");
    GameObject* confirm = Parts::Find(scene, "btnConfirmar");

    // Choosing the first category ends the first part; meanwhile the editor's
    // other tools only warn.
    if (firstCategory) {
        auto* chosen = firstCategory->AddComponent<TUTORIAL::TutorialActionTrigger>();
        if (engine::ui::Button* button = ButtonOf(firstCategory)) {
            button->onClick.AddPersistentListener(chosen->Lifetime(),
                                                  [chosen] { chosen->TriggerAction(); });
        }
    }
    std::vector<GameObject*> editorTools;
    for (const char* name : {"btnGuardar", "btnSalir", "btnRandom", "btnReset"}) {
        if (GameObject* tool = Parts::Find(scene, name)) editorTools.push_back(tool);
    }

    // The hearts of the second part: the manager fires this trigger once it has paid them.
    GameObject* heartsHolder = scene.CreateObject("TutorialHearts", manager->gameObject());
    auto* hearts = heartsHolder->AddComponent<TUTORIAL::TutorialActionTrigger>();

    // Where the tutorial shows the hearts it gives.
    GameObject* coins = content::prefabs::UiParts::Box(scene, "TutorialCoins",
                                                       manager->transform()->parent()->gameObject(),
                                                       {-330, 760}, {300, 110});
    content::prefabs::UiParts::Picture(coins, content::prefabs::UiParts::kPink);
    content::prefabs::UiParts::Label(content::prefabs::UiParts::Fill(scene, "Amount", coins), "",
                                     56, content::prefabs::UiParts::kLight);
    coins->SetActive(false);

    TUTORIAL::TutorialSceneConfiguration& config = manager->sceneConfig;
    config.panelPersonajes = Parts::Find(scene, "PanelStart");
    config.tutorialActionTrigger = hearts;
    config.panelModenas = coins;
    config.btnGuardar = ButtonOf(save);
    config.btnMerge = ButtonOf(Parts::Find(scene, "MergeGameButton"));

    manager->steps = {
        // First visit: meet the mascot, open the editor, choose clothes.
        Parts::Talk(),
        Parts::Point(newCharacter),
        Parts::WaitFor(firstCategory, editorTools),
        // Second visit: dress up, get hearts, visit the shop, save.
        Parts::Point(newCharacter),
        Parts::Point(firstCategory),
        Parts::Talk(),
        Parts::Area(options, "camiseta"),
        Parts::Talk(),
        Parts::WaitFor(heartsHolder, {Parts::Find(scene, "ShopButton")}),
        Parts::Point(Parts::Find(scene, "ShopButton")),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Point(Parts::Find(scene, "CloseStoreButton")),
        Parts::Talk(),
        Parts::Point(save),
        Parts::PointThrough(confirm),
        // Third visit: the room and its characters.
        Parts::Talk(),
        Parts::Point(Parts::Find(scene, "btnIrRoom")),
        Parts::Point(Parts::Find(scene, "PanelPartesMulti/Categorias/btnPersonaje")),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
    };
}

void AddBubbleTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_Gameplay, kBubbleTextIndex);
    // The game stays held until the fourth step; then a tap starts it.
    manager->steps = {Parts::Talk(), Parts::Talk(), Parts::Talk(), Parts::Talk()};
}

void AddMergeTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_MergeGame, kMergeTextIndex);
    manager->steps = {Parts::Talk(), Parts::Point(Parts::Find(scene, "NewCatButton")),
                      Parts::Talk(), Parts::Talk()};
}

}  // namespace content::scenes
