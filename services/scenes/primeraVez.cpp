/*
 * Runs the start sequence once per launch: language first, then one of three paths by what is
 * known of the player's age. A stored age, or one answered during this launch, leads to analytics
 * and the delayed content panel; otherwise the age gate shows and the sequence waits for
 * openPanelLoadingScene. The static flag behind Ran makes later visits to the scene skip it all.
 */
#include "services/scenes/primeraVez.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/localisation/IdiomaController.h"

using Quorlin::VarnoxFramework::CCPA;

bool& primeraVez::Ran() {
    static bool ran = false;
    static bool reset = engine::RegisterStaticReset([] { Ran() = false; });
    (void)reset;
    return ran;
}

bool primeraVez::ranThisLaunch() {
    return Ran();
}

void primeraVez::Start() {
    if (Ran()) return;
    // Set before the work, so the start counts as run even while the age gate is still waiting for
    // an answer.
    Ran() = true;
    SetLanguage();
    if (ManejadorDatos::Instance().GetAgeSet()) {
        StartAnalytics();
        ShowLoadingSceneLater();
    } else if (Quorlin::VarnoxFramework::SplashScreenController::AgeAnsweredThisLaunch()) {
        // Takes the same route as the gate's confirm control, including its check that an age is
        // really stored.
        openPanelLoadingScene();
    } else {
        if (panelAgeGate) panelAgeGate->SetActive(true);
        if (panelLoadingScene) panelLoadingScene->SetActive(false);
    }
}

void primeraVez::SetLanguage() {
    bool spanish = engine::Platform::SystemLanguage() == engine::SystemLanguage::Spanish;
    IdiomaController* controller = IdiomaController::instance();
    // A missing controller costs only the language change; Start goes on with the age check.
    if (!controller) {
        engine::Log::Warning("there is not instance of idioma controller");
        return;
    }
    controller->CambiarIdioma(spanish ? IdiomaController::ESPAÑOL : IdiomaController::INGLES);
}

void primeraVez::openPanelLoadingScene() {
    // Confirming without an age changes nothing, so the gate stays up and can be confirmed again.
    if (CCPA::PlayerAge() == CCPA::kAgeNotAsked) return;
    if (panelAgeGate) panelAgeGate->SetActive(false);
    StartAnalytics();
    ShowLoadingSceneLater();
}

void primeraVez::StartAnalytics() {
    // Both callers get here only after an age check, so the minor test has an answer to work on.
    if (!CCPA::isMinor()) Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
}

void primeraVez::ShowLoadingSceneLater() {
    Invoke("ShowLoadingScene", kShowDelaySeconds, [this] {
        if (panelLoadingScene) panelLoadingScene->SetActive(true);
    });
}
