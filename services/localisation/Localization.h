#pragma once
// The localisation core: every text the player reads, by key, in the chosen
// language. One settings asset ("Localization") holds the key index and the
// languages; each language has its own table ("Lexiwell/language_" + its
// code) and fonts. The choice is kept as the language's code under
// "Lexiwell.SelectedLanguage". Texts may carry tokens that are replaced when
// looked up: {%KEY} another text, {$1} a caller's value, {$name} a global
// value, {$collection:name} or {$guid} a saved variable.
//
// Main loop only. The instance lives for the run (reset by a new Application).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Font.h"
#include "services/localisation/CompositeFormat.h"
#include "services/localisation/FontMaterialPack.h"
#include "services/localisation/IndexObject.h"
#include "services/localisation/LanguageDirection.h"
#include "services/localisation/LanguageObject.h"
#include "services/localisation/ParametersObject.h"

namespace engine {
class Component;
}

namespace Lexiwell {

class Localization {
public:
    using Variables = std::vector<std::string>;

    static constexpr const char* preferenceKey = "Lexiwell.SelectedLanguage";
    static constexpr const char* legacyLanguageKey = "currentLanguage";
    static constexpr const char* legacySavedLanguageKey = "SAVED_LANGUAGE";
    static constexpr const char* KeyNotFound = "[{0}]";
    static constexpr const char* settingsPath = "Localization";
    static constexpr const char* languageObjectPrefix = "Lexiwell/language_";
    // A token that leads back to itself would otherwise be replaced forever.
    static constexpr int maxSubstitutionRounds = 16;
    // ...and one that refers to itself twice doubles every round: substitution stops
    // before the text grows past this many bytes.
    static constexpr size_t maxSubstitutedLength = 256 * 1024;
    static const std::vector<std::string> separatingChars;  // space and U+200B
    // The token pattern. Groups: 1 {%KEY}, 2 {$guid}, 3 {$collection:name} (4 and 5 its
    // parts), 6 {$name}, 7 {$N}.
    static const std::string SubstituteVariableRegexString;

    // Fonts of the selected and of the fallback language.
    engine::ui::FontPtr CurrentRichFont;
    engine::ui::FontPtr CurrentFont;
    std::shared_ptr<FontMaterialPack> CurrentFontMaterial;
    engine::ui::FontPtr FallbackRichFont;
    engine::ui::FontPtr FallbackFont;
    std::shared_ptr<FontMaterialPack> FallbackFontMaterial;

    // None: the core is not configured.
    std::optional<IndexObject> indexLanguage;
    std::shared_ptr<LanguageObject> fallbackLanguageObject;
    ParametersObject parametersFile;
    std::shared_ptr<LanguageObject> selectedLanguageObject;
    std::vector<int> supportedLanguages;  // empty allows every language
    int selectedLanguage = 0;
    int fallbackLanguage = 0;
    bool localizeName = false;

    // Authoring notes on the platform resources that carry the language code and app name.
    std::vector<std::string> ResOSVars{"{%LANGUAGE_CODE}", "{%GAME_TITLE}", "{%GAME_TITLE}"};
    std::vector<std::string> ResOSTitleVars{"iso_language_code", "CFBundleDisplayName", "app_name"};
    std::vector<int> ResOSvarsUse{3, 2, 1};
    std::map<engine::SystemLanguage, std::string> langConv;

    // Raised after every change of the selected language; dead listeners are skipped.
    engine::Event<> Localize;

    // Code -> language index, every code of every language.
    static std::unordered_map<std::string, int> languagesCodes;
    // Raised by SelectLanguage with a code.
    static engine::Event<> OnLanguageChanged;
    // Whether the last substitution replaced anything.
    static bool successMatch;

    // Loads and initialises the settings on first use; none (logged) when they can't be loaded.
    static Localization* Instance();

