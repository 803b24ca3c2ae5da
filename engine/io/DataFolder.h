#pragma once
// The app's private data folder: preferences, pictures, caches, QA
// snapshots. Every path the game builds from a name it did not choose itself
// (a server's file name, a snapshot id) goes through Resolve, which refuses
// anything that would land outside the folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // Made absolute; created on first use. An empty path goes back to the default.
    static void SetRoot(std::filesystem::path root);
    // Default: $XDG_DATA_HOME/tofflins, else $HOME/.local/share/tofflins.
    static std::filesystem::path Root();
    // `relative` joined to the root, or none when it is empty, absolute, holds
    // "..", a NUL or a backslash, or would leave the root (lexically, or
    // through a symbolic link in the part of the path that exists). "." is the
    // root itself.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    // True when `path` is `base` or lies under it, both taken lexically.
    static bool IsWithin(const std::filesystem::path& base, const std::filesystem::path& path);

private:
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
