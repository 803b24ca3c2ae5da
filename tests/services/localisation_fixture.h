/*
 * Gives each test a throwaway resource root filled with JSON, so the core under test reads tables
 * of known content. SetUp creates the folder, points the engine's resource root at it and calls
 * WriteDefaultContent, which builds entries with Language and Table and stores them through Write.
 * TearDown detaches the root before the folder object goes. Nothing here asks for the core, so a
 * derived test can still change files or preferences before its first Localization::Instance()
 * call.
 */
#pragma once
// A small content folder for the localisation core: three languages
// (0 English, the fallback; 1 Spanish; 2 Arabic, right to left) and a few
// keys that exercise fallback, tokens and formats, plus a one-variable
// saved-variable catalogue. Tests may add files before the core's first use.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/Resources.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

class LocalisationFixture : public AppFixture {
protected:
    using Json = nlohmann::ordered_json;

    // The lookup test spells this id out inside a {$...} token, so a change here has to be made
    // there too.
    static constexpr const char* kHeartsGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

    void SetUp() override {
        AppFixture::SetUp();
        content_ = std::make_unique<TempDir>();
        engine::Resources::SetRoot(content_->path());
        WriteDefaultContent();
    }

    // Undoes SetUp in reverse: the root is cleared first, so the resource system never points at a
    // folder whose TempDir is already gone.
    void TearDown() override {
        engine::Resources::SetRoot({});
        content_.reset();
        AppFixture::TearDown();
    }

    // resourcePath is relative and has no extension: "Lexiwell/language_es" ends up as
    // Lexiwell/language_es.json under the root. Writing the same path again replaces the file, and
    // the temporary stream closes within the statement, so the content can be read as soon as this
    // returns.
    void Write(const std::string& resourcePath, const Json& json) {
        auto file = content_->path() / (resourcePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump(2);
    }

    // The font paths carry a Resources/ prefix and an asset extension, while the font files
    // written below have neither: "Latin" and "DejaVuSans" give
    // Resources/Lexiwell/Fonts/Latin/DejaVuSans.ttf, stored as
    // Lexiwell/Fonts/Latin/DejaVuSans.json. Folder and font names must therefore match in both
    // places.
    static Json Language(const char* code, const char* name, const char* original,
                         const char* direction, const char* fontFolder, const char* font) {
        std::string base = std::string("Resources/Lexiwell/Fonts/") + fontFolder + "/" + font;
        return {{"languageCode", code},           {"languageHeader", name},
                {"languageEnName", name},         {"languageOrig", original},
                {"languageDirection", direction}, {"fontTTF", base + ".ttf"},
                {"fontRich", base + ".asset"}};
    }

    // The language's fields are copied to the top level beside index instead of being nested, so a
    // table repeats its entry in the settings.
    static Json Table(int index, const Json& language, Json values) {
        Json table = {{"$type", "Lexiwell.LanguageObject"}, {"index", index}};
        for (const auto& [name, value] : language.items()) table[name] = value;
        table["Values"] = std::move(values);
        return table;
    }

    void WriteDefaultContent() {
        // MISSING is a listed key with no text in any table, which differs from a key that isn't
        // listed at all.
        Json keys = Json::array({"GREETING", "ONLY_EN", "MISSING", "NESTED", "SELF", "FORMAT",
                                 "LANGUAGE_EN", "MENU_LANGUAGE_THIS", "TWICE"});
        Json en = Language("en", "English", "English", "ltr", "Latin", "DejaVuSans");
        Json es = Language("es", "Spanish", "Español", "ltr", "Latin", "DejaVuSans");
        Json ar = Language("ar", "Arabic", "العربية", "rtl", "Wide", "WideSans");
        // The position in the Language list is the language index, so en, es, ar must agree with
        // the 0, 1 and 2 passed to Table below. The empty supportedLanguages list refuses none of
        // the three.
        Write("Localization", {{"$type", "Lexiwell.Localization"},
                               {"selectedLanguage", 0},
                               {"fallbackLanguage", 0},
                               {"supportedLanguages", Json::array()},
                               {"fallbackLanguageObject", "Lexiwell/language_en"},
                               {"indexLanguage", {{"Keys", keys}, {"Language", {en, es, ar}}}}});
        // SELF brings back one token per round and TWICE brings back two, so the first runs into
        // the limit on rounds and the second into the limit on length.
        Write("Lexiwell/language_en", Table(0, en,
                                            {{"GREETING", "Hello"},
                                             {"ONLY_EN", "Only English"},
                                             {"NESTED", "Hi {$2}"},
                                             {"SELF", "again {%SELF}"},
                                             {"TWICE", "{%TWICE}{%TWICE}"},
                                             {"FORMAT", "{0} of {1}"},
                                             {"LANGUAGE_EN", "English"},
                                             {"MENU_LANGUAGE_THIS", "English"}}));
        // FORMAT lacks its last brace here, which gives the tests a malformed text. ONLY_EN and
        // TWICE have no Spanish text.
        Write("Lexiwell/language_es", Table(1, es,
                                            {{"GREETING", "Hola"},
                                             {"NESTED", "Hola {$2}"},
                                             {"SELF", "otra vez {%SELF}"},
                                             {"FORMAT", "{0} de {1"},
                                             {"LANGUAGE_EN", "Spanish"},
                                             {"MENU_LANGUAGE_THIS", "Español"}}));
        Write("Lexiwell/language_ar", Table(2, ar, {{"GREETING", "مرحبا"}}));
        Write("Lexiwell/Fonts/Latin/DejaVuSans",
              {{"$type", "engine.ui.Font"}, {"name", "DejaVuSans"}, {"path", ""}});
        // Order counts: GetMaterial(1) is expected to return the Outline entry.
        Write("Lexiwell/Fonts/Latin/MaterialPack",
              {{"$type", "Lexiwell.FontMaterialPack"},
               {"materials", {"DejaVuSans Regular", "DejaVuSans Outline"}}});
        Write("Lexiwell/Fonts/Wide/WideSans",
              {{"$type", "engine.ui.Font"}, {"name", "WideSans"}, {"path", ""}});
        Write("Lexiwell/Fonts/Wide/MaterialPack",
              {{"$type", "Lexiwell.FontMaterialPack"},
               {"materials", {"WideSans Regular", "WideSans Outline"}}});
        // Collection and variable name together form the token {$Wallet:Hearts}, which reads as
        // 300 while no other value is set. The variable's nameCollection must equal the
        // collection's.
        Write("SaveManager/CollectionsNew",
              {{"$type", "Quorlin.VarnoxFramework.SaveController"},
               {"initialDate", 0},
               {"Collections",
                {{"Collections", {{{"nameCollection", "Wallet"}, {"description", ""}}}}}},
               {"Variables",
                {{{"idVariable", kHeartsGuid},
                  {"nameVariable", "Hearts"},
                  {"description", ""},
                  {"nameCollection", "Wallet"},
                  {"owner", 2},
                  {"idType", 0},
                  {"defaultValue", "300"}}}}});
    }

private:
    std::unique_ptr<TempDir> content_;
};

}  // namespace tofflins::test
