#pragma once
// Small file helpers for the data folder. Failures are logged and reported
// through the return value; nothing here throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ListKind { All, Files, Folders };

class Files {
public:
    // The whole file as bytes; none when it is missing or unreadable (only the
    // latter is logged).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    // A regular file of at most `maxBytes`, read whole; anything else (a pipe,
    // a device, a folder, a larger file) is refused with a logged reason and
    // never waited on. For paths that come from outside the game.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                                      size_t maxBytes);
    // Writes a temporary file beside `path`, syncs it and renames it over
    // `path`, so a crash mid-write leaves the previous file whole. The folder
    // must exist.
    static bool WriteAll(const std::filesystem::path& path, std::string_view bytes);
    static bool Exists(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    // Removes a file, or a folder with everything in it; links are removed,
    // never followed. True when nothing is left at `path`.
    static bool DeleteRecursive(const std::filesystem::path& path);
    // The entries of a folder, sorted by name; empty when it is not a folder.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                   ListKind kind = ListKind::All);
};

}  // namespace engine
