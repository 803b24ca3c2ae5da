/*
 * Finds and reads content files by resource path under a root that is worked out anew for each
 * lookup. The public lookups check the path before FileFor joins it to the root. LoadDataAsset
 * builds on LoadJson, which builds on serial::Parse, and a failure at any step comes back as an
 * empty optional. A missing file gives no log line here, while a malformed path or bad JSON does.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/serial/Json.h"

#ifndef TOFFLINS_CONTENT_DIR
#define TOFFLINS_CONTENT_DIR "content/resources"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTypeMember = "$type";

struct RootOverride {
    std::mutex mutex;
    fs::path root;
};

// Built on first use, so a caller running during static initialisation still finds it constructed.
RootOverride& Override() {
    static RootOverride state;
    return state;
}

bool IsRegularFile(const fs::path& file) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    auto& state = Override();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
}

fs::path Resources::Root() {
    {
        // The root is returned as a copy made under the lock, so a later SetRoot can't change it
        // in the caller's hands.
        auto& state = Override();
        std::lock_guard lock(state.mutex);
        if (!state.root.empty()) return state.root;
    }
    const char* fromEnvironment = std::getenv("TOFFLINS_CONTENT");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) return fs::path(fromEnvironment);
    return fs::path(TOFFLINS_CONTENT_DIR);
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        // Without a further slash the length is huge and substr stops at the end. A leading,
        // trailing or doubled slash, as in "a//b", leaves an empty part and is refused.
        std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> Resources::FileFor(std::string_view path, std::string_view extension) {
    // Appended as text, so a dot in the name survives: "a.b" becomes "a.b.json". The path must
    // already have passed IsValidPath.
    fs::path file = Root() / (std::string(path) + std::string(extension));
    if (!IsRegularFile(file)) return std::nullopt;
    return file;
}

bool Resources::Exists(std::string_view path) {
    return IsValidPath(path) && (FileFor(path, ".txt") || FileFor(path, ".json"));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsValidPath(path)) {
        Log::Error("Invalid resource path " + Quoted(path));
        return std::nullopt;
    }
    auto file = FileFor(path, ".txt");
    if (!file) file = FileFor(path, ".json");
    if (!file) return std::nullopt;
    auto text = Files::ReadAll(*file);
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    if (!IsValidPath(path)) {
        Log::Error("Invalid resource path " + Quoted(path));
        return std::nullopt;
    }
    auto file = FileFor(path, ".json");
    if (!file) return std::nullopt;
    auto text = Files::ReadAll(*file);
    if (!text) return std::nullopt;
    std::string error;
    auto json = serial::Parse(*text, &error);
    if (!json) Log::Error("Resource " + Quoted(path) + " is not valid JSON: " + error);
    return json;
}

std::optional<DataAsset> Resources::LoadDataAsset(std::string_view path) {
    auto json = LoadJson(path);
    if (!json) return std::nullopt;
    auto type = json->is_object() ? json->find(kTypeMember) : json->end();
    if (!json->is_object() || type == json->end() || !type->is_string()) {
        Log::Error("Resource " + Quoted(path) + " is not a data asset (no \"$type\" text)");
        return std::nullopt;
    }
    // Braces evaluate left to right: the type's text is copied out before the object it sits in is
    // moved away.
    DataAsset asset{type->get<std::string>(), std::move(*json)};
    asset.data.erase(std::string(kTypeMember));
    return asset;
}

}  // namespace engine
