/*
 * Finds a sound by resource path and gives out a shared clip whose name, length and format are
 * known without decoding it. Load tries a cache of weak pointers first; LoadFresh builds the clip
 * from the sound file, its sidecar or both. A sidecar's length wins over the header's, while
 * frequency and channels are taken from the header.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioHeader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Tried in this order: with both click.wav and click.ogg present, the .wav is used.
constexpr const char* kExtensions[] = {".wav", ".ogg", ".mp3"};

// Serves only as a type argument to RunState, so it needs no definition.
struct LoadedClips;
// Weak pointers keep the cache from holding clips alive; std::less<> lets find take a string_view
// without making a string.
std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>& Cache() {
    return RunState<std::map<std::string, std::weak_ptr<AudioClip>, std::less<>>, LoadedClips>();
}

std::optional<fs::path> SoundFile(std::string_view resourcePath) {
    for (const char* ext : kExtensions) {
        fs::path file = Resources::Root() / (std::string(resourcePath) + ext);
        // With an error_code the check does not throw; a path that cannot be examined counts as no
        // file.
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<float> SidecarLength(std::string_view resourcePath) {
    std::string sidecar = std::string(resourcePath) + ".clip";
    if (!Files::Exists(Resources::Root() / (sidecar + ".json"))) return std::nullopt;
    auto json = Resources::LoadJson(sidecar);
    // The order matters: the value is read only after the key is known to exist and hold a number.
    // A length of 0 is accepted.
    if (!json || !json->is_object() || !json->contains("length") ||
        !(*json)["length"].is_number() || (*json)["length"].get<double>() < 0) {
        Log::Warning("Audio clip " + std::string(resourcePath) +
                     ": its .clip.json needs a \"length\" in seconds");
        return std::nullopt;
    }
    return (*json)["length"].get<float>();
}

std::string LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    // "Sounds/click" gives "click"; a path without a slash is kept whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)), length_(length), frequency_(frequency), channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end())
        if (auto clip = it->second.lock()) return clip;
    auto clip = LoadFresh(resourcePath);
    // Replaces an entry whose clip has expired. Failures are not stored, so asking again searches
    // and warns again.
    if (clip) cache[std::string(resourcePath)] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFresh(std::string_view resourcePath) {
    if (!Resources::IsValidPath(resourcePath)) {
        Log::Warning("Invalid audio clip path '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    auto file = SoundFile(resourcePath);
    auto sidecar = SidecarLength(resourcePath);
    if (!file && !sidecar) {
        Log::Warning("Audio clip not found: " + std::string(resourcePath));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(LastPart(resourcePath), sidecar.value_or(0.f));
    if (!file) return clip;
    clip->file_ = *file;
    auto bytes = Files::ReadAll(*file);
    auto header = bytes ? AudioHeader::Read(*bytes) : std::nullopt;
    if (header) {
        if (!sidecar) clip->length_ = static_cast<float>(header->length);
        clip->frequency_ = header->frequency;
        clip->channels_ = header->channels;
    } else if (!sidecar) {
        Log::Warning("Audio clip " + std::string(resourcePath) +
                     ": length unknown (no readable header and no .clip.json)");
    }
    // Comes last, so the back end sees the file path and whatever the header gave.
    AudioBackend::Current().Prepare(*clip);
    return clip;
}

}  // namespace engine
