/*
 * Turns authored JSON assets into the settings, language tables, fonts and material packs that the
 * localisation core works with. LoadSettings fills the core's public fields and, once the key
 * index is known, goes on to the fallback language's table and then to the fonts and materials
 * that table names. A table's texts are stored by row, parallel to the index's keys, so a table
 * only makes sense with the index it was read against. A bad member gives a default, an empty
 * string or a null pointer and loading carries on. The two compiled path patterns are the only
 * state kept between calls.
 */
#include "services/localisation/LocalizationAssets.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Json.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

namespace {

using engine::serial::Json;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Leaves `out` untouched when the member is absent, null or of the wrong form, so the value the
// caller set beforehand serves as the default. Only the wrong form is logged.
template <class T>
void ReadMember(const Json& data, const char* name, T& out) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return;
    if (auto value = engine::serial::FromJson<T>(*it)) {
        out = std::move(*value);
    } else {
        engine::Log::Error(std::string("Localization member ") + name + " is not readable");
    }
}

// A member that is missing and one that is not a string both come back as an empty string, without
// a log entry.
std::string TextMember(const Json& data, const char* name) {
    auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Texts by key (the authored form) or a list parallel to the keys.
std::vector<std::string> ReadValues(const Json& values, const IndexObject& index,
                                    std::string_view path) {
    // One row per key from the start: a key without a text keeps an empty row, and row numbers
    // from KeyPosition stay within range.
    std::vector<std::string> result(index.Keys.size());
    if (values.is_array()) {
        // Stops at the shorter of the two lists. With keys A, B, C and the list ["x", "y"] the
        // rows become "x", "y" and ""; a fourth value would be dropped.
        for (size_t i = 0; i < values.size() && i < result.size(); ++i) {
            if (values[i].is_string()) result[i] = values[i].get<std::string>();
        }
        return result;
    }
    if (!values.is_object()) return result;
    size_t unknown = 0;
    for (const auto& [key, text] : values.items()) {
        auto position = index.KeyPosition(key);
        if (!position) {
            ++unknown;
        } else if (text.is_string()) {
            result[*position] = text.get<std::string>();
        }
    }
    // Unknown keys are counted and reported once, so a table written for another index does not
    // flood the log.
    if (unknown > 0) {
        engine::Log::Warning("Language table " + Quoted(path) + " has " + std::to_string(unknown) +
                             " texts for keys the index does not know");
    }
    return result;
}

// The file when it is installed; else empty (logged): the label still names the font and the
// renderer draws it with its default face.
std::string InstalledFile(const std::string& file, const std::string& fontName) {
    // The error_code overload does not throw; a path that can't be examined counts as not
    // installed. An empty path passes through without a warning.
    std::error_code error;
    if (file.empty() || std::filesystem::is_regular_file(file, error)) return file;
    engine::Log::Warning("The font file " + Quoted(file) + " of " + Quoted(fontName) +
                         " is not installed");
    return {};
}

// An empty group counts as no match, so callers never build a resource path from nothing.
std::optional<std::string> FirstGroup(const engine::Regex& pattern, std::string_view text) {
    auto match = pattern.Match(text);
    if (!match || match->size() < 2 || (*match)[1].empty()) return std::nullopt;
    return (*match)[1];
}

}  // namespace

bool LocalizationAssets::LoadSettings(std::string_view path, Localization& core) {
    auto asset = engine::Resources::LoadDataAsset(path);
    if (!asset) return false;
    const Json& data = asset->data;
    // The index has to be read before the fallback table below, whose texts are placed by key
    // position. If it is unreadable, the core keeps the index it had, and the other settings are
    // still read.
    if (auto it = data.find("indexLanguage"); it != data.end() && it->is_object()) {
        auto index = engine::serial::FromJson<IndexObject>(*it);
        if (index) {
            core.indexLanguage = std::move(*index);
        } else {
            engine::Log::Error("The key index of " + Quoted(path) + " is not readable");
        }
    }
    ReadMember(data, "selectedLanguage", core.selectedLanguage);
    ReadMember(data, "fallbackLanguage", core.fallbackLanguage);
    ReadMember(data, "supportedLanguages", core.supportedLanguages);
    ReadMember(data, "localizeName", core.localizeName);
    ReadMember(data, "parametersFile", core.parametersFile);
    std::string fallbackTable = TextMember(data, "fallbackLanguageObject");
    if (core.indexLanguage && !fallbackTable.empty()) {
        core.fallbackLanguageObject = LoadLanguageObject(fallbackTable, *core.indexLanguage);
    }
    // Without a fallback table the core's fallback fonts stay as they were. The material pack is
    // located from the rich font's path, not from the plain one.
    if (core.fallbackLanguageObject) {
        const auto& table = *core.fallbackLanguageObject;
        core.FallbackFont = LoadFont(table.fontTTF);
        core.FallbackRichFont = LoadFont(table.fontRich);
        core.FallbackFontMaterial = LoadMaterialPack(table.fontRich);
    }
    return true;
}

