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

// Every step that points or lets the mascot speak sits on a text position the
// text box's table gives a line; the positions without one are silent steps
// that wait for what the player or the game does next.
void AddDressUpTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_Dressup, kDressUpTextIndex, /*finalPanel=*/true);
    GameObject* run = manager->gameObject();
    GameObject* newCharacter = Parts::Find(scene, "btnNuevoPersonaje");
    GameObject* editor = Parts::Find(scene, "PanelPartesEditor");
    GameObject* firstCategory = Parts::Find(scene, "PanelPartesEditor/Categorias/Btncamiseta");
    GameObject* options = Parts::Find(scene, "ScrollRectOpciones");
    GameObject* shopButton = Parts::Find(scene, "ShopButton");
    GameObject* shop = Parts::Find(scene, "PanelStore");
    GameObject* shopItems = Parts::Find(scene, "ClothingListScroll");
    GameObject* bought = Parts::Find(scene, "PanelRewardStore");
    GameObject* save = Parts::Find(scene, "btnGuardar");
    GameObject* name = Parts::Find(scene, "InputNombre");
    GameObject* confirm = Parts::Find(scene, "btnConfirmar");
    GameObject* room = Parts::Find(scene, "PanelPartesMulti");
    GameObject* roomCharacters = Parts::Find(scene, "ScrollPersonajesEditarRoom");

    // The hearts of the second part: the manager fires this trigger once it has paid them.
    GameObject* heartsHolder = scene.CreateObject("TutorialHearts", run);
    auto* hearts = heartsHolder->AddComponent<TUTORIAL::TutorialActionTrigger>();

    // Where the tutorial shows the hearts it gives, until the step that waits on them ends.
    GameObject* coins = content::prefabs::UiParts::Box(scene, "TutorialCoins",
                                                       manager->transform()->parent()->gameObject(),
                                                       {-330, 760}, {300, 110});
    content::prefabs::UiParts::Picture(coins, content::prefabs::UiParts::kPink);
    content::prefabs::UiParts::Label(content::prefabs::UiParts::Fill(scene, "Amount", coins), "",
                                     56, content::prefabs::UiParts::kLight);
    coins->SetActive(false);
    hearts->OnTriggeringProgression.Add(hearts->Lifetime(),
                                        [badge = engine::Ref<GameObject>(coins)] {
                                            if (badge) badge->SetActive(false);
                                        });

    TUTORIAL::TutorialSceneConfiguration& config = manager->sceneConfig;
    config.panelPersonajes = Parts::Find(scene, "PanelStart");
    config.tutorialActionTrigger = hearts;
    config.panelModenas = coins;
    config.btnGuardar = ButtonOf(save);
    config.btnMerge = ButtonOf(Parts::Find(scene, "MergeGameButton"));

    manager->steps = {
        // First visit (texts 0-2): meet the mascot and open the editor.
        Parts::Talk(),
        Parts::Point(newCharacter),
        Parts::WaitUntil(run, Parts::Shown(editor)),
        // Second visit (texts 11-24): dress up, get hearts, buy in the shop, save.
        Parts::WaitUntil(run, Parts::Shown(editor)),
        Parts::Point(firstCategory),
        Parts::WaitUntil(run, Parts::Shown(options)),
        Parts::Area(options, "camiseta_"),
        Parts::WaitUntil(run, Parts::Shown(editor)),
        Parts::WaitFor(heartsHolder, {shopButton}),
        Parts::Point(shopButton),
        Parts::WaitUntil(run, Parts::Shown(shop)),
        Parts::Area(shopItems, "_"),
        Parts::WaitUntil(run, Parts::Shown(bought)),
        Parts::WaitUntil(run, [closed = Parts::Hidden(shop),
                               reward = Parts::Hidden(bought)] { return closed() && reward(); }),
        Parts::Talk(),
        Parts::WaitUntil(run, Parts::Shown(name)),
        Parts::PointThrough(confirm),
        // Third visit (texts 25-33): the room and its characters, then the rest of the game.
        Parts::Talk(),
        Parts::Point(Parts::Find(scene, "btnIrRoom")),
        Parts::Point(Parts::Find(scene, "PanelPartesMulti/Categorias/btnPersonaje")),
        Parts::Area(roomCharacters, "otro"),
        Parts::Talk(),
        Parts::WaitUntil(run, Parts::Shown(room)),
        Parts::Talk(),
        Parts::Talk(),
        Parts::Talk(),
    };
}

void AddBubbleTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_Gameplay, kBubbleTextIndex);
    // The game stays held until the fourth step, which ends as the player's
    // tap starts it.
    GameObject* spawner = Parts::Find(scene, "Spawner");
    manager->steps = {Parts::Talk(), Parts::Talk(), Parts::Talk(),
                      Parts::WaitUntil(manager->gameObject(), Parts::Shown(spawner))};
}

void AddMergeTutorial(engine::Scene& scene) {
    TUTORIAL::TutorialManager* manager =
        Layer(scene, TutorialScene::Tutorial_MergeGame, kMergeTextIndex);
    GameObject* board = Parts::Find(scene, "NewCatButton");
    manager->steps = {Parts::Talk(), Parts::WaitUntil(manager->gameObject(), Parts::Shown(board)),
                      Parts::Talk(), Parts::Talk()};
}

}  // namespace content::scenes
