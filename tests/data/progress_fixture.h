#pragma once
// A running app on a fresh data folder with the game's own variable
// catalogue, so the progress store starts from the first-run content.

#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "data/DatabaseManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

class ProgressTest : public AppFixture {
protected:
    using SaveManager = Quorlin::VarnoxFramework::SaveManager;

    struct SavedValue {
        const char* collection;
        const char* name;
        std::string value;
    };

    static DatabaseManager& db() { return DatabaseManager::Instance(); }

    // The variable's text as the store holds it (its default when never written).
    static std::string Text(const char* collection, const char* name) {
        return SaveManager::GetPersistentVariable<std::string>(collection, name, std::string());
    }
    static void SetText(const char* collection, const char* name, const std::string& text) {
        SaveManager::SetPersistentVariable<std::string>(collection, name, text);
    }
    static bool Written(const char* collection, const char* name) {
        return SaveManager::GetPersistentVariableBase(collection, name)->saved();
    }

    // Loads a save holding exactly these values, as a player's device would
    // have them; the values need not read as their variables' types.
    static void LoadSave(std::initializer_list<SavedValue> values) {
        nlohmann::ordered_json document = nlohmann::ordered_json::array();
        for (const auto& saved : values) {
            const auto* variable =
                SaveManager::GetPersistentVariableBase(saved.collection, saved.name);
            document.push_back(
                {{"value", saved.value}, {"IdVariable", variable->StringIdVariable()}});
        }
        engine::PlayerPrefs::SetString(SaveManager::kCollectionKey, document.dump());
        SaveManager::Deserialize();
    }

    bool LoggedError(const std::string& fragment) {
        for (const auto& entry : logs().Entries()) {
            if (entry.level == engine::LogLevel::Error &&
                entry.message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace tofflins::test
