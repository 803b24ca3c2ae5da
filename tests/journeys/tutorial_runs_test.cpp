// The first-visit tutorials played in the real scenes: the dress-up scene's
// three parts over three visits, the bubble and merge runs once each, with
// the hole and hand over the control each step names, locked tools that only
// warn, the mascot typing its lines, and every run remembered.

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/currency/Wallet.h"
#include "services/localisation/IDIOMA.h"
#include "tests/journeys/dressup_fixture.h"
#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialManager.h"
#include "tutorial/tutorial/TutorialText.h"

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

    // The line of the tutorial's texts at a text position.
    static std::string Line(int textIndex) { return IDIOMA().DATOS_DE_TUTORIAL(textIndex); }
    static bool Silent(Kind kind) { return kind == Kind::TutorialStep_Action; }

    // What the player does at a silent step, by its position in the run.
    using SilentMoves = std::map<int, std::function<void()>>;

    struct ScreenRect {
        float left, bottom, right, top;
        bool Overlaps(const ScreenRect& o) const {
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
    };
    static ScreenRect RectOf(engine::GameObject* object) {
        engine::Vector2 centre = ScreenCenterOf(object);
        engine::Vector2 half = engine::ui::RectTransform::Of(object)->size() / 2;
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }

    // The mascot and its speech bubble keep clear of the start screen's
    // buttons, of the character being dressed and of the screen's edges.
    void ExpectMascotClearOfTheScene() {
        ScreenRect bubble = RectOf(Find("TalkingPetPanel/DialogueBox"));
        ScreenRect mascot = RectOf(Find("TalkingPetPanel/Mascot"));
        for (const ScreenRect& r : {bubble, mascot}) {
            EXPECT_GT(r.left, 0);
            EXPECT_LT(r.right, static_cast<float>(engine::Screen::width()));
        }
        EXPECT_GT(static_cast<float>(engine::Screen::width()) - bubble.right, 15.0f);
        for (const char* button : {"BubbleGameButton", "MergeGameButton", "btnIrRoom"}) {
            if (engine::GameObject* shown = Find(button)) {
                EXPECT_FALSE(bubble.Overlaps(RectOf(shown))) << "the bubble covers " << button;
                EXPECT_FALSE(mascot.Overlaps(RectOf(shown))) << "the mascot covers " << button;
            }
        }
        // Below the editor's category bar, the character stands clear above it.
        if (engine::GameObject* bar = Find("PanelPartesEditor/Categorias"))
            EXPECT_LT(bubble.top, RectOf(bar).bottom) << "the bubble covers the character";
    }

    // The caption's middle lies outside what the step points at.
    static void ExpectClearOf(engine::GameObject* box, engine::GameObject* target) {
        ASSERT_NE(box, nullptr);
        engine::Vector2 middle = ScreenCenterOf(box);
        engine::Vector2 centre = ScreenCenterOf(target);
        engine::Vector2 half = engine::ui::RectTransform::Of(target)->size() / 2;
        bool inside =
            std::abs(middle.x - centre.x) < half.x && std::abs(middle.y - centre.y) < half.y;
        EXPECT_FALSE(inside) << "the caption covers " << target->name;
    }

    // Plays the current step as a player following the tutorial would, and
    // checks what the step says: the mascot its line, a pointing step its caption.
    void PlayStep(TutorialManager* manager, const SilentMoves& moves) {
        int position = manager->currentStep;
        TUTORIAL::TutorialStepWrapper& record = manager->steps[static_cast<size_t>(position)];
        engine::GameObject* target = record.selectedButton.get();
        std::string line = Line(manager->sceneConfig.StartTextIndex + position);
        switch (record.typeStep) {
            case Kind::TutorialStep_TalkingPet:
                StepSeconds(0.6);
                EXPECT_EQ(TextOf("TalkingPetPanel/DialogueBox/DialogueText"), line)
                    << "mascot at " << position;
                ExpectMascotClearOfTheScene();
                TapObject(app(), engine::GameObject::Find("TalkingPetPanel"));
                break;
            case Kind::TutorialStep_Action: {
                StepSeconds(1.5);  // a step that waits on the game ends by itself
                auto move = moves.find(position);
                if (manager->currentStep == position && move != moves.end()) move->second();
                break;
            }
            default: {
                StepSeconds(1.2);  // the hole settles
                ExpectPointerOn(target, !record.hideHand);
                EXPECT_EQ(TextOf("TutorialTextBox/Text"), line) << "caption at " << position;
                ExpectClearOf(Find("TutorialTextBox"), target);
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

    void PlayRun(TutorialManager* manager, size_t expectedSteps, const SilentMoves& moves = {}) {
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->steps.size(), expectedSteps);
        ExpectStepsOnTheirTexts(manager);
        for (size_t guard = 0; guard < expectedSteps + 3 && manager->tutorialOn; ++guard) {
            int before = manager->currentStep;
            PlayStep(manager, moves);
            if (manager->tutorialOn) {
                engine::GameObject* pet = engine::GameObject::Find("TalkingPetPanel");
                ASSERT_GT(manager->currentStep, before)
                    << "step " << before << " did not end; mascot " << (pet ? "shown" : "hidden");
                // Only a silent step whose wait was already over passes unplayed.
                for (int skipped = before + 1; skipped < manager->currentStep; ++skipped)
                    EXPECT_TRUE(Silent(manager->steps[static_cast<size_t>(skipped)].typeStep))
                        << "step " << skipped << " ended unplayed";
            }
        }
        EXPECT_FALSE(manager->tutorialOn);
    }

    // Every step that speaks or points sits on a text position the table gives
    // a line; the silent ones on the positions without.
    static void ExpectStepsOnTheirTexts(TutorialManager* manager) {
        auto* texts = TUTORIAL::TutorialText::Instance();
        ASSERT_NE(texts, nullptr);
        for (size_t i = 0; i < manager->steps.size(); ++i) {
            int at = manager->sceneConfig.StartTextIndex + static_cast<int>(i);
            EXPECT_EQ(texts->HasText(at), !Silent(manager->steps[i].typeStep))
                << "step " << i << " of the run at text " << at;
        }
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

TEST_F(TutorialRunsJourney, FirstVisitPointsTheWayAndEndsAsTheEditorOpens) {
    TutorialManager* manager = Visit(content::scenes::kDressUpScene);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->steps.size(), 3u);
    // The mascot types its first line, a character at a time.
    engine::ui::Text* line =
        Find("TalkingPetPanel/DialogueBox/DialogueText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(line->text, "Hi there! I'm your Tofflin friend. Let's make a character together!");
    EXPECT_EQ(line->VisibleText(), line->text);  // revealed within the three seconds
    PlayRun(manager, 3);
    EXPECT_EQ(StepEvents(), Numbered(0, 2));
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial(TutorialScene::Tutorial_Dressup));
    // The editor is the player's: nothing points, nothing is locked.
    EXPECT_FALSE(TUTORIAL::TutorialCursor::Instance()->cursor->gameObject()->activeInHierarchy());
    Tap("btnRandom");
    EXPECT_FALSE(Find("PanelWarning/PanelwarningText"));
}

TEST_F(TutorialRunsJourney, ThreeVisitsRunThreePartsThenTheTutorialIsOver) {
    PlayRun(Visit(content::scenes::kDressUpScene), 3);
    EXPECT_EQ(StepEvents(), Numbered(0, 2));

    TutorialManager* second = Visit(content::scenes::kDressUpScene);
    double hearts = Wallet::Balance(CoinType::StandardCurrency);
    PlayRun(second, 14,
            {{0, [&] { Tap("btnNuevoPersonaje"); }},
             {10,
              [&] {
                  // Each panel closes with its animation before it is gone.
                  for (const char* close : {"CloseRewardButton", "CloseStoreButton"}) {
                      Tap(close);
                      for (int frame = 0; frame < 120 && Find(close); ++frame) StepFrames(1);
                  }
              }},
             {12, [&] {
                  ExpectPointerOn(Find("btnGuardar"), true);
                  Tap("btnGuardar");
              }}});
    EXPECT_EQ(StepEvents(), Numbered(11, 24));
    EXPECT_FALSE(Find("TutorialCoins"));
    EXPECT_LT(Wallet::Balance(CoinType::StandardCurrency), hearts + 300);  // one item bought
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
    struct Case {
        int scene;
        SilentMoves moves;
    } cases[] = {
        // The game is let go at the fourth step; the player's tap starts it.
        {content::scenes::kGameplayLoopScene,
         {{3,
           [&] {
               TapAt(app(), {540, 900});
               StepSeconds(0.5);
           }}}},
        {content::scenes::kMergeGameScene, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        PlayRun(Visit(c.scene), 4, c.moves);
        EXPECT_EQ(StepEvents().size(), 4u);
        Visit(c.scene);
        StepFrames(2);
        EXPECT_EQ(TutorialManager::InstanceOrNull(), nullptr);
    }
}

}  // namespace
}  // namespace tofflins::test
