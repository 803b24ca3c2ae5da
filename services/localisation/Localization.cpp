/*
 * Creates the localisation core on first use, picks the start language and carries out every later
 * switch. Both SelectLanguage overloads end in SelectedLanguage, which checks the index, loads
 * fonts and texts, stores the code and raises Localize last. The table from language code to index
 * is class-wide and is rebuilt by Initialise before anything looks a code up.
 */
#include "services/localisation/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/localisation/LocalizationAssets.h"

namespace Lexiwell {

std::unordered_map<std::string, int> Localization::languagesCodes;
engine::Event<> Localization::OnLanguageChanged;
bool Localization::successMatch = false;

namespace {

// The core is a process object (texts are read before any scene and between
// scenes), so it lives here rather than in a scene's registry. It and its
// class-wide values belong to one run: the reset is registered when the
// program loads, so what a run added goes even if it never read the core.
std::unique_ptr<Localization>& Slot() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

void ResetCore() {
    Slot().reset();
    Localization::languagesCodes.clear();
    Localization::OnLanguageChanged.Clear();
    Localization::successMatch = false;
}

[[maybe_unused]] const bool kCoreReset = engine::RegisterStaticReset(&ResetCore);

std::string Trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// Returns at least one part, even for an empty text, so callers may use front(). "en, en-US" gives
// "en" and "en-US"; after the last comma, substr cuts the oversized length to what remains.
std::vector<std::string> SplitCodes(std::string_view codes) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t comma = codes.find(',', start);
        parts.push_back(Trimmed(codes.substr(start, comma - start)));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

Localization* Localization::Instance() {
    if (Slot()) return Slot().get();
    auto core = std::make_unique<Localization>();
    // On failure the slot stays empty, so the next call tries to load the settings again.
    if (!LocalizationAssets::LoadSettings(settingsPath, *core)) {
        engine::Log::Error("Could not load Localization Settings from Resources");
        return nullptr;
    }
    // Kept before initialising: listeners raised from here may ask for the instance.
    Slot() = std::move(core);
    Slot()->Initialise();
    return Slot().get();
}

void Localization::Initialise() {
    languagesCodes.clear();
    if (indexLanguage) {
        for (size_t i = 0; i < indexLanguage->Language.size(); ++i) {
            for (const auto& code : SplitCodes(indexLanguage->Language[i].languageCode)) {
                if (code.empty()) continue;
                // The first language to claim a code keeps it; a repeat is only logged.
                if (!languagesCodes.try_emplace(code, static_cast<int>(i)).second) {
                    engine::Log::Error("The language code " + code + " is given twice");
                }
            }
        }
    }
    // Must run before StartLanguage, which reads the preference written here.
    MigrateLegacyLanguage();
    SelectedLanguage(StartLanguage());
    if (!indexLanguage) return;
    // SelectedLanguage returns early when the start language equals the current value or is
    // refused, and then loads nothing. Loading here gives the core its texts and fonts in those
    // cases too.
    selectedLanguageObject = LoadLanguageObject(selectedLanguage);
    if (selectedLanguageObject) {
        LoadCurrentFonts(selectedLanguageObject->fontTTF, selectedLanguageObject->fontRich);
    }
}

// Carries the choice saved under the old key over to the current one. Deleting the old keys makes
// this happen once; otherwise each start would overwrite a newer choice.
void Localization::MigrateLegacyLanguage() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(legacyLanguageKey)) return;
    PlayerPrefs::SetString(preferenceKey,
                           ConvertOldLanguage(PlayerPrefs::GetString(legacyLanguageKey)));
    PlayerPrefs::DeleteKey(legacyLanguageKey);
    PlayerPrefs::DeleteKey(legacySavedLanguageKey);
}

// Tries the stored code, then the device's language, then the fallback. A stored code that the
// index no longer lists falls through to the device.
int Localization::StartLanguage() const {
    using engine::PlayerPrefs;
    if (PlayerPrefs::HasKey(preferenceKey)) {
        auto stored = languagesCodes.find(PlayerPrefs::GetString(preferenceKey));
        if (stored != languagesCodes.end()) return stored->second;
    }
    auto device = languagesCodes.find(DeviceLanguageCode());
    if (device != languagesCodes.end()) return device->second;
    return fallbackLanguage;
}

const LanguageDefinition* Localization::Definition(int index) const {
    if (!indexLanguage || index < 0) return nullptr;
    const auto& languages = indexLanguage->Language;
    return static_cast<size_t>(index) < languages.size() ? &languages[static_cast<size_t>(index)]
                                                         : nullptr;
}

// Refused or unchanged values leave everything as it was, without raising Localize.
void Localization::SelectedLanguage(int value) {
    if (!indexLanguage) {
        engine::Log::Warning("Lexiwell is not configurated.");
        return;
    }
    // A language the index does not list can't be shown either.
    if (!IsLanguageSupported(value) || !Definition(value)) {
        engine::Log::Warning(std::to_string(value) + " is not a supported language.");
        return;
    }
    if (value == selectedLanguage) return;
    selectedLanguage = value;
    const LanguageDefinition& definition = *Definition(value);
    LoadCurrentFonts(definition.fontTTF, definition.fontRich);
    StoreLanguageCode(value);
    // Loaded before Localize is raised, so that listeners already read the new language's texts.
    selectedLanguageObject = LoadLanguageObject(value);
    Localize.Invoke();
}

void Localization::StoreLanguageCode(int index) {
    // Only the first code is stored, and StartLanguage finds the language again by it. The caller
    // has already checked that the definition exists.
    std::string code = SplitCodes(Definition(index)->languageCode).front();
    if (code.find("LANGUAGE_CODE") != std::string::npos) {
        engine::Log::Error("LANGUAGE_CODE is missing from localization sheet (WARNING)");
        return;
    }
    engine::PlayerPrefs::SetString(preferenceKey, code);
    engine::PlayerPrefs::Save();
}

void Localization::LoadCurrentFonts(const std::string& fontPath, const std::string& richFontPath) {
    CurrentRichFont = LocalizationAssets::LoadFont(richFontPath);
    CurrentFontMaterial = LocalizationAssets::LoadMaterialPack(richFontPath);
    CurrentFont = LocalizationAssets::LoadFont(fontPath);
}

std::shared_ptr<LanguageObject> Localization::LoadLanguageObject(int index) const {
    // Reuses the fallback table when it is already in memory instead of loading it a second time.
    if (index == fallbackLanguage && fallbackLanguageObject) return fallbackLanguageObject;
    const LanguageDefinition* definition = Definition(index);
    if (!definition) return nullptr;
    return LocalizationAssets::LoadLanguageObject(languageObjectPrefix + definition->languageCode,
                                                  *indexLanguage);
}

// An empty supported list allows every index. An index outside a filled list selects the fallback:
// with {0, 2}, asking for 1 gives fallbackLanguage.
void Localization::SelectLanguage(int index) {
    bool allowed = supportedLanguages.empty() ||
                   std::find(supportedLanguages.begin(), supportedLanguages.end(), index) !=
                       supportedLanguages.end();
    SelectedLanguage(allowed ? index : fallbackLanguage);
}

// An unknown code is ignored. For a known one OnLanguageChanged follows even if that language was
// already selected, whereas the index overload does not raise it.
void Localization::SelectLanguage(std::string_view code) {
    auto known = languagesCodes.find(std::string(code));
    if (known == languagesCodes.end()) return;
    SelectedLanguage(known->second);
    OnLanguageChanged.Invoke();
}

}  // namespace Lexiwell
