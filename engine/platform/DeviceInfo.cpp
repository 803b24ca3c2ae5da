/*
 * Gives the desktop's identity: a stored random identifier, a fixed model and the host name. The
 * identifier is replaced when its file is missing or malformed.
 */
#include "engine/platform/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace engine {

namespace {
bool LooksLikeId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](unsigned char c) { return std::isxdigit(c) != 0; });
}
}  // namespace

std::string DeviceInfo::Id() {
    auto path = DataFolder::Root() / "device-id";
    if (auto stored = Files::ReadAll(path)) {
        std::string id = *stored;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        // Expects the 32 hex digits that the "N" format writes; line ends were trimmed above, so a
        // trailing newline doesn't cost the identifier.
        if (LooksLikeId(id)) return id;
        Log::Warning("The stored device identifier is unreadable; making a new one");
    }
    std::string id = Guid::NewGuid().ToString("N");
    if (!Files::WriteAll(path, id)) Log::Error("Could not store the device identifier");
    return id;
}

std::string DeviceInfo::Model() {
    return "Desktop";
}

std::string DeviceInfo::Name() {
    char host[256] = {};
    // The zeroed buffer's last byte is held back, so even a cut-off name ends in a null.
    if (gethostname(host, sizeof(host) - 1) != 0) return "Desktop";
    return host;
}

}  // namespace engine
