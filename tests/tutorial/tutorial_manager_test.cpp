// Tutorial runs across scene visits: which run a visit picks from the stored
// flags, the slice of steps it runs, its analytics events, its own effects,
// and what is remembered when it ends.
#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/currency/CurrencyManager.h"
#include "tests/tutorial/tutorial_fixture.h"
#include "tutorial/tutorial/LastStep.h"

using Kind = TUTORIAL::TutorialStepType;

namespace {

// Stands in for the bubble game's "another panel covers the game" flag.
class PanelsFlag : public engine::Component, public OtrosPanelesActivosHolder {
    ENGINE_COMPONENT("Tests.PanelsFlag")
public:
    bool value = false;
    void SetOtrosPanelesActivos(bool v) override { value = v; }
    // The run reaches this flag through the holder interface, so it has to be registered before a
    // visit starts.
    void Awake() override { Register(this, *this); }
};

// Adds what a whole run touches beyond the steps: the coin grant, the coins panel and the closing
// panel. Visits share the stored flags, which is how one visit decides what the next one runs.
class TutorialManagerTest : public tofflins::test::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        auto* currency = engine::GameObject::Create("Currency")->AddComponent<CurrencyManager>();
        // Amounts are summed whatever the coin type, so granted is the total over the whole test.
        currency->addingCoins.Add([this](int amount, CoinType) { granted += amount; });
        trigger = ImageBox("CoinsTrigger", {10, 10}, {10, 10})
                      ->AddComponent<TUTORIAL::TutorialActionTrigger>();
        coinsPanel = Box("Coins", {540, 960}, {300, 100});
        Box("CoinsLabel", {150, 50}, {300, 100}, coinsPanel)->AddComponent<engine::ui::Text>();
        coinsPanel->SetActive(false);
        finalPanel = Box("Final", {540, 960}, {800, 800});
        last = finalPanel->AddComponent<TUTORIAL::LastStep>();
        last->Panel = Box("FinalInner", {400, 400}, {800, 800}, finalPanel);
        last->ParentPanel = finalPanel;
        // The order counts: entry 0 is the title, which the dress-up test reads back as "Well
        // done!".
        last->PanelText = {Box("Title", {400, 700}, {800, 100}, last->Panel.get())
                               ->AddComponent<engine::ui::Text>(),
                           Box("Body", {400, 400}, {800, 300}, last->Panel.get())
                               ->AddComponent<engine::ui::Text>()};
        // Only the inner panel is switched off, because LastStep sits on the outer one and has to
        // stay active.
        last->Panel->SetActive(false);
    }

    // The dress-up scene's list: three parts back to back (3, 14 and 2 records),
    // mascot steps but for the one that waits on the hearts.
    std::vector<TUTORIAL::TutorialStepWrapper> DressUpRecords() {
        std::vector<TUTORIAL::TutorialStepWrapper> records(19,
                                                           Record(Kind::TutorialStep_TalkingPet));
        // The second part begins at index 3, so index 8 is its sixth step.
        records[3 + 5] = Record(Kind::TutorialStep_Action, trigger->gameObject());
        return records;
    }

    // A visit of the scene: a new manager, started on the next frame.
    engine::Ref<TUTORIAL::TutorialManager> Visit(std::vector<TUTORIAL::TutorialStepWrapper> records,
                                                 TutorialScene run, int offset = 4) {
        // manager_ is a Ref and reads as empty if the last manager removed itself, so nothing is
        // destroyed twice. The frame below lets the old manager go before a new one is added.
        if (manager_) engine::Object::Destroy(manager_->gameObject());
        StepFrames(1);
        engine::AnalyticsService::ClearCaptured();
        manager_ = AddManager(std::move(records), run, offset);
        // These fields are filled before the frame on which the manager starts, like the ones
        // AddManager sets.
        manager_->sceneConfig.tutorialActionTrigger = trigger;
        manager_->sceneConfig.panelModenas = coinsPanel;
        manager_->lastStep = last;
        // Held by a reference: a visit with nothing pending removes its manager at once.
        engine::Ref<TUTORIAL::TutorialManager> visit = manager_;
        StepFrames(1);
        return visit;
    }

    // Completes mascot steps by a release after their half second, and waits
    // out the hearts of the action step.
    void PlayToEnd(TUTORIAL::TutorialManager* manager) {
        engine::ui::PointerEventData release;
        // The limit of 40 turns makes a run that never ends fail in the checks that follow, where
        // an open loop would hang the test.
        for (int guard = 0; guard < 40 && manager->tutorialOn; ++guard) {
            // A release counts only after a step's first half second, so each turn waits 0.6 s
            // before sending one.
            StepSeconds(0.6);
            if (manager->steps[static_cast<size_t>(manager->currentStep)].typeStep ==
                Kind::TutorialStep_TalkingPet) {
                manager->OnPointerUp(release);
            } else {
                StepSeconds(1.0);
            }
        }
    }

    // Both ends are included: StepEvents(4, 6) gives three names, one for each step of the first
    // part.
    static std::vector<std::string> StepEvents(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back("Tutorial_Step_" + std::to_string(i));
        return names;
    }

    engine::Ref<TUTORIAL::TutorialManager> manager_;
    TUTORIAL::TutorialActionTrigger* trigger = nullptr;
    engine::GameObject* coinsPanel = nullptr;
    engine::GameObject* finalPanel = nullptr;
    TUTORIAL::LastStep* last = nullptr;
    int granted = 0;
};

