#pragma once
// Reading and writing one small value under its preference key: ints and
// texts as the preferences hold them, everything else as the XML text of
// Helper. A read with a default can store that default when the key is
// absent; a value that is there but doesn't read is logged as an error and
// never written over. Every write says whether it was stored; a refused one
// is kept by the preferences and written once they take writes again.

#include <optional>
#include <string>
#include <string_view>

#include "data/smallvalues/Helper.h"
#include "engine/prefs/PlayerPrefs.h"

class StoredValue {
public:
    enum class Absent { Keep, Store };

    // None when the key is absent or its text doesn't read (logged).
    template <class T>
    static std::optional<T> Read(std::string_view key) {
        if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
        return Helper::Deserialize<T>(engine::PlayerPrefs::GetString(key), key);
    }

    template <class T>
    static T ReadOr(std::string_view key, T fallback, Absent absent) {
        if (!engine::PlayerPrefs::HasKey(key)) {
            if (absent == Absent::Store) Write(key, fallback);
            return fallback;
        }
        auto value = Helper::Deserialize<T>(engine::PlayerPrefs::GetString(key), key);
        return value ? std::move(*value) : fallback;
    }

    // True when stored.
    template <class T>
    static bool Write(std::string_view key, const T& value) {
        return engine::PlayerPrefs::SetString(key, Helper::Serialize(value));
    }

    // When `key` holds text that doesn't read as T, copies it once to
    // "<key>.unreadable" (an older copy there is kept) and logs it under
    // `operation`, before the caller writes a new value over it. True when
    // the key was damaged.
    template <class T>
    static bool KeepAsideIfUnreadable(std::string_view key, std::string_view operation) {
        if (!engine::PlayerPrefs::HasKey(key) || Read<T>(key)) return false;
        KeepAside(key, operation);
        return true;
    }
    static void KeepAside(std::string_view key, std::string_view operation);

    static int IntOr(std::string_view key, int fallback, Absent absent);
    static std::string TextOr(std::string_view key, std::string_view fallback, Absent absent);
    // Local now as the decimal count of 100-ns ticks the cooldowns are kept in.
    static std::string NowTicks();
};
