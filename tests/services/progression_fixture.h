/*
 * Builds the scenes and prefabs that the progression tests share, and gives short ways to read
 * them. BuildLevel loads BuildLevelScene, which links the level, experience and reward presenters
 * and places a prize chest in the reward panel. Pressing that chest calls touchGift; when its
 * opening state ends, an animation event calls RecibirMonedas, which pays. RegisterRowPrefab and
 * the row readers form a pair: the readers go by child index, so the order in which the children
 * are created must not change alone. The level readers need a scene from BuildLevel.
 */
#pragma once
// A scene with the player's level as a game scene carries it: the level
// panel with its bar, the experience presenter, the level reward panel with
// its prize chest (whose opening animation pays), and the currency basics.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/currency/MonedaController.h"
#include "services/progression/EarnExperiencePresenter.h"
#include "services/progression/LevelPresenter.h"
#include "services/progression/LevelRewardPresenter.h"
#include "services/progression/TouchingGiftCoin.h"
#include "services/widgets/ProgressBarAchivements.h"
#include "tests/services/currency_fixture.h"

namespace tofflins::test {

class ProgressionTest : public CurrencyTest {
protected:
    // One path serves both the chest's coins and the experience icons, so both make the same
    // prefab.
    static constexpr const char* kIconPrefab = "Tests/FlyingIcon";
    // Used for the level prize chest; other prize kinds get a state named "OpeningChest". The
    // controller and the animation event must use the same name, or the event would not fire.
    static constexpr const char* kOpenState = "OpeningChestPremium";

    void SetUp() override {
        CurrencyTest::SetUp();
        // The factory runs whenever an icon is spawned. The MonedaController on it is also what
        // FlyingIcons counts.
        engine::Prefabs::Register(kIconPrefab, [](engine::Scene& scene) {
            engine::GameObject* icon = scene.CreateObject("Icon");
            icon->AddComponent<MonedaController>();
            return icon;
        });
    }

    // Closed, then opening when touched (its end pays), then open; reset closes it.
    static std::shared_ptr<engine::AnimatorController> ChestAnimation(const char* openTrigger,
                                                                      const char* openState) {
        auto controller = std::make_shared<engine::AnimatorController>("Chest");
        controller->AddState("Closed");
        // Opening lasts half a second, which sets the waits in the chest tests: nothing can be
        // paid sooner.
        controller->AddState(openState, 0.5f);
        controller->AddState("Open");
        // No transition below uses "isTouched"; it is declared as a trigger like the other two.
        for (const char* trigger : {openTrigger, "ResettingPremium", "isTouched"}) {
            controller->AddTrigger(trigger);
        }
        // Opening starts from Closed alone, so an open chest does not replay it, and does not fire
        // the paying event again, until a reset has closed it.
        controller->AddTransition("Closed", openState).When(openTrigger);
        // Exit time is a fraction of the state's length, so 1 means the full half second has
        // played.
        controller->AddTransition(openState, "Open").ExitTime(1);
        controller->AddAnyStateTransition("Closed").When("ResettingPremium");
        return controller;
    }

    static TouchingGiftCoin* AddChest(engine::Scene& scene, engine::GameObject* parent,
                                      TouchingGiftCoin::PrizeType kind, const char* target) {
        engine::GameObject* object = scene.CreateObject("Chest", parent);
        auto* chest = object->AddComponent<TouchingGiftCoin>();
        chest->prizeType = kind;
        // The whole prize travels as three coins, so a complete payment plays the coin sound three
        // times.
        chest->numberOfCoins = 3;
        chest->coinPrefab = kIconPrefab;
        // The coins' target is created outside the parent, so hiding the panel does not deactivate
        // it.
        chest->positionMoneda = scene.CreateObject(target);
        // The prize kind picks both the trigger and the state name. They are chosen together
        // because the controller links one to the other.
        bool level = kind == TouchingGiftCoin::PrizeType::LevelPrize;
        const char* state = level ? kOpenState : "OpeningChest";
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(ChestAnimation(level ? "isChestPremium" : "isChest", state));
        // Fires at the end of the opening state and is the step that pays. The captured pointer is
        // to a component on the animator's own object.
        animator->AddEvent(
            state, 1, [chest] { chest->RecibirMonedas(); }, "RecibirMonedas");
        object->AddComponent<engine::ui::Button>()->onClick.AddPersistentListener(
            [chest] { chest->touchGift(); });
        return chest;
    }