TEST_F(TutorialManagerTest, DressUpRunsItsThreePartsOnThreeVisitsThenNoMore) {
    auto first = Visit(DressUpRecords(), TutorialScene::Tutorial_Dressup);
    EXPECT_EQ(first->steps.size(), 3u);
    PlayToEnd(first.get());
    // The first part counts from the offset of 4 that Visit passes by default, so its three steps
    // report 4, 5 and 6.
    EXPECT_EQ(Events(), StepEvents(4, 6));
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial(TutorialScene::Tutorial_Dressup));
    // Finishing a part clears that part's flag alone; the global one stays on until the third part
    // is done.
    EXPECT_TRUE(ManejadorDatos::Instance().mostrarTutorial());

    // The records and the requested scene are the same as before; the stored flags alone make the
    // manager take the second part and cut the list to its 14 steps.
    auto second = Visit(DressUpRecords(), TutorialScene::Tutorial_Dressup);
    EXPECT_EQ(second->sceneConfig.tutorialScene, TutorialScene::Tutorial_Dressup_SecondPart);
    EXPECT_EQ(second->steps.size(), 14u);
    PlayToEnd(second.get());
    // Numbering resumes at 11 and not at 7; 14 steps bring it to 24, and the third part goes
    // straight on with 25.
    EXPECT_EQ(Events(), StepEvents(11, 24));
    EXPECT_EQ(granted, 300);
    EXPECT_EQ(coinsPanel->GetComponentInChildren<engine::ui::Text>()->text, "+300");

    auto third = Visit(DressUpRecords(), TutorialScene::Tutorial_Dressup);
    EXPECT_EQ(third->sceneConfig.tutorialScene, TutorialScene::Tutorial_Dressup_ThirdPart);
    EXPECT_EQ(third->steps.size(), 2u);
    PlayToEnd(third.get());
    EXPECT_EQ(Events(), StepEvents(25, 26));
    EXPECT_TRUE(third->tutorialFinished);
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial());
    EXPECT_TRUE(last->Panel->activeSelf());
    EXPECT_EQ(last->PanelText[0]->text, "Well done!");
    last->FinalizarTutorial();
    // Closing the panel takes a moment, so it is checked only after 0.4 s.
    StepSeconds(0.4);
    EXPECT_FALSE(last->Panel->activeSelf());

    engine::Ref<TUTORIAL::TutorialManager> fourth =
        Visit(DressUpRecords(), TutorialScene::Tutorial_Dressup);
    StepFrames(1);
    EXPECT_FALSE(fourth) << "the manager of a visit with nothing pending removes itself";
    manager_.reset();
    EXPECT_TRUE(Events().empty());
}

TEST_F(TutorialManagerTest, BubbleRunHoldsTheGameUntilItsFourthStepAndRunsOnce) {
    auto* game = engine::GameObject::Create("Game")->AddComponent<PanelsFlag>();
    // This frame lets the flag wake and register before the visit looks for it.
    StepFrames(1);
    auto run =
        Visit(std::vector<TUTORIAL::TutorialStepWrapper>(5, Record(Kind::TutorialStep_TalkingPet)),
              TutorialScene::Tutorial_Gameplay, 3);
    EXPECT_TRUE(game->value);
    engine::ui::PointerEventData release;
    for (int position = 1; position <= 3; ++position) {
        StepSeconds(0.6);
        run->OnPointerUp(release);
        // The first two releases lead to the second and third steps and the game stays held; the
        // third release reaches the fourth step and lets it go.
        EXPECT_EQ(game->value, position < 3) << position;
    }
    PlayToEnd(run.get());
    // Five steps counted from the offset of 3 report 3 to 7.
    EXPECT_EQ(Events(), StepEvents(3, 7));
    engine::Ref<TUTORIAL::TutorialManager> again =
        Visit({Record(Kind::TutorialStep_TalkingPet)}, TutorialScene::Tutorial_Gameplay);
    StepFrames(1);
    EXPECT_FALSE(again);
    manager_.reset();
}

TEST_F(TutorialManagerTest, SwitchedOffSceneNeverRuns) {
    if (manager_) engine::Object::Destroy(manager_->gameObject());
    engine::Ref<TUTORIAL::TutorialManager> manager =
        AddManager({Record(Kind::TutorialStep_TalkingPet)}, TutorialScene::Tutorial_MergeGame);
    // Set before the manager's first frame, so it removes itself without running a step. The
    // scene's flag is left untouched, and the tutorial is still due on a later visit.
    manager->desactivarTutorialTesting = true;
    StepFrames(2);
    EXPECT_FALSE(manager);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(ManejadorDatos::Instance().mostrarTutorial(TutorialScene::Tutorial_MergeGame));
}

TEST_F(TutorialManagerTest, MissingFinalPanelIsLoggedAndTheRunStillEnds) {
    // The first two parts take 3 + 14 = 17 records, which leaves one for the third. Marking those
    // parts as seen makes this visit pick the third, the one that ends with the closing panel.
    std::vector<TUTORIAL::TutorialStepWrapper> records(18, Record(Kind::TutorialStep_TalkingPet));
    ManejadorDatos::Instance().noMostrarTutorial(TutorialScene::Tutorial_Dressup);
    ManejadorDatos::Instance().noMostrarTutorial(TutorialScene::Tutorial_Dressup_SecondPart);
    auto run = Visit(records, TutorialScene::Tutorial_Dressup);
    // Dropped after the run has started, so the panel is missing only when the end of the run asks
    // for it.
    run->lastStep.reset();
    PlayToEnd(run.get());
    EXPECT_FALSE(run->tutorialOn);
    EXPECT_TRUE(logs().ContainsSubstring("El error viene de aqui"));
    // The part is remembered as seen even though its panel could not be shown, so it does not come
    // back on the next visit.
    EXPECT_FALSE(
        ManejadorDatos::Instance().mostrarTutorial(TutorialScene::Tutorial_Dressup_ThirdPart));
}

}  // namespace
