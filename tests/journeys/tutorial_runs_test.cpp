// The first-visit tutorials played in the real scenes: the dress-up scene's
// three parts over three visits, the bubble and merge runs once each, with
// the hole and hand over the control each step names, locked tools that only
// warn, the mascot typing its lines, and every run remembered.

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/currency/Wallet.h"
#include "tests/journeys/dressup_fixture.h"
#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialManager.h"

namespace tofflins::test {
namespace {

using Kind = TUTORIAL::TutorialStepType;
using TUTORIAL::TutorialManager;

class TutorialRunsJourney : public DressUpFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::Settings::Override("tutorial.enabled", "true");
        content::RegisterContent();
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::SplashScreenController::kMySessions,
                                    3);
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::CCPA::kHasShownGDPR, 1);
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::CCPA::kPlayerAge, 30);
        ManejadorDatos::Instance().SetAge();
        // Analytics lives across the visits, as the app root keeps it.
        engine::GameObject* analytics = engine::GameObject::Create("Analytics");
        analytics->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        engine::Object::DontDestroyOnLoad(analytics);
        Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
        StepFrames(1);
    }

    // A visit of a scene; the tutorial decides on its first frame.
    TutorialManager* Visit(int buildIndex) {
        engine::AnalyticsService::ClearCaptured();
        LoadScene(buildIndex);
        StepSeconds(3);
        return TutorialManager::InstanceOrNull();
    }

    static std::vector<std::string> StepEvents() {
        std::vector<std::string> names;
        for (const auto& event : engine::AnalyticsService::Captured()) {
            if (event.name.rfind("Tutorial_Step_", 0) == 0) names.push_back(event.name);
        }
        return names;
    }
    static std::vector<std::string> Numbered(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back("Tutorial_Step_" + std::to_string(i));
        return names;
    }

    // The hole sits over the target (both seen on the screen) and the hand shows beside it.
    void ExpectPointerOn(engine::GameObject* target, bool hand) {
        auto* cursor = TUTORIAL::TutorialCursor::Instance();
        ASSERT_NE(cursor, nullptr);
        engine::Vector2 hole = ScreenCenterOf(cursor->cursor->gameObject());
        engine::Vector2 want = ScreenCenterOf(target);
        EXPECT_NEAR(hole.x, want.x, 1.0) << target->name;
        EXPECT_NEAR(hole.y, want.y, 1.0) << target->name;
        EXPECT_EQ(cursor->mano->gameObject()->activeInHierarchy(), hand) << target->name;
    }

    // Plays the current step as a player following the tutorial would.
    void PlayStep(TutorialManager* manager) {
        TUTORIAL::TutorialStepWrapper& record =
            manager->steps[static_cast<size_t>(manager->currentStep)];
        engine::GameObject* target = record.selectedButton.get();
        switch (record.typeStep) {
            case Kind::TutorialStep_TalkingPet:
                StepSeconds(0.6);
                TapObject(app(), engine::GameObject::Find("TalkingPetPanel"));
                break;
            case Kind::TutorialStep_Action:
                if (target && target->GetComponent<engine::ui::Button>()) {
                    TapObject(app(), target);
                } else {
                    StepSeconds(1.5);  // the hearts are shown, then the step completes
                }
                break;
            default: {
                StepSeconds(1.2);  // the hole settles
                ExpectPointerOn(target, !record.hideHand);
                if (!record.triggeredText.empty()) {
                    engine::GameObject* item = FirstActiveUnder(target, record.triggeredText);
                    ASSERT_NE(item, nullptr)
                        << "no " << record.triggeredText << " under " << target->name;
                    TapObject(app(), item);
                } else {
                    if (target->name == "btnConfirmar") Type("InputNombre", "Lulu");
                    TapObject(app(), target);
                }
                break;
            }
        }
        StepSeconds(0.3);
    }

    void PlayRun(TutorialManager* manager, size_t expectedSteps) {
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->steps.size(), expectedSteps);
        for (size_t guard = 0; guard < expectedSteps + 3 && manager->tutorialOn; ++guard) {
            int before = manager->currentStep;
            PlayStep(manager);
            if (manager->tutorialOn) {
                engine::GameObject* pet = engine::GameObject::Find("TalkingPetPanel");
                ASSERT_EQ(manager->currentStep, before + 1)
                    << "step " << before << " did not end; mascot " << (pet ? "shown" : "hidden");
            }
        }
        EXPECT_FALSE(manager->tutorialOn);
    }

    static engine::GameObject* FirstActiveUnder(engine::GameObject* root, const std::string& part) {
        for (engine::Transform* child : root->transform()->children()) {
            engine::GameObject* object = child->gameObject();
            if (!object->activeInHierarchy()) continue;
            if (object->name.find(part) != std::string::npos &&
                object->GetComponent<engine::ui::Button>())
                return object;
            if (engine::GameObject* deeper = FirstActiveUnder(object, part)) return deeper;
        }
        return nullptr;
    }
};