    static void BuildLevelScene(engine::Scene& scene) {
        BuildBasics(scene);
        engine::GameObject* root = scene.CreateObject("Level");
        auto* level = root->AddComponent<LevelPresenter>();
        level->_LevelPanel = root;
        level->_levelText = scene.CreateObject("LevelText", root)->AddComponent<engine::ui::Text>();
        auto* bar = scene.CreateObject("Bar", root)->AddComponent<engine::ui::Image>();
        // The fill amount shapes an image of the Filled type, which is how the bar shows progress.
        bar->type = engine::ui::Image::Type::Filled;
        level->_experienceBarImage = bar;

        auto* earned = scene.CreateObject("Earned", root)->AddComponent<EarnExperiencePresenter>();
        earned->_EarnedExperienceText =
            scene.CreateObject("EarnedText", root)->AddComponent<engine::ui::Text>();
        earned->_experiencePanel = root;
        earned->experienceIconPrefab = kIconPrefab;
        // The amount text stays up for this one second; the bar tests time their waits by it.
        earned->_secondsAnim = 1;
        level->_earnedExperiencePresenter = earned;

        engine::GameObject* rewardRoot = scene.CreateObject("LevelReward");
        auto* reward = rewardRoot->AddComponent<LevelRewardPresenter>();
        engine::GameObject* panel = scene.CreateObject("Panel", rewardRoot);
        reward->_levelRewardPanel = panel;
        reward->_levelRewardAmountText =
            scene.CreateObject("Amount", panel)->AddComponent<engine::ui::Text>();
        reward->_closeLRPanelButton =
            scene.CreateObject("Close", panel)->AddComponent<engine::ui::Button>();
        reward->touchingGiftCoinLevelUp =
            AddChest(scene, panel, TouchingGiftCoin::PrizeType::LevelPrize, "StarsTarget");
        // Hidden once its contents are in place, so that RewardPanelOpen is false until a level-up
        // opens the panel.
        panel->SetActive(false);
        level->_levelRewardPresenter = reward;
    }

    // The presenters read the stored level as the scene starts, so a test that needs a certain
    // level must save it before this call. The extra frame lets them finish starting.
    void BuildLevel() {
        LoadBuiltScene(BuildLevelScene);
        StepFrames(1);
    }

    // An achievement or daily-task row laid out as the panels read it: 0 title,
    // 1 description, 3 claim button (child 0 its currency icon, then its
    // reward text), and a progress bar.
    static void RegisterRowPrefab(const std::string& path, const std::string& tag) {
        // The tag is captured by value because the factory runs long after this function has
        // returned.
        engine::Prefabs::Register(path, [tag](engine::Scene& scene) {
            engine::GameObject* row = scene.CreateObject("Row");
            row->tag = tag;
            scene.CreateObject("Title", row)->AddComponent<engine::ui::Text>();
            scene.CreateObject("Description", row)->AddComponent<engine::ui::Text>();
            // Nothing here reads this image, but it holds index 2 and so keeps the claim button at
            // index 3.
            scene.CreateObject("Icon", row)->AddComponent<engine::ui::Image>();
            engine::GameObject* claim = scene.CreateObject("Claim", row);
            claim->AddComponent<engine::ui::Image>();
            claim->AddComponent<engine::ui::Button>();
            // Must be created before the reward text: ClaimReward takes child 1 of the button, and
            // the currency icon is child 0.
            scene.CreateObject("Currency", claim)->AddComponent<engine::ui::Image>();
            scene.CreateObject("Reward", claim)->AddComponent<engine::ui::Text>();
            engine::GameObject* barObject = scene.CreateObject("Bar", row);
            // BarText finds the bar by its type, so its place among the row's children does not
            // matter to that reader.
            auto* bar = barObject->AddComponent<ProgressBarAchivements>();
            bar->_mascara =
                scene.CreateObject("Fill", barObject)->AddComponent<engine::ui::Image>();
            bar->progresoText =
                scene.CreateObject("Count", barObject)->AddComponent<engine::ui::Text>();
            return row;
        });
    }

    static engine::Transform* Child(engine::GameObject* object, int index) {
        return object->transform()->GetChild(index);
    }
    // Works for children that carry a Text themselves, such as the title at 0 and the description
    // at 1.
    static std::string RowText(engine::GameObject* row, int child) {
        return Child(row, child)->gameObject()->GetComponent<engine::ui::Text>()->text;
    }
    static engine::ui::Button* ClaimButton(engine::GameObject* row) {
        return Child(row, 3)->gameObject()->GetComponent<engine::ui::Button>();
    }
    static std::string ClaimReward(engine::GameObject* row) {
        return Child(row, 3)->GetChild(1)->gameObject()->GetComponent<engine::ui::Text>()->text;
    }
    // Gives the colour set on the image, which the panel changes when a task cannot be claimed.
    static engine::Color ClaimTint(engine::GameObject* row) {
        return Child(row, 3)->gameObject()->GetComponent<engine::ui::Image>()->color;
    }
    static std::string BarText(engine::GameObject* row) {
        return row->GetComponentInChildren<ProgressBarAchivements>()->progresoText->text;
    }

    // Null when no level scene is loaded. The readers below use it without a check, so they may be
    // called after BuildLevel but not before.
    static LevelPresenter* Presenter() { return LevelPresenter::InstanceOrNull(); }
    static LevelRewardPresenter* Reward() { return Presenter()->_levelRewardPresenter.get(); }
    static TouchingGiftCoin* LevelChest() { return Reward()->touchingGiftCoinLevelUp.get(); }
    static bool RewardPanelOpen() { return Reward()->_levelRewardPanel->activeSelf(); }
    static bool CloseShown() { return Reward()->_closeLRPanelButton->gameObject()->activeSelf(); }
    static float Fill() { return Presenter()->_experienceBarImage->fillAmount(); }
    static std::string LevelText() { return Presenter()->_levelText->text; }
    // Counts every MonedaController in the scene, whether it came from the experience presenter or
    // a chest.
    static int FlyingIcons() {
        return static_cast<int>(engine::Object::FindObjectsOfType<MonedaController>().size());
    }
};

}  // namespace tofflins::test
