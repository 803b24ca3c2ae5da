// The core's texts: lookup with fallback, tokens, formatting, parameters and
// the refresh of text components.

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "services/localisation/Localization.h"
#include "services/localisation/VariableSubstitution.h"

namespace Lexiwell {

const std::vector<std::string> Localization::separatingChars{" ", "\u200B"};

// Braces are escaped for RE2, and "{$name}" says "not a digit first" with a character class.
const std::string Localization::SubstituteVariableRegexString =
    R"((?:\{%([^{}%\s]+)\})|)"
    R"((?:\{\$([a-f0-9]{8}(?:-[a-f0-9]{4}){3}-[a-f0-9]{12})\}|)"
    R"((?:\{\$(([^{:}\$\s]+):([^{:}\$\s]+)))\})|)"
    R"((?:\{\$([^{:}\$\s0-9][^{:}\$\s]*)\})|)"
    R"((?:\{\$([0-9]+)\}))";

namespace {

// The form of KeyNotFound, built directly: MENU_X gives "[MENU_X]", which makes a missing text
// visible on screen.
std::string NotFound(std::string_view key) {
    return "[" + std::string(key) + "]";
}

}  // namespace

std::string Localization::Get(std::string_view key, const Variables& variables) {
    bool fallback = false;
    return Get(key, fallback, false, variables);
}

std::string Localization::Get(std::string_view key, bool onlyFallback, const Variables& variables) {
    bool fallback = false;
    return Get(key, fallback, onlyFallback, variables);
}

std::string Localization::Get(std::string_view key, bool& fallback, bool onlyFallback,
                              const Variables& variables) {
    fallback = false;
    // This check must come before LookUp, which dereferences the index and the key's position
    // unchecked. An unknown key returns at once, without token substitution.
    if (!KeyExist(key)) return NotFound(key);
    return SubstituteVariables(LookUp(key, onlyFallback), variables);
}

// Requires a configured index and a key that exists in it. Tries the selected table, then the
// fallback table, then the bracketed key; either table may be null.
std::string Localization::LookUp(std::string_view key, bool onlyFallback) {
    size_t row = *indexLanguage->KeyPosition(key);
    auto text = selectedLanguageObject ? selectedLanguageObject->GetText(row) : std::nullopt;
    if (text && !onlyFallback) return *text;
    auto fallbackText =
        fallbackLanguageObject ? fallbackLanguageObject->GetText(row) : std::nullopt;
    // The warning depends on the selected table alone: a call that asks for the fallback text
    // stays silent as long as the selected language has the key too.
    if (!text) {
        engine::Log::Warning("Could not find key " + std::string(key) + " for current language " +
                             std::to_string(selectedLanguage) + ". Falling back to " +
                             std::to_string(fallbackLanguage) + " with " +
                             fallbackText.value_or(""));
    }
    return fallbackText ? *fallbackText : NotFound(key);
}

std::string Localization::GetFormat(std::string_view key,
                                    const CompositeFormat::Arguments& arguments) {
    // Tokens are replaced first, so the placeholders {0}, {1} of a text pulled in by {%KEY} are
    // filled from the arguments as well.
    std::string text = Get(key);
    if (arguments.empty()) return text;
    std::string error;
    auto formatted = CompositeFormat::Format(text, arguments, &error);
    if (formatted) return *formatted;
    engine::Log::Error("Could not format the text of " + std::string(key) + ": " + error);
    return text;
}

// False while no index is loaded, which is what lets Get answer with the bracketed key on an
// unconfigured core.
bool Localization::KeyExist(std::string_view key) const {
    return indexLanguage && indexLanguage->KeyExist(key);
}

std::vector<std::string> Localization::GetKeys() const {
    return indexLanguage ? indexLanguage->Keys : std::vector<std::string>{};
}

std::optional<std::string> Localization::GetCommand(std::string_view key,
                                                    std::string_view command) const {
    auto row = indexLanguage ? indexLanguage->KeyPosition(key) : std::nullopt;
    if (!row) return std::nullopt;
    // Parameters are addressed by the key's position in the index, as the texts are, so reordering
    // the keys without the parameters would mix them up.
    return parametersFile.GetParameter(*row, command);
}

bool Localization::CommandExist(std::string_view key) const {
    auto row = indexLanguage ? indexLanguage->KeyPosition(key) : std::nullopt;
    // The test of `row` comes first, so an unknown key or a missing index gives false without a
    // dereference.
    return row && parametersFile.HasRow(*row);
}

std::string Localization::GetAllText() const {
    return selectedLanguageObject ? selectedLanguageObject->GetAllTexts() : std::string();
}

std::string Localization::EnglishLanguageName() {
    // An ordinary text lookup: the answer follows the selected language, and an index without this
    // key gives "[LANGUAGE_EN]".
    return Get("LANGUAGE_EN");
}

std::string Localization::LocalizedLanguageName() {
    return Get("MENU_LANGUAGE_THIS");
}

// Works with the caller's table but takes the key index from the shared instance, so a first call
// may load the settings. If they can't be loaded, it runs without an index.
std::string Localization::SubstituteVariables(std::string_view input, const LanguageObject* table,
                                              const Variables& variables) {
    const Localization* core = Instance();
    const IndexObject* index = core && core->indexLanguage ? &*core->indexLanguage : nullptr;
    VariableSubstitution substitution(index, table, variables, core != nullptr);
    // `successMatch` is one static shared by both forms of substitution, so read it before the
    // next lookup overwrites it.
    return substitution.Run(input, successMatch);
}

std::string Localization::SubstituteVariables(std::string_view input,
                                              const Variables& variables) const {
    return SubstituteVariables(input, false, variables);
}

// Uses this object's own index and tables, so it does not go through Instance(). The table is null
// when that language has none loaded.
std::string Localization::SubstituteVariables(std::string_view input, bool onlyFallback,
                                              const Variables& variables) const {
    const LanguageObject* table =
        onlyFallback ? fallbackLanguageObject.get() : selectedLanguageObject.get();
    const IndexObject* index = indexLanguage ? &*indexLanguage : nullptr;
    VariableSubstitution substitution(index, table, variables, true);
    return substitution.Run(input, successMatch);
}

void Localization::AddOnLocalizeEvent(const engine::Component& owner,
                                      std::function<void()> onLocalize) {
    // Must come before the new registration: overwriting the map entry would lose the old
    // listener's id, and both callbacks would then run on each change.
    RemoveOnLocalizeEvent(owner);
    // Clears out components that died without removing themselves; otherwise their entries would
    // pile up in the map.
    std::erase_if(localizeListeners_, [this](const auto& entry) {
        if (!entry.second.lifetime.expired()) return false;
        Localize.Remove(entry.second.id);
        return true;
    });
    // Held weakly, so a registration does not prolong the life of the owner's liveness block.
    std::weak_ptr<engine::Liveness> life = owner.LivenessBlock();
    auto handler = [life, onLocalize] {
        // A destroyed component may still be in memory until the end of its frame.
        auto alive = life.lock();
        if (alive && alive->alive) onLocalize();
    };
    // The entry is keyed by the owner's address and keeps the id, which is needed to take the
    // listener off the event again.
    localizeListeners_[&owner] = {Localize.Add(owner.Lifetime(), handler), owner.Lifetime()};
    // Runs after the registration is stored, so a callback that removes its own owner already
    // finds the entry.
    onLocalize();
}

// Does nothing for an owner that was not registered, so it can be called repeatedly. The id is
// used before the entry that holds it is erased.
void Localization::RemoveOnLocalizeEvent(const engine::Component& owner) {
    auto it = localizeListeners_.find(&owner);
    if (it == localizeListeners_.end()) return;
    Localize.Remove(it->second.id);
    localizeListeners_.erase(it);
}

}  // namespace Lexiwell
