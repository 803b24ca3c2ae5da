/*
 * Picks one text, fills in the game name and the listed replacements, and writes it to a label
 * once in Awake. A stored preference decides the entry ahead of the phone's language, and entry 0
 * is the fallback. A later change of the preference does not reach the label by itself.
 */
#include "framework/privacy/LocalizationString.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/privacy/GameNameData.h"

namespace Quorlin::VarnoxFramework {

namespace {

void ReplaceAll(std::string& text, const std::string& before, const std::string& after) {
    // An empty search text matches at every position, so the loop below would never end.
    if (before.empty()) return;
    // The search resumes after the inserted text, so replacing "a" with "aa" still ends.
    for (size_t at = text.find(before); at != std::string::npos;
         at = text.find(before, at + after.size())) {
        text.replace(at, before.size(), after);
    }
}

void FillGameName(std::string& text) {
    // Texts without the token skip loading the asset.
    if (text.find(LocalizationString::kGameNameToken) == std::string::npos) return;
    auto data = GameNameData::Load();
    if (!data) {
        engine::Log::Warning(
            "GameNameData not found in Resources/BasicPackage. Please create one using the "
            "Quorlin/BasicPackage/Create Game Name Data menu");
        return;
    }
    ReplaceAll(text, LocalizationString::kGameNameToken, data->gameName);
}

}  // namespace

void LocalizationString::Awake() {
    engine::ui::Text* label = myText ? myText.get() : GetComponent<engine::ui::Text>();
    if (!label) {
        engine::Log::Warning("LocalizationString on " + name() + " has no label to fill");
        return;
    }
    label->text = ChooseText();
}

std::string LocalizationString::ChooseText() const {
    std::string text = ChosenEntry();
    // The name goes in first, so the pairs can also change text inside it; each pair works on the
    // result of the one before.
    FillGameName(text);
    for (const auto& pair : replaceStrings) ReplaceAll(text, pair.before, pair.after);
    return text;
}

// The first entry, unless a later one matches; a match with an empty text keeps the first.
std::string LocalizationString::ChosenEntry() const {
    if (mydata.empty()) return {};
    std::string stored;
    if (!playerPref.empty() && engine::PlayerPrefs::HasKey(playerPref))
        stored = engine::PlayerPrefs::GetString(playerPref);
    engine::SystemLanguage language = engine::Platform::SystemLanguage();
    for (size_t i = 1; i < mydata.size(); ++i) {
        const LocalizationData& entry = mydata[i];
        // A stored value that matches no later entry falls back to entry 0, not to the phone's
        // language; an empty stored value counts as none.
        bool match = stored.empty() ? entry.lang == language : entry.playerPrefValue == stored;
        if (!match) continue;
        return entry.textValue.empty() ? mydata[0].textValue : entry.textValue;
    }
    return mydata[0].textValue;
}

}  // namespace Quorlin::VarnoxFramework
