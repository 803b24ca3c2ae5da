/*
 * Stands in for a phone's gallery, image picker, share sheet and permission prompts, using
 * settings, plain files and the desktop's folder opener. Test overrides and recorded shares sit in
 * one state that a static reset clears. Picker and permission answers are worked out at once but
 * delivered through the main thread's queue, or directly when no Application is running.
 */
#include "engine/platform/PictureServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/settings/Settings.h"
#include "engine/threads/MainThreadQueue.h"

// POSIX leaves this declaration to the program; the spawned folder opener inherits the environment
// through it.
extern char** environ;

namespace engine {

namespace {

struct State {
    ImagePick::Provider provider;
    std::vector<ShareSheet::Share> shares;
    // The transparent comparison lets IsGranted look up a string_view without building a string.
    std::map<std::string, bool, std::less<>> permissions;
};

State& Shared() {
    static State state;
    static bool registered = RegisterStaticReset([] { state = State(); });
    (void)registered;
    return state;
}

// Accepts a single path component only. The explicit length 3 is needed because the list of
// refused characters includes a null, which would otherwise end it.
bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Runs on the main loop after the current step, as the phone's answers come.
void Later(std::function<void()> call) {
    if (Application* app = Application::Current())
        app->mainThread().Post(std::move(call));
    else
        call();
}

}  // namespace

// The setting wins, then XDG_PICTURES_DIR, then Pictures under HOME, or under the working
// directory without one. Empty values count as unset.
std::filesystem::path Gallery::Root() {
    std::string root = Settings::GetString("gallery.root");
    if (!root.empty()) return root;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return pictures;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

bool Gallery::Save(std::string_view album, std::string_view fileName, std::string_view bytes) {
    // Both names are checked before they are joined to the root, so neither can name a place
    // outside its own folder level.
    if (!PlainName(album) || !PlainName(fileName)) {
        Log::Error("Gallery: refused the name " + std::string(album) + "/" + std::string(fileName));
        return false;
    }
    std::filesystem::path folder = Root() / std::string(album);
    if (!Files::CreateDirectories(folder) ||
        !Files::WriteAll(folder / std::string(fileName), bytes)) {
        Log::Error("Gallery: could not write " + (folder / std::string(fileName)).string());
        return false;
    }
    return true;
}

void ImagePick::SetProviderForTests(Provider provider) {
    Shared().provider = std::move(provider);
}

void ImagePick::Pick(std::string_view title, std::string_view mimeType, Answer answer) {
    std::optional<std::filesystem::path> path;
    // A test provider overrides the setting, even when it returns nothing. With neither, the
    // answer still comes, with an empty path.
    if (Shared().provider) {
        path = Shared().provider(title, mimeType);
    } else if (std::string setting = Settings::GetString("imagePicker.path"); !setting.empty()) {
        path = setting;
    } else {
        Log::Info("Image pick: no picture chooser on this desktop (setting imagePicker.path)");
    }
    // Captured by value because the call usually runs after Pick has returned and its arguments
    // are gone.
    Later([answer = std::move(answer), path] {
        if (answer) answer(path);
    });
}

CodecResult<Image> ImagePick::Load(const std::filesystem::path& path, int maxSize,
                                   int maxSourceSide, size_t maxFileBytes) {
    auto bytes = Files::ReadRegularFile(path, maxFileBytes);
    if (!bytes) return CodecResult<Image>::Fail("unreadable file");
    DecodeLimits limits{maxSourceSide, maxSourceSide};
    // The PNG signature decides, not the file's extension. Anything else goes to the JPG decoder,
    // whose failure is passed on to the caller.
    bool png = bytes->size() >= 8 && bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    CodecResult<Image> decoded =
        png ? PngCodec::Decode(*bytes, limits) : JpgCodec::Decode(*bytes, limits);
    if (!decoded) return decoded;
    Image& picture = decoded.value();
    int longer = std::max(picture.width(), picture.height());
    // A maxSize of zero or less turns scaling off, and smaller pictures are never enlarged.
    if (maxSize > 0 && longer > maxSize) {
        // Fits the longer side: 4000 by 3000 with maxSize 1000 gives a scale of 0.25 and 1000 by
        // 750. The floor of 1 keeps a very thin picture from losing a side.
        double scale = static_cast<double>(maxSize) / longer;
        int w = std::max(1, static_cast<int>(picture.width() * scale));
        int h = std::max(1, static_cast<int>(picture.height() * scale));
        return CodecResult<Image>::Ok(picture.Scaled(w, h));
    }
    return decoded;
}

void ShareSheet::Open(std::string subject, std::string text, std::filesystem::path file,
                      std::string title) {
    Log::Info("Share: " + file.string());
    // Recorded whether or not a folder opens. The file is copied, not moved, as its parent folder
    // is still needed below.
    Shared().shares.push_back({std::move(subject), std::move(text), std::move(title), file});
    if (!Settings::GetBool("share.openFolder", false)) return;
    // The folder opener gets the path as one argument; no shell sees it.
    std::string folder = file.parent_path().string();
    const char* argv[] = {"xdg-open", folder.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
}

const std::vector<ShareSheet::Share>& ShareSheet::Shares() {
    return Shared().shares;
}

void ShareSheet::ClearShares() {
    Shared().shares.clear();
}

bool Permissions::IsGranted(std::string_view name) {
    // A value set by SetForTests comes before the setting.
    if (auto it = Shared().permissions.find(name); it != Shared().permissions.end())
        return it->second;
    // Only the exact word "denied" refuses; an unset permission counts as granted.
    std::string setting = Settings::GetString("permissions." + std::string(name), "granted");
    return setting != "denied";
}

void Permissions::Request(std::string_view name, std::function<void(bool granted)> answer) {
    // Decided now and delivered later, so a change made in between doesn't alter this answer.
    bool granted = IsGranted(name);
    Later([answer = std::move(answer), granted] {
        if (answer) answer(granted);
    });
}

void Permissions::SetForTests(std::string_view name, bool granted) {
    Shared().permissions[std::string(name)] = granted;
}

void Permissions::ResetForTests() {
    // Drops the overrides, so the settings decide again.
    Shared().permissions.clear();
}

}  // namespace engine
