// The app start: the language reset to the phone's, the analytics service
// started once the age is known (never for a minor), the age gate until
// then, and all of it once per launch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/app/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/localisation/IdiomaController.h"
#include "services/scenes/primeraVez.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::CCPA;

constexpr int kScene = 1;

class AppStartTest : public tofflins::test::AppFixture {
protected:
    // Both panels start inactive, so a test that sees one of them knows the app start or a
    // confirmation turned it on. The components are added and wired inside the builder, so every
    // load of the scene gets a new set.
    void SetUp() override {
        AppFixture::SetUp();
        engine::SceneManager::Register(kScene, "DressUp", [](engine::Scene& scene) {
            scene.CreateObject("Analytics")
                ->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
                ->usesAnalyticsService = true;
            scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
            auto* start = scene.CreateObject("AppStart")->AddComponent<primeraVez>();
            start->panelAgeGate = scene.CreateObject("AgeGate");
            start->panelAgeGate->SetActive(false);
            start->panelLoadingScene = scene.CreateObject("Content");
            start->panelLoadingScene->SetActive(false);
        });
    }

    // The scene loaded and its first frame run, on a phone in `language`.
    void Start(const char* language = "English") {
        // Set before the load because the language is reset while the scene starts.
        engine::Settings::Override("platform.language", language);
        LoadScene(kScene);
        StepFrames(1);
    }
    void NewLaunch() { Restart(); }

    // Relies on Find() passing over inactive objects: both panels exist in the scene from the
    // beginning.
    static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
    // Counts the captured events with exactly this name, so a test can tell an event sent twice
    // from one sent once.
    static int Sent(const std::string& name) {
        auto events = engine::AnalyticsService::Captured();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
    static int LanguageIndex() { return ManejadorDatos::Instance().obtenerIdioma(); }
};

TEST_F(AppStartTest, EveryLaunchResetsTheLanguageToSpanishOrEnglishByThePhone) {
    struct Case {
        const char* phone;
        int index;
        const char* code;
    };
    // Portuguese is a language the controller knows, yet a Portuguese phone still gets index 0 and
    // "en"; only Spanish has its own result here.
    for (Case c : {Case{"Spanish", 1, "es"}, Case{"English", 0, "en"}, Case{"Japanese", 0, "en"},
                   Case{"Portuguese", 0, "en"}}) {
        NewLaunch();
        PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
        Start(c.phone);
        // Russian differs from each expected result, so the checks after the second launch pass
        // only if that launch reset the language.
        IdiomaController::instance()->CambiarIdioma(IdiomaController::RUSO);  // chosen in settings
        NewLaunch();
        Start(c.phone);
        EXPECT_EQ(LanguageIndex(), c.index) << c.phone;
        EXPECT_EQ(PlayerPrefs::GetString("Lexiwell.SelectedLanguage"), c.code) << c.phone;
    }
}

TEST_F(AppStartTest, WithTheAgeOnRecordAnalyticsStartsAndTheContentShowsAfterAFewTenths) {
    PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
    // With this call made, the start sends no AgeGate_Set. The gate test below leaves it out and
    // expects the event once.
    ManejadorDatos::Instance().SetAge();
    Start();
    StepFrames(1);  // the service answers
    EXPECT_EQ(Sent("AppStart"), 1);
    EXPECT_EQ(Sent("AgeGate_Set"), 0) << "only the first time the service starts";
    EXPECT_FALSE(Shown("AgeGate"));
    // The two waits bracket the delay: Content is still hidden after 0.25 s plus the frames
    // already run, and is visible 0.1 s later.
    StepSeconds(0.25);
    EXPECT_FALSE(Shown("Content"));
    StepSeconds(0.1);
    EXPECT_TRUE(Shown("Content"));
}

TEST_F(AppStartTest, WithoutAnAgeTheGateShowsAndConfirmingGoesOnOnlyOnceAnAgeIsStored) {
    Start();
    EXPECT_TRUE(Shown("AgeGate"));
    EXPECT_FALSE(Shown("Content"));

    auto* start = engine::Object::FindObjectOfType<primeraVez>();
    start->openPanelLoadingScene();  // no age typed yet
    // Longer than the content delay, so a confirmation wrongly accepted would have become visible
    // by now.
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("AgeGate"));
    EXPECT_EQ(Sent("AppStart"), 0);

    PlayerPrefs::SetInt(CCPA::kPlayerAge, 21);
    // The same call now goes through, because it checks the stored age each time it is made.
    start->openPanelLoadingScene();
    StepFrames(1);
    EXPECT_FALSE(Shown("AgeGate"));
    EXPECT_EQ(Sent("AppStart"), 1);
    EXPECT_EQ(Sent("AgeGate_Set"), 1);
    StepSeconds(0.35);
    EXPECT_TRUE(Shown("Content"));
}

// A stored age of 12 differs from no age at all: confirming does open the content, but AppStart is
// still not sent.
TEST_F(AppStartTest, AMinorSeesTheGateOnEveryLaunchAndNoAnalytics) {
    PlayerPrefs::SetInt(CCPA::kPlayerAge, 12);
    // The second round shows that confirming the gate in one launch does not spare the player the
    // gate in the next.
    for (int launch = 0; launch < 2; ++launch) {
        NewLaunch();
        Start();
        EXPECT_TRUE(Shown("AgeGate")) << "launch " << launch;
        engine::Object::FindObjectOfType<primeraVez>()->openPanelLoadingScene();
        StepSeconds(0.4);
        EXPECT_TRUE(Shown("Content"));
        EXPECT_FALSE(Shown("AgeGate"));
        EXPECT_EQ(Sent("AppStart"), 0);
    }
}

TEST_F(AppStartTest, ReturningToTheSceneInTheSameLaunchChangesNothing) {
    PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
    ManejadorDatos::Instance().SetAge();
    Start("Spanish");
    StepSeconds(0.5);
    // Neither the Spanish of this phone (1) nor the English fallback (0), so a second reset on
    // returning would show in the index.
    IdiomaController::instance()->CambiarIdioma(IdiomaController::PORTUGUES);

    LoadScene(kScene);  // back from another scene
    StepSeconds(0.5);
    EXPECT_EQ(LanguageIndex(), IdiomaController::PORTUGUES);
    // One event after two loads of the scene: the return did not start analytics again.
    EXPECT_EQ(Sent("AppStart"), 1);
    EXPECT_TRUE(primeraVez::ranThisLaunch());
}

}  // namespace
