#pragma once
// Reads the core's authored data from the content folder (JSON):
//
//   "Localization"            the settings: key index, languages, supported list,
//                              fallback language and its table and fonts
//   "Lexiwell/language_<code>" a language's table; "Values" maps each key to its text
//                              (a list parallel to the keys is read too)
//   fonts                      a language names its fonts by asset path, such as
//                              "Resources/Lexiwell/Fonts/Latin/DejaVuSans.ttf": the part
//                              after "Resources/" up to the last "." is the resource
//                              path of a font asset {"name", "path" of the TTF file,
//                              "fallbackPaths" for characters that file lacks};
//                              the material pack is "MaterialPack" in the rich font's folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "services/localisation/FontMaterialPack.h"
#include "services/localisation/IndexObject.h"
#include "services/localisation/LanguageObject.h"

namespace Lexiwell {

class Localization;

class LocalizationAssets {
public:
    // Fills `core` from the settings asset; false when it can't be read.
    static bool LoadSettings(std::string_view path, Localization& core);
    // None (logged) when the table can't be read.
    static std::shared_ptr<LanguageObject> LoadLanguageObject(std::string_view path,
                                                              const IndexObject& index);

    // "Resources/<path>.<ext>" -> "<path>"; none for any other form.
    static std::optional<std::string> FontResourcePath(std::string_view assetPath);
    // "Resources/<folder>/<file>.asset" -> "<folder>/MaterialPack".
    static std::optional<std::string> MaterialPackResourcePath(std::string_view assetPath);

    // None for an empty path; logged when the path names nothing loadable.
    static engine::ui::FontPtr LoadFont(std::string_view assetPath);
    static std::shared_ptr<FontMaterialPack> LoadMaterialPack(std::string_view assetPath);
};

}  // namespace Lexiwell
