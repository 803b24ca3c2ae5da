/*
 * Reads int and text preferences with a default, and copies a damaged value to a second key before
 * its caller replaces it.
 */
#include "data/smallvalues/StoredValue.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

using engine::PlayerPrefs;

int StoredValue::IntOr(std::string_view key, int fallback, Absent absent) {
    if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetInt(key, fallback);
    if (absent == Absent::Store) PlayerPrefs::SetInt(key, fallback);
    return fallback;
}

std::string StoredValue::TextOr(std::string_view key, std::string_view fallback, Absent absent) {
    if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetString(key, fallback);
    if (absent == Absent::Store) PlayerPrefs::SetString(key, fallback);
    return std::string(fallback);
}

std::string StoredValue::NowTicks() {
    // These are ticks of local time, so compare them with local time, not UTC.
    return engine::NumberText::FormatInt(engine::DateTime::Now().Ticks());
}

void StoredValue::KeepAside(std::string_view key, std::string_view operation) {
    const std::string aside = std::string(key) + ".unreadable";
    // Only the first damaged value is kept. The original key stays untouched; writing the new
    // value is left to the caller.
    if (!PlayerPrefs::HasKey(aside)) PlayerPrefs::SetString(aside, PlayerPrefs::GetString(key));
    engine::Log::Error(std::string(operation) + ": \"" + std::string(key) +
                       "\" doesn't read; it is kept under \"" + aside +
                       "\" and a new one is started");
}
