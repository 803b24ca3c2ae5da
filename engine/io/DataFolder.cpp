/*
 * Keeps one process-wide root folder and turns relative names into paths beneath it. Root picks
 * the default when none is set and creates the folder, both under a mutex shared with SetRoot.
 * Resolve first rejects bad text, then checks the joined path twice: by its components, and again
 * with symbolic links followed.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct RootState {
    std::mutex mutex;
    fs::path root;
    bool created = false;
};

RootState& State() {
    static RootState state;
    return state;
}

// Without a trailing separator, so "a/b/" and "a/b" compare equal.
fs::path Normal(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // "a/b/" normalises to a path with an empty file name, and parent_path then drops the
    // separator. The second test leaves a bare "/" alone.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

bool HasForbiddenText(std::string_view relative) {
    return relative.empty() || relative.find('\0') != std::string_view::npos ||
           relative.find('\\') != std::string_view::npos;
}

bool HasParentStep(const fs::path& relative) {
    // Whole components are compared, so a name such as "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") return true;
    }
    return false;
}

// Symbolic links in the existing part of the path are followed, so a link
// inside the folder that points outside it does not open a way out.
bool StaysInsideAfterLinks(const fs::path& root, const fs::path& joined) {
    std::error_code error;
    // The root is resolved as well, since it may itself lie behind a link and would then not match
    // the resolved target. weakly_canonical accepts a target that does not exist yet.
    fs::path realRoot = fs::weakly_canonical(root, error);
    if (error) return false;
    fs::path realJoined = fs::weakly_canonical(joined, error);
    if (error) return false;
    return DataFolder::IsWithin(realRoot, realJoined);
}

}  // namespace

void DataFolder::SetRoot(fs::path root) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::error_code error;
    state.root = root.empty() ? fs::path() : Normal(fs::absolute(root, error));
    // Makes the next Root call create the new folder.
    state.created = false;
}

fs::path DataFolder::DefaultRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, so the result does not hang on the working directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tofflins";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "tofflins";
    return fs::temp_directory_path() / "tofflins";
}

fs::path DataFolder::Root() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.root.empty()) state.root = Normal(DefaultRoot());
    if (!state.created) {
        std::error_code error;
        fs::create_directories(state.root, error);
        if (error) {
            Log::Error("Could not create the data folder " + state.root.string() + ": " +
                       error.message());
        }
        // After a failure this stays false, so the next call tries again; the path is returned
        // either way.
        state.created = !error;
    }
    return state.root;
}

bool DataFolder::IsWithin(const fs::path& base, const fs::path& path) {
    fs::path normalBase = Normal(base);
    fs::path normalPath = Normal(path);
    auto baseIt = normalBase.begin();
    auto pathIt = normalPath.begin();
    for (; baseIt != normalBase.end(); ++baseIt, ++pathIt) {
        // Comparing by component keeps "/data/ab" from counting as inside "/data/a", which a plain
        // text prefix test would allow.
        if (pathIt == normalPath.end() || *baseIt != *pathIt) return false;
    }
    return true;
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relative) {
    if (HasForbiddenText(relative)) return std::nullopt;
    fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    if (HasParentStep(rel)) return std::nullopt;
    fs::path root = Root();
    fs::path joined = Normal(root / rel);
    if (!IsWithin(root, joined)) return std::nullopt;
    if (!StaysInsideAfterLinks(root, joined)) return std::nullopt;
    return joined;
}

}  // namespace engine
