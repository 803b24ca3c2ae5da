#pragma once
// Boot journeys: the real boot scene and game scenes, on a manual clock, with
// the phone's UTC offset and the stored launch state set before the app
// opens. The cross-promotion service is pointed at a closed local port, so
// a configuration comes only from what a test puts in the cache.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/crosspromo/CrossPromoManager.h"
#include "framework/privacy/CCPA.h"
#include "services/scenes/SceneGameManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {

using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::SplashScreenController;

class BootFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        content::RegisterContent();
        ClosedCrossPromoService();
    }

    static void ClosedCrossPromoService() {
        engine::Settings::Override("crossPromo.scheme", "http");
        engine::Settings::Override("crossPromo.host", "127.0.0.1:9");
    }

    // A player who has been through the consent panel and the age gate before.
    static void ReturningPlayer(int sessions, int age = 30) {
        engine::PlayerPrefs::SetInt(SplashScreenController::kMySessions, sessions);
        engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
        engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, age);
        if (age >= CCPA::kAdultAge) ManejadorDatos::Instance().SetAge();
    }

    void SetUtcOffset(int hours, int minutes = 0) {
        wall().SetLocalOffset(engine::TimeSpan(hours, minutes, 0));
    }

    // Opens the app: the boot scene, before its first frame.
    void Open() {
        LoadScene(content::scenes::kBootScene);
        bootStart_ = engine::Time::time;
    }
    // Game seconds since the boot scene opened.
    double SinceOpen() const { return engine::Time::time - bootStart_; }

    // Steps frames until `done` holds; false after `limit` seconds.
    bool StepUntil(const std::function<bool()>& done, double limit = 30) {
        double end = engine::Time::time + limit;
        while (!done()) {
            if (engine::Time::time > end) return false;
            StepFrames(1);
        }
        return true;
    }

    static SplashScreenController* Splash() {
        return engine::Object::FindObjectOfType<SplashScreenController>(true);
    }
    // The first game scene is in, the splash gone and the launch counted.
    static bool BootDone() { return !Splash() && SceneGameManager::InstanceOrNull(); }
    static bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    static float Bar() {
        SplashScreenController* splash = Splash();
        return splash ? splash->progressBar->fillAmount() : -1;
    }
    static int Sessions() {
        return engine::PlayerPrefs::GetInt(SplashScreenController::kMySessions, 1);
    }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene()->buildIndex(); }

    void Tap(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on the screen";
        TapObject(app(), object);
    }
    // Types an age on the boot's keypad and confirms it.
    void TypeAge(const std::string& digits) {
        for (char digit : digits) Tap(std::string("Key") + digit);
        Tap("OkButton");
    }

    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : engine::AnalyticsService::Captured()) names.push_back(event.name);
        return names;
    }
    // Errors logged, leaving out the unreachable cross-promotion service.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& entry : logs().Entries())
            if (entry.level == engine::LogLevel::Error &&
                entry.message.rfind("[CrossPromo] API Error", 0) != 0)
                errors.push_back(entry.message);
        return errors;
    }

private:
    double bootStart_ = 0;
};

}  // namespace tofflins::test
