// The game's own tables (content/resources): complete, in the game's language
// order, drawable in their fonts, and served by group through IDIOMA.

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"
#include "services/localisation/LanguageController.h"
#include "services/localisation/Localization.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {
namespace {

using Lexiwell::Localization;

// Builds on AppFixture directly, so no small content folder replaces the game's own resources
// here.
class LocalisationTablesTest : public AppFixture {
protected:
    Localization& Core() {
        Localization* core = Localization::Instance();
        EXPECT_NE(core, nullptr);
        return *core;
    }
};

TEST_F(LocalisationTablesTest, EveryTableHasEveryKeyInTheGamesLanguageOrder) {
    Localization& core = Core();
    // A position in this list is the language index used by the core, so a new language goes at
    // the end, or the indices used elsewhere shift.
    const std::vector<std::string> order{"en", "es", "pt", "ar", "zh", "ru", "ja"};
    ASSERT_EQ(core.LanguageCodes(), order);
    const auto& keys = core.GetKeys();
    ASSERT_GT(keys.size(), 200u);

    for (int language = 0; language < static_cast<int>(order.size()); ++language) {
        auto table = core.LoadLanguageObject(language);
        ASSERT_NE(table, nullptr) << order[language];
        // Texts are read by row, the key's position in GetKeys().
        for (size_t row = 0; row < keys.size(); ++row) {
            EXPECT_TRUE(table->GetText(row).has_value()) << order[language] << " " << keys[row];
        }
    }
    EXPECT_EQ(core.GetLanguageDirection(IdiomaController::ARABE),
              Lexiwell::LanguageDirection::RightToLeft);
    // Loading all the tables must not write a single warning or error.
    EXPECT_TRUE(logs().Entries().empty());
}

// Numbers, times and counters the game writes into labels itself.
constexpr const char* kGameWrittenCharacters = "0123456789:/+-%.,xKMBtqQsSond";

TEST_F(LocalisationTablesTest, EveryTextIsDrawableInItsLanguagesFonts) {
    Localization& core = Core();
    ASSERT_EQ(TTF_Init(), 0);
    // The count matches the seven codes in the order test and has to grow with them.
    for (int language = 0; language < 7; ++language) {
        core.SelectLanguage(language);
        ASSERT_TRUE(core.CurrentFont && !core.CurrentFont->path.empty()) << language;
        // Holds the main font and its fallbacks. A character passes if any one of them has it, so
        // no single font needs to cover a whole language.
        std::vector<TTF_Font*> faces;
        faces.push_back(TTF_OpenFont(core.CurrentFont->path.c_str(), 16));
        for (const auto& path : core.CurrentFont->fallbackPaths) {
            faces.push_back(TTF_OpenFont(path.c_str(), 16));
        }
        // TTF_OpenFont returns null when a file can't be opened, and the glyph checks below need
        // valid faces.
        ASSERT_TRUE(std::all_of(faces.begin(), faces.end(), [](TTF_Font* f) { return f; }));
        std::string characters =
            core.selectedLanguageObject->GetAllCharacters() + kGameWrittenCharacters;
        std::string missing;
        // Works on code points because one Arabic or Japanese character takes several UTF-8 bytes.
        for (char32_t c : engine::ui::Utf8::Decode(characters)) {
            // Spaces, line breaks and the zero-width space that BreakWithInvisibleSpaces inserts
            // need no visible glyph.
            if (c == U' ' || c == U'\n' || c == 0x200B) continue;
            bool drawn = std::any_of(faces.begin(), faces.end(),
                                     [c](TTF_Font* f) { return TTF_GlyphIsProvided32(f, c); });
            // Collects every gap first, so one failure lists all the missing characters of a
            // language.
            if (!drawn) missing += engine::ui::Utf8::Encode(c);
        }
        EXPECT_EQ(missing, "") << core.LanguageCodes()[language];
        // Fonts have to be closed before TTF_Quit shuts the library down.
        for (TTF_Font* face : faces) TTF_CloseFont(face);
    }
    TTF_Quit();
}

TEST_F(LocalisationTablesTest, GroupsFormTheirKeysFromPrefixAndIndex) {
    Core().SelectLanguage(IdiomaController::INGLES);
    IDIOMA texts;

    auto tutorial = texts.DATOS_DE_TUTORIAL();
    ASSERT_EQ(tutorial.size(), 39u);
    // Numbers run from 0 without padding, so the last of 39 texts has the key TUTORIAL_38.
    EXPECT_EQ(tutorial[38], IDIOMA::Text("TUTORIAL_38"));
    auto pets = IDIOMA::NOMBRES_GATO();
    ASSERT_EQ(pets.size(), 50u);
    EXPECT_EQ(pets[0], "Kitten");
    EXPECT_EQ(texts.DATOS_TIENDA(6), "Oops! You don't have enough to buy this.");
    EXPECT_EQ(texts.DATOS_DE_LAYOUT_GAMEPLAY().size(), 8u);
    EXPECT_EQ(IDIOMA::DATOS_GAMEPLAY(9), "Collected: ");  // beyond the group, still looked up
    EXPECT_EQ(texts.DATOS_LOGROS("GatosComprados"), "Buy cats");
    // An unknown counter name gets a general text instead of a key in brackets.
    EXPECT_EQ(texts.DATOS_LOGROS("Unknown"), "Get new cats");
    // An index of -1 still gives a list of two texts.
    EXPECT_EQ(texts.SAVED_PICTURE(-1).size(), 2u);
    // An index with nothing behind it gives a list holding the single entry "[]", not an empty
    // list.
    EXPECT_EQ(IDIOMA::GetTextosTraducidos(typeText::AgeGate, 3), std::vector<std::string>{"[]"});
    EXPECT_EQ(IDIOMA::DATOS_TIENDA_ID(), "STORE_UI_<index>");

    auto terms = texts.TERMS_OF_SERVICE();
    // Fifteen keys become three blocks: key 0, keys 1 to 13 joined, and key 14, each text followed
    // by a line break. The count of 13 below holds only while none of the middle texts contains a
    // line break of its own.
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0], IDIOMA::Text("TERMS_OF_SERVICE_0") + "\n");
    EXPECT_EQ(std::count(terms[1].begin(), terms[1].end(), '\n'), 13);
    EXPECT_TRUE(terms[1].ends_with(IDIOMA::Text("TERMS_OF_SERVICE_13") + "\n"));
    EXPECT_EQ(terms[2], IDIOMA::Text("TERMS_OF_SERVICE_14") + "\n");
}