TEST_F(TutorialRunsJourney, FirstVisitPointsTheWayWarnsOnLockedToolsAndTheMascotTypes) {
    TutorialManager* manager = Visit(content::scenes::kDressUpScene);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->steps.size(), 3u);
    // The mascot types its first line, a character at a time.
    engine::ui::Text* line =
        Find("TalkingPetPanel/DialogueBox/DialogueText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(line->text, "Hi there! I'm your Tofflin friend. Let's make a character together!");
    EXPECT_EQ(line->VisibleText(), line->text);  // revealed within the three seconds
    PlayStep(manager);
    EXPECT_EQ(TextOf("TutorialTextBox/Text"), "Tap here to start dressing up.");
    PlayStep(manager);
    ASSERT_EQ(manager->currentStep, 2);
    StepFrames(6);  // one locked tool a frame
    Tap("btnRandom");
    EXPECT_EQ(TextOf("PanelWarning/PanelwarningText/WarningText"),
              "Finish the previous step first!");
    PlayStep(manager);
    EXPECT_FALSE(manager->tutorialOn);
    EXPECT_EQ(StepEvents(), Numbered(0, 2));
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial(TutorialScene::Tutorial_Dressup));
}

TEST_F(TutorialRunsJourney, ThreeVisitsRunThreePartsThenTheTutorialIsOver) {
    PlayRun(Visit(content::scenes::kDressUpScene), 3);
    EXPECT_EQ(StepEvents(), Numbered(0, 2));

    TutorialManager* second = Visit(content::scenes::kDressUpScene);
    double hearts = Wallet::Balance(CoinType::StandardCurrency);
    PlayRun(second, 14);
    EXPECT_EQ(StepEvents(), Numbered(11, 24));
    EXPECT_EQ(Wallet::Balance(CoinType::StandardCurrency), hearts + 300);
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerPersonajes(), std::vector<std::string>{"Lulu"});

    PlayRun(Visit(content::scenes::kDressUpScene), 9);
    EXPECT_EQ(StepEvents(), Numbered(25, 33));
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial());
    EXPECT_TRUE(Find("TutorialEnd/TutorialEndPanel"));

    Visit(content::scenes::kDressUpScene);
    StepFrames(2);
    EXPECT_EQ(TutorialManager::InstanceOrNull(), nullptr);
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(TutorialRunsJourney, BubbleAndMergeRunsPlayOnce) {
    for (int scene : {content::scenes::kGameplayLoopScene, content::scenes::kMergeGameScene}) {
        SCOPED_TRACE(scene);
        PlayRun(Visit(scene), 4);
        EXPECT_EQ(StepEvents().size(), 4u);
        Visit(scene);
        StepFrames(2);
        EXPECT_EQ(TutorialManager::InstanceOrNull(), nullptr);
    }
}

}  // namespace
}  // namespace tofflins::test
