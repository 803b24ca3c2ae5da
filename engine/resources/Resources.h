#pragma once
// Authored content by resource path: "SaveManager/CollectionsNew" names
// <content root>/SaveManager/CollectionsNew.json (or .txt for a text asset).
// Paths have no extension and use "/" only; anything that could step out of
// the content root is refused. Files are read fresh on every load.
//
// Content root: SetRoot if given, else $TOFFLINS_CONTENT, else the folder
// the build was configured with.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/DataAsset.h"

namespace engine {

class Resources {
public:
    // An empty path clears the override.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // Non-empty, relative, "/"-separated, no empty, "." or ".." parts, no
    // backslash or NUL.
    static bool IsValidPath(std::string_view path);

    static bool Exists(std::string_view path);
    // <path>.txt, or <path>.json when there is no .txt. A leading UTF-8 byte
    // order mark is dropped.
    static std::optional<std::string> LoadText(std::string_view path);
    // <path>.json; a file that does not parse is logged and gives none.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    // A JSON object with a "$type" text member; `data` is the rest of it.
    static std::optional<DataAsset> LoadDataAsset(std::string_view path);

private:
    static std::optional<std::filesystem::path> FileFor(std::string_view path,
                                                        std::string_view extension);
};

}  // namespace engine