class LanguageChoiceTest : public LocalisationTablesTest {
protected:
    IdiomaController* Controller() {
        return engine::GameObject::Create("Idioma")->AddComponent<IdiomaController>();
    }

    // Makes one controller for a group with two labels. The same pointers go into texts and _texts
    // in the same order, so texts[1] shows the group's second text. The labels stay empty until a
    // frame has run.
    static LanguageController* Labels(typeText group, std::vector<engine::ui::Text*>& texts) {
        auto* object = engine::GameObject::Create("Labels");
        auto* controller = object->AddComponent<LanguageController>(group);
        for (int i = 0; i < 2; ++i) {
            texts.push_back(engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>());
            controller->_texts.push_back(texts.back());
        }
        return controller;
    }
};

TEST_F(LanguageChoiceTest, ChangingTheLanguageStoresItAndRefreshesTheLabels) {
    Core().SelectLanguage(IdiomaController::INGLES);
    IdiomaController* controller = Controller();
    int told = 0;
    controller->ChangingLanguage.Add([&] { ++told; });
    std::vector<engine::ui::Text*> settings, ageGate;
    Labels(typeText::Settings, settings);
    Labels(typeText::AgeGate, ageGate);
    // The new labels take their first texts during this frame.
    StepFrames(1);
    EXPECT_EQ(settings[1]->text, "Music");
    EXPECT_EQ(ageGate[0]->text, "How old are you?");

    // No frame is stepped before the checks, so the labels must be refreshed within this call.
    controller->CambiarIdioma(IdiomaController::ESPAÑOL);

    EXPECT_EQ(settings[0]->text, "Ajustes");
    EXPECT_EQ(settings[1]->text, "Música");
    EXPECT_EQ(ageGate[0]->text, "¿Cuántos años tienes?");
    EXPECT_EQ(ageGate[1]->text, "Continuar");
    // The choice is kept in two places, as the code "es" by the core and as index 1 by
    // ManejadorDatos, and both must follow.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::preferenceKey), "es");
    EXPECT_EQ(ManejadorDatos::Instance().obtenerIdioma(), 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "idioma seleccionado: Espanol"));
    EXPECT_EQ(told, 1);

    controller->CambiarIdioma(IdiomaController::ESPAÑOL);  // the core stays; the game is told
    EXPECT_EQ(told, 2);
}

TEST_F(LanguageChoiceTest, LabelsWithoutAControllerStayEmptyAndDeadOnesAreSkipped) {
    std::vector<engine::ui::Text*> orphans;
    // No IdiomaController exists yet, so the labels find none when the frame runs.
    Labels(typeText::Settings, orphans);
    StepFrames(1);
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Warning, "there is not instance of idioma controller"));
    EXPECT_EQ(orphans[0]->text, "");

    IdiomaController* controller = Controller();
    std::vector<engine::ui::Text*> doomed;
    LanguageController* labels = Labels(typeText::Store, doomed);
    StepFrames(1);
    // Destruction takes effect with the next frame, hence the step before instance() is checked.
    // The labels and the controller go together.
    engine::Object::Destroy(labels->gameObject());
    engine::Object::Destroy(controller->gameObject());
    StepFrames(1);
    EXPECT_EQ(IdiomaController::instance(), nullptr);

    // A later controller takes over as the instance, and its language change must run without
    // touching the destroyed labels.
    IdiomaController* next = Controller();
    next->CambiarIdioma(IdiomaController::JAPONES);
    EXPECT_EQ(IdiomaController::instance(), next);
    EXPECT_EQ(next->GetStringsDailyTaskDesc(TypeDailyTask::Merge, 3), "今日ログインする");
}

}  // namespace
}  // namespace tofflins::test