    // Texts.
    std::string Get(std::string_view key, const Variables& variables = {});
    std::string Get(std::string_view key, bool onlyFallback, const Variables& variables);
    // `fallback` is always false on return.
    std::string Get(std::string_view key, bool& fallback, bool onlyFallback,
                    const Variables& variables);
    // The text with {0}, {1}... filled from `arguments`; the plain text without any. A
    // malformed format is logged and gives the text unformatted.
    std::string GetFormat(std::string_view key, const CompositeFormat::Arguments& arguments);
    bool KeyExist(std::string_view key) const;
    std::vector<std::string> GetKeys() const;
    std::optional<std::string> GetCommand(std::string_view key, std::string_view command) const;
    bool CommandExist(std::string_view key) const;
    std::string GetAllText() const;

    // Languages.
    void SelectLanguage(int index);
    void SelectLanguage(std::string_view code);
    int SelectedLanguage() const { return selectedLanguage; }
    void SelectedLanguage(int value);
    int FallbackLanguage() const { return fallbackLanguage; }
    void FallbackLanguage(int value) { fallbackLanguage = value; }
    const std::vector<int>& SupportedLanguages() const { return supportedLanguages; }
    void SupportedLanguages(std::vector<int> value) { supportedLanguages = std::move(value); }
    // The selected language's position in the supported list (the index itself without one).
    int SelectedLanguageIndex() const;
    LanguageDirection GetLanguageDirection(int index) const;
    LanguageDirection SelectedLanguageDirection() const;
    bool IsLanguageSupported(int index) const;
    // The code's language, or the fallback language for an unknown code.
    int GetLanguageIndex(std::string_view code) const;
    int SetStringAsSystemLanguage(std::string_view code) const { return GetLanguageIndex(code); }
    std::vector<std::string> EnglishLanguageNames() const;
    std::vector<std::string> LocalizedLanguageNames() const;
    std::vector<std::string> LanguageCodes() const;
    std::string EnglishLanguageName();
    std::string LocalizedLanguageName();

    // Text components: `onLocalize` runs at once and after every language change, as long as
    // `owner` lives. Adding again replaces the earlier registration.
    void AddOnLocalizeEvent(const engine::Component& owner, std::function<void()> onLocalize);
    void RemoveOnLocalizeEvent(const engine::Component& owner);
    void InvokeOnLocalize() { Localize.Invoke(); }

    // Tokens (see the top of this file), with the texts of `table` for {%KEY}.
    static std::string SubstituteVariables(std::string_view input, const LanguageObject* table,
                                           const Variables& variables);
    // With the selected table, or the fallback one.
    std::string SubstituteVariables(std::string_view input, const Variables& variables) const;
    std::string SubstituteVariables(std::string_view input, bool onlyFallback,
                                    const Variables& variables) const;

    // The code of a phone language, as older versions stored it; "en" for any other.
    static std::string ConvertOldLanguage(engine::SystemLanguage language);
    static std::string ConvertOldLanguage(std::string_view languageName);
    // Lets a long text wrap: U+200B between words and inside words longer than the maximum.
    static std::string BreakWithInvisibleSpaces(std::string_view text, int maxCharacterLength);
    // The language code the app's own resources carry for the phone's language ("en" else).
    static std::string DeviceLanguageCode();

    // The table of a language index; the fallback table for the fallback language.
    std::shared_ptr<LanguageObject> LoadLanguageObject(int index) const;

private:
    std::string LookUp(std::string_view key, bool onlyFallback);
    void Initialise();
    void MigrateLegacyLanguage();
    int StartLanguage() const;
    void LoadCurrentFonts(const std::string& fontPath, const std::string& richFontPath);
    void StoreLanguageCode(int index);
    const LanguageDefinition* Definition(int index) const;

    struct LocalizeListener {
        engine::ListenerId id;
        std::weak_ptr<const void> lifetime;
    };
    std::unordered_map<const engine::Component*, LocalizeListener> localizeListeners_;
};

}  // namespace Lexiwell
