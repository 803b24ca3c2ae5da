/*
 * Holds the parts of ProgressDocument that need no document type: access to the saved text and the
 * two reactions to text that doesn't parse. LogUnreadable serves operations that then give up,
 * SetAside serves Replace, which goes on to overwrite the text.
 */
#include "data/progress/ProgressDocument.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SaveManager.h"

namespace progress {

using Quorlin::VarnoxFramework::SaveManager;

std::string ProgressDocument::StoredText(const DocumentVariable& variable) {
    // The fallback parses as a document without records, so callers need no separate case for a
    // missing variable.
    return SaveManager::GetPersistentVariable<std::string>(variable.collection, variable.name,
                                                           std::string("{}"));
}

void ProgressDocument::Store(const DocumentVariable& variable, const std::string& text) {
    SaveManager::SetPersistentVariable<std::string>(variable.collection, variable.name, text);
}

void ProgressDocument::LogUnreadable(const DocumentVariable& variable, std::string_view operation,
                                     const std::string& error) {
    engine::Log::Error("DatabaseManager." + std::string(operation) + ": the stored text of " +
                       variable.collection + ":" + variable.name + " does not read (" + error +
                       "); nothing was changed");
}

void ProgressDocument::SetAside(const DocumentVariable& variable, std::string_view operation,
                                const std::string& text, const std::string& error) {
    std::string key = std::string(variable.name) + ".unreadable";
    // Only the first damaged text is kept under this key; a later one is logged but doesn't
    // replace it.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetString(key, text);
    engine::Log::Error("DatabaseManager." + std::string(operation) + ": the stored text of " +
                       variable.collection + ":" + variable.name + " does not read (" + error +
                       "); it is kept under \"" + key + "\" and the new state is saved");
}

}  // namespace progress