std::shared_ptr<LanguageObject> LocalizationAssets::LoadLanguageObject(std::string_view path,
                                                                       const IndexObject& index) {
    auto asset = engine::Resources::LoadDataAsset(path);
    if (!asset) {
        engine::Log::Error("Could not load the language table " + Quoted(path));
        return nullptr;
    }
    const Json& data = asset->data;
    auto table = std::make_shared<LanguageObject>();
    ReadMember(data, "index", table->index);
    table->languageCode = TextMember(data, "languageCode");
    table->languageHeader = TextMember(data, "languageHeader");
    table->language = TextMember(data, "language");
    table->languageOrig = TextMember(data, "languageOrig");
    table->languageDirection = TextMember(data, "languageDirection");
    table->fontTTF = TextMember(data, "fontTTF");
    table->fontRich = TextMember(data, "fontRich");
    if (auto it = data.find("Values"); it != data.end()) {
        table->Values = ReadValues(*it, index, path);
    } else {
        // A table without "Values" still gets an empty row for each key, as ReadValues would give
        // it.
        table->Values.assign(index.Keys.size(), std::string());
    }
    return table;
}

std::optional<std::string> LocalizationAssets::FontResourcePath(std::string_view assetPath) {
    // The greedy group runs to the last dot, so "Resources/Fonts/A.B.ttf" gives "Fonts/A.B".
    static const engine::Regex pattern(R"(Resources\/(.*)\.)");
    return FirstGroup(pattern, assetPath);
}

std::optional<std::string> LocalizationAssets::MaterialPackResourcePath(
    std::string_view assetPath) {
    // The group keeps its trailing slash, which is why "MaterialPack" is appended directly:
    // "Resources/Fonts/Latin/Main.asset" gives "Fonts/Latin/" and then "Fonts/Latin/MaterialPack".
    // A file directly under "Resources/" has no folder to capture and gives none.
    static const engine::Regex pattern(R"(Resources\/(.*\/).*\.asset)");
    auto folder = FirstGroup(pattern, assetPath);
    if (!folder) return std::nullopt;
    return *folder + "MaterialPack";
}

engine::ui::FontPtr LocalizationAssets::LoadFont(std::string_view assetPath) {
    if (assetPath.empty()) return nullptr;
    auto resource = FontResourcePath(assetPath);
    // A path of the wrong form skips the load and ends in the same warning as an asset that can't
    // be loaded. Past that check `resource` is known to hold a value.
    auto asset = resource ? engine::Resources::LoadDataAsset(*resource) : std::nullopt;
    if (!asset) {
        engine::Log::Warning("Could not load the font " + Quoted(assetPath));
        return nullptr;
    }
    std::string name = TextMember(asset->data, "name");
    if (name.empty()) name = *resource;
    auto font =
        engine::ui::Font::Create(name, InstalledFile(TextMember(asset->data, "path"), name));
    if (auto it = asset->data.find("fallbackPaths"); it != asset->data.end() && it->is_array()) {
        for (const auto& path : *it) {
            if (!path.is_string()) continue;
            // A missing fallback file is dropped, while a missing main file still yields a font
            // with an empty path. The authored order of the fallbacks is kept.
            std::string file = InstalledFile(path.get<std::string>(), name);
            if (!file.empty()) font->fallbackPaths.push_back(file);
        }
    }
    return font;
}

std::shared_ptr<FontMaterialPack> LocalizationAssets::LoadMaterialPack(std::string_view assetPath) {
    if (assetPath.empty()) return nullptr;
    auto resource = MaterialPackResourcePath(assetPath);
    auto asset = resource ? engine::Resources::LoadDataAsset(*resource) : std::nullopt;
    if (!asset) {
        engine::Log::Warning("Could not load the font materials of " + Quoted(assetPath));
        return nullptr;
    }
    // An asset without a "materials" list gives an empty pack rather than null; entries that are
    // not strings are skipped.
    auto pack = std::make_shared<FontMaterialPack>();
    if (auto it = asset->data.find("materials"); it != asset->data.end() && it->is_array()) {
        for (const auto& material : *it) {
            if (material.is_string()) {
                pack->materials.push_back(
                    std::make_shared<FontMaterial>(FontMaterial{material.get<std::string>()}));
            }
        }
    }
    return pack;
}

}  // namespace Lexiwell
