// Every label that shows a text of the language tables fits its words in its
// box, in every language, in every scene and prefab as built: no line cut off,
// no word broken across lines. The settings panel speaks the chosen language.

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/render/LabelFit.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "services/audio/SettingsController.h"
#include "services/localisation/Localization.h"
#include "services/localisation/LocalizedText.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using Lexiwell::Localization;

// The fixture and its tests check table texts by showing them: a scene or prefab is built, a few
// frames settle its layout, then CutLabels switches through the languages, refreshes the localised
// labels it found and asks LabelFit about each one. It returns a description of each label that
// does not fit, so a test passes on an empty list and otherwise prints the list through Joined. A
// scene must be loaded first, because the labels and the localisation core are looked up in the
// running app.
class LabelsFit : public tofflins::test::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
    }

    // Walks up the parents and puts each name in front, so a Text under Panel under Canvas reads
    // "Canvas/Panel/Text".
    static std::string PathOf(engine::GameObject* object) {
        std::string path = object->name;
        for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        return path;
    }

    // Labels whose table text does not fit, in every language, as "code: path (key): text".
    static std::vector<std::string> CutLabels(int* checked = nullptr) {
        std::vector<std::string> cut;
        Localization* core = Localization::Instance();
        // A missing core counts as a cut label; an empty list here would let the tests pass with
        // nothing checked.
        if (!core) return {"no localisation core"};
        // Gathered once and reused for every language, so nothing in the loop may destroy a label.
        auto labels = engine::Object::FindObjectsOfType<Lexiwell::LocalizedText>(true);
        for (const std::string& code : core->LanguageCodes()) {
            core->SelectLanguage(code);
            for (Lexiwell::LocalizedText* localized : labels) {
                // Called directly because no frame is stepped between selecting the language and
                // measuring.
                localized->OnLocalize();
                engine::ui::Text* text = localized->text.get();
                if (!text) continue;
                // Counts label and language pairs: one label in three languages adds 3.
                if (checked) ++*checked;
                if (!engine::render::LabelFit::Fits(*text))
                    cut.push_back(code + ": " + PathOf(text->gameObject()) + " (" +
                                  localized->Key() + "): " + text->text);
            }
        }
        core->SelectLanguage("en");
        return cut;
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) all += "\n  " + line;
        return all;
    }
};

TEST_F(LabelsFit, EveryTableLabelOfEverySceneFitsInEveryLanguage) {
    int checked = 0;
    for (int index = 0; index < engine::SceneManager::sceneCountInBuildSettings(); ++index) {
        if (!engine::SceneManager::IsRegistered(index)) continue;
        SCOPED_TRACE("scene " + std::to_string(index));
        ASSERT_NE(LoadScene(index), nullptr);
        StepFrames(2);  // layouts place their children
        std::vector<std::string> cut = CutLabels(&checked);
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut:" << Joined(cut);
        // Each scene starts from a restarted app, so content and SDL_ttf are set up again before
        // the next load.
        Restart();
        content::RegisterContent();
        ASSERT_EQ(TTF_Init(), 0);
    }
    // Keeps the test from passing on scenes that hold hardly any labels; the total runs over all
    // scenes.
    EXPECT_GT(checked, 200);
}

TEST_F(LabelsFit, EveryTableLabelOfEveryPrefabFitsInEveryLanguage) {
    LoadScene(content::scenes::kBootScene);
    for (const std::string& path : engine::Prefabs::Paths()) {
        SCOPED_TRACE(path);
        engine::GameObject* root = engine::Prefabs::Instantiate(path);
        ASSERT_NE(root, nullptr);
        StepFrames(1);
        std::vector<std::string> cut = CutLabels();
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut:" << Joined(cut);
        // CutLabels searches everything loaded, so this prefab must be gone before the next one is
        // checked, or its labels would be reported under the wrong path.
        engine::Object::Destroy(root);
        StepFrames(1);
    }
}

TEST_F(LabelsFit, TheSettingsPanelSpeaksTheChosenLanguageAndFitsItsLabels) {
    engine::Settings::Override(SettingsController::kDeveloperSetting, "Little Lantern");
    LoadScene(content::scenes::kBootScene);
    // Selected before the panel exists, so the first expectations cover a panel built in Spanish;
    // the loop below covers switching while it is open.
    Localization::Instance()->SelectLanguage("es");
    engine::GameObject* root = engine::Prefabs::Instantiate("Panels/SettingsPanel");
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    StepFrames(1);
    auto* panel = root->GetComponent<SettingsController>();
    auto label = [&](int position) { return panel->txt_Settings[position]->text; };
    EXPECT_EQ(label(SettingsController::TITULO_SETTINGS), "Ajustes");
    EXPECT_EQ(label(SettingsController::BTN_MUSIC), "Música");
    EXPECT_EQ(label(SettingsController::DEVELOPED_BY), "Desarrollado por Little Lantern");
    EXPECT_EQ(label(SettingsController::LANGUAGE), "Idioma");

    // Chosen from the list while the panel is open: it changes at once, in every language.
    for (const std::string& code : Localization::Instance()->LanguageCodes()) {
        SCOPED_TRACE(code);
        Localization::Instance()->SelectLanguage(code);
        StepFrames(1);
        for (const auto& text : panel->txt_Settings) {
            // A label still showing its table key instead of a translation would contain this.
            EXPECT_EQ(text->text.find("GAME_SETTINGS"), std::string::npos);
            EXPECT_TRUE(engine::render::LabelFit::Fits(*text)) << text->text;
        }
    }
    Localization::Instance()->SelectLanguage("en");
    // Read with no frame stepped since the switch, so the texts must change within SelectLanguage
    // itself.
    EXPECT_EQ(label(SettingsController::TITULO_SETTINGS), "Settings");
    EXPECT_EQ(label(SettingsController::DEVELOPED_BY), "Developed by Little Lantern");
}

}  // namespace
