/*
 * Reads and writes one preference string, storing the default on first read.
 */
#include "data/progress/CurrentWorldName.h"

#include "engine/prefs/PlayerPrefs.h"

namespace progress {

std::string CurrentWorldName::Get() {
    // An existing value, even an empty one, is kept.
    if (!engine::PlayerPrefs::HasKey(kKey)) engine::PlayerPrefs::SetString(kKey, kDefault);
    return engine::PlayerPrefs::GetString(kKey, kDefault);
}

void CurrentWorldName::Set(const std::string& name) {
    engine::PlayerPrefs::SetString(kKey, name);
}

}  // namespace progress
