#pragma once
// Dress-up journeys: the real "DressUp" scene on a manual clock, played by
// tapping its controls by name, for a player past the consent panel and the
// age gate.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {

class DressUpFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        content::RegisterContent();
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::SplashScreenController::kMySessions,
                                    3);
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::CCPA::kHasShownGDPR, 1);
        engine::PlayerPrefs::SetInt(Quorlin::VarnoxFramework::CCPA::kPlayerAge, 30);
        ManejadorDatos::Instance().SetAge();
        OpenDressUp();
    }

    void OpenDressUp() {
        LoadScene(content::scenes::kDressUpScene);
        StepSeconds(3);  // the loading panel fades out
    }

    // An active object by name, or a path below it ("Name/Child").
    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindShown(path);
    }

    // Taps the active object of that name as a finger would; false when there is none.
    bool Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object) return false;
        TapObject(app(), object);
        StepFrames(1);
        return true;
    }

    // Presses a button that may lie outside its scroll view's visible part: selected
    // as a tap would, then clicked.
    bool Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) return false;
        engine::ui::EventSystem::current()->SetSelectedGameObject(object);
        button->onClick.Invoke();
        StepFrames(1);
        return true;
    }

    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::ui::InputField>()->SetText(text);
    }

    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }

    // The sprite shown by a layer of the editor's character ("" for none).
    static std::string Worn(const std::string& layer) {
        engine::GameObject* object = Find("Personaje/" + layer);
        if (!object) object = Find(layer);
        auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "";
    }

    // The frame as drawn, for looking at while writing a test.
    void SavePicture(const std::filesystem::path& file) {
        engine::render::Renderer renderer;
        engine::render::Screenshot::Write(
            renderer.Render(engine::Screen::width(), engine::Screen::height()), file);
    }
};

}  // namespace tofflins::test
