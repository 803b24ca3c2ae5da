#pragma once
// The game's preferences, as static calls. They forward to the PrefsStore
// the Application binds at start (<data folder>/prefs.sqlite, see
// PrefsStore.h). With none bound, an in-memory store is made on first use.
// Meant for the main loop; a call from another thread is still safe.

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class PlayerPrefs {
public:
    static void Bind(std::shared_ptr<PrefsStore> store);
    // The bound store (made in memory if none was bound).
    static std::shared_ptr<PrefsStore> Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store()->GetInt(key, defaultValue);
    }
    static bool SetInt(std::string_view key, int value) { return Store()->SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store()->GetFloat(key, defaultValue);
    }
    static bool SetFloat(std::string_view key, float value) {
        return Store()->SetFloat(key, value);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store()->GetString(key, defaultValue);
    }
    static bool SetString(std::string_view key, std::string_view value) {
        return Store()->SetString(key, value);
    }
    static bool TrySetString(std::string_view key, std::string_view value) {
        return Store()->TrySetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Store()->HasKey(key); }
    static bool DeleteKey(std::string_view key) { return Store()->DeleteKey(key); }
    static void DeleteAll() { Store()->DeleteAll(); }
    static bool Save() { return Store()->Save(); }
    // Several writes stored together or not at all (see PrefsStore::Batch).
    static bool Batch(const std::function<void()>& writes) { return Store()->Batch(writes); }
};

}  // namespace engine
