#include "engine/render/SpriteLibrary.h"

#include <cctype>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace engine::render {

namespace {

using Json = nlohmann::ordered_json;

struct LibraryState {
    bool manifestRead = false;
    Json listed = Json::object();
    std::map<std::string, ui::SpritePtr, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<ui::Texture2D>, std::less<>> textures;
};

LibraryState& State() {
    static LibraryState state;
    static bool registered = RegisterStaticReset([] { SpriteLibrary::Reset(); });
    (void)registered;
    return state;
}

const Json& Listed() {
    LibraryState& s = State();
    if (s.manifestRead) return s.listed;
    s.manifestRead = true;
    std::optional<Json> manifest = Resources::LoadJson(SpriteLibrary::kManifestPath);
    if (!manifest) {
        Log::Warning("No sprite manifest at " + std::string(SpriteLibrary::kManifestPath));
    } else if (!manifest->is_object() || !manifest->contains("sprites") ||
               !(*manifest)["sprites"].is_object()) {
        Log::Error("Sprite manifest has no \"sprites\" object; no sprites are listed");
    } else {
        s.listed = (*manifest)["sprites"];
    }
    return s.listed;
}

// Numbers of a member that must be an array of `count` numbers.
std::optional<std::vector<float>> Numbers(const Json& entry, const char* member, size_t count,
                                          std::string_view path) {
    if (!entry.contains(member)) return std::nullopt;
    const Json& value = entry[member];
    std::vector<float> out;
    if (value.is_array() && value.size() == count) {
        for (const Json& n : value)
            if (n.is_number()) out.push_back(n.get<float>());
    }
    if (out.size() != count) {
        Log::Error("Sprite " + std::string(path) + ": \"" + member + "\" needs " +
                   std::to_string(count) + " numbers");
        return std::nullopt;
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

std::shared_ptr<ui::Texture2D> LoadPicture(const std::string& file, std::string_view path) {
    LibraryState& s = State();
    if (auto found = s.textures.find(file); found != s.textures.end()) return found->second;
    std::shared_ptr<ui::Texture2D> texture;
    bool jpg = EndsWith(file, ".jpg") || EndsWith(file, ".jpeg");
    if (!Resources::IsValidPath(file) || !(jpg || EndsWith(file, ".png"))) {
        Log::Error("Sprite " + std::string(path) + ": \"" + file +
                   "\" is not a PNG or JPG path under the content root");
    } else if (auto bytes = Files::ReadAll(Resources::Root() / file); !bytes) {
        Log::Warning("Sprite " + std::string(path) + ": picture missing: " + file);
    } else {
        CodecResult<Image> decoded = jpg ? JpgCodec::Decode(*bytes) : PngCodec::Decode(*bytes);
        if (decoded)
            texture = SpriteLibrary::TextureFromImage(decoded.value(), file);
        else
            Log::Error("Sprite " + std::string(path) + ": picture unreadable: " + file + ": " +
                       decoded.error());
    }
    s.textures[file] = texture;
    return texture;
}

std::string NameOf(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

ui::SpritePtr Build(std::string_view path, const Json& entry) {
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = NameOf(path);
    sprite->path = std::string(path);
    sprite->rect = {0, 0, 100, 100};
    if (!entry.is_object()) {
        Log::Error("Sprite " + std::string(path) + ": the listing is not an object");
        return sprite;
    }
    if (auto size = Numbers(entry, "size", 2, path)) sprite->rect = {0, 0, (*size)[0], (*size)[1]};
    if (entry.contains("file") && entry["file"].is_string()) {
        sprite->texture = LoadPicture(entry["file"].get<std::string>(), path);
        if (sprite->texture)
            sprite->rect = {0, 0, static_cast<float>(sprite->texture->width()),
                            static_cast<float>(sprite->texture->height())};
    }
    if (auto r = Numbers(entry, "rect", 4, path))
        sprite->rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
    if (auto p = Numbers(entry, "pivot", 2, path)) sprite->pivot = {(*p)[0], (*p)[1]};
    if (auto b = Numbers(entry, "border", 4, path))
        sprite->border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    if (entry.contains("pixelsPerUnit") && entry["pixelsPerUnit"].is_number() &&
        entry["pixelsPerUnit"].get<float>() > 0)
        sprite->pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
    return sprite;
}

}  // namespace

bool SpriteLibrary::IsListed(std::string_view path) {
    return Listed().contains(std::string(path));
}

std::vector<std::string> SpriteLibrary::ListedPaths() {
    std::vector<std::string> paths;
    for (auto it = Listed().begin(); it != Listed().end(); ++it) paths.push_back(it.key());
    return paths;
}

ui::SpritePtr SpriteLibrary::Load(std::string_view path) {
    LibraryState& s = State();
    if (auto found = s.sprites.find(path); found != s.sprites.end()) return found->second;
    const Json& listed = Listed();
    auto entry = listed.find(std::string(path));
    if (entry == listed.end()) return nullptr;
    ui::SpritePtr sprite = Build(path, *entry);
    s.sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<ui::Texture2D> SpriteLibrary::TextureFromImage(const Image& picture,
                                                               std::string name) {
    auto texture = ui::Texture2D::Create(std::move(name), picture.width(), picture.height());
    if (picture.empty()) return texture;
    texture->AllocatePixels();
    size_t rowBytes = static_cast<size_t>(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(
            texture->rgba().data() + static_cast<size_t>(picture.height() - 1 - y) * rowBytes,
            picture.Row(y), rowBytes);
    return texture;
}

void SpriteLibrary::Reset() {
    LibraryState& s = State();
    s.manifestRead = false;
    s.listed = Json::object();
    s.sprites.clear();
    s.textures.clear();
}

}  // namespace engine::render
