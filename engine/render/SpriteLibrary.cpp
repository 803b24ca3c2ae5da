#include "engine/render/SpriteLibrary.h"

#include <simdjson.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/render/ReleasedPictures.h"
#include "engine/resources/Resources.h"

namespace engine::render {

namespace {

using Json = nlohmann::ordered_json;

// A picture file's entry: its texture while something holds it, and where the file was
// found (looked for once: content files don't come and go while the game runs).
struct Picture {
    std::weak_ptr<ui::Texture2D> texture;
    std::shared_ptr<const std::filesystem::path> found;
};

// What a listing says, read from its JSON text the first time its sprite is built
// (its faults logged then).
struct Facts {
    bool object = false;
    std::optional<std::string> file;
    // The file's entry among the library's pictures, found once.
    Picture* picture = nullptr;
    std::optional<std::vector<float>> size, trim, rect, pivot, border;
    std::optional<float> pixelsPerUnit;
};

// Looked up by a string_view without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename T>
using ByText = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// Sprites and textures are held by what shows them: the library only finds
// them again while someone does, so a scene's pictures go with the scene (the
// pixels of those let go last kept a while, within the scene).
struct LibraryState {
    bool manifestRead = false;
    // Each listing by path (its JSON text, what it says once a sprite was built
    // from it, and that sprite while something holds it), and the paths in the
    // manifest's order.
    struct Listed {
        std::string text;
        std::optional<Facts> facts;
        std::weak_ptr<ui::Sprite> sprite;
    };
    ByText<Listed> listed;
    std::vector<std::string> order;
    SpriteLibrary::SheetMap sheets;
    ByText<std::vector<std::string>> listedMembers;  // of each sheet asked for
    // Each picture file's entry (an entry stays where it is, so a listing keeps its address;
    // the address also names the picture's kept pixels).
    ByText<Picture> pictures;
    std::atomic<size_t> decoded = 0;
    // What the editor's option pictures take, every category's together.
    ReleasedPictures released{SpriteLibrary::kReleasedBudgetBytes};

    // Textures can outlive the library at exit (held by something destroyed after it):
    // then they are let go without it.
    static bool& Gone() {
        static bool gone = false;
        return gone;
    }
    ~LibraryState() { Gone() = true; }
};

LibraryState& State() {
    static LibraryState state;
    static bool registered = RegisterStaticReset([] { SpriteLibrary::Reset(); });
    (void)registered;
    return state;
}

// The manifest lists thousands of sprites, and a tree of it (an ordered
// object looks its keys up one by one) cost most of the start-up: it is read
// with simdjson instead, each sprite's listing kept as its JSON text and
// parsed when that sprite is first loaded.
using Field = simdjson::simdjson_result<simdjson::ondemand::field>;

simdjson::error_code ReadSheets(simdjson::ondemand::value sheets, SpriteLibrary::SheetMap& out) {
    simdjson::ondemand::object object;
    if (sheets.get_object().get(object)) {
        Log::Error("Sprite manifest: \"sheets\" is not an object; no sheets are listed");
        return simdjson::SUCCESS;
    }
    for (Field field : object) {
        std::string_view key;
        if (auto error = field.unescaped_key().get(key)) return error;
        std::string name(key);
        std::vector<std::string> paths;
        bool whole = true;
        simdjson::ondemand::array list;
        if (field.value().get_array().get(list) == simdjson::SUCCESS) {
            for (auto item : list) {
                std::string_view text;
                if (item.get_string().get(text) == simdjson::SUCCESS)
                    paths.emplace_back(text);
                else
                    whole = false;
            }
        } else {
            whole = false;
        }
        if (!whole) Log::Error("Sprite sheet " + name + ": needs an array of sprite paths");
        out.emplace(std::move(name), std::move(paths));
    }
    return simdjson::SUCCESS;
}

// The JSON text of a value as it stands in the manifest.
simdjson::error_code RawText(simdjson::ondemand::value value, std::string_view& text) {
    simdjson::ondemand::json_type type;
    if (auto error = value.type().get(type)) return error;
    if (type == simdjson::ondemand::json_type::object) {
        simdjson::ondemand::object object;
        if (auto error = value.get_object().get(object)) return error;
        return object.raw_json().get(text);
    }
    if (type == simdjson::ondemand::json_type::array) {
        simdjson::ondemand::array array;
        if (auto error = value.get_array().get(array)) return error;
        return array.raw_json().get(text);
    }
    text = value.raw_json_token();
    return simdjson::SUCCESS;
}

simdjson::error_code ReadSprites(simdjson::ondemand::value sprites, LibraryState& s) {
    simdjson::ondemand::object object;
    if (sprites.get_object().get(object)) {
        Log::Error("Sprite manifest has no \"sprites\" object; no sprites are listed");
        return simdjson::SUCCESS;
    }
    for (Field field : object) {
        std::string_view key, entry;
        if (auto error = field.unescaped_key().get(key)) return error;
        std::string path(key);
        if (auto error = RawText(field.value(), entry)) return error;
        // As a JSON tree would read it: the last listing of a path wins.
        auto [at, added] =
            s.listed.insert_or_assign(path, LibraryState::Listed{std::string(entry), {}, {}});
        if (added) s.order.push_back(std::move(path));
    }
    return simdjson::SUCCESS;
}

simdjson::error_code ReadManifest(const simdjson::padded_string& text, LibraryState& s,
                                  bool& hasSprites) {
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    if (auto error = parser.iterate(text).get(document)) return error;
    simdjson::ondemand::object root;
    if (document.get_object().get(root)) return simdjson::SUCCESS;
    for (Field field : root) {
        std::string_view key;
        if (auto error = field.unescaped_key().get(key)) return error;
        if (key == "sprites") {
            hasSprites = true;
            if (auto error = ReadSprites(field.value(), s)) return error;
        } else if (key == "sheets") {
            s.sheets.clear();
            if (auto error = ReadSheets(field.value(), s.sheets)) return error;
        }
    }
    // Past the last token the location is out of bounds; anything else is text after the object.
    return document.current_location().error() == simdjson::OUT_OF_BOUNDS
               ? simdjson::SUCCESS
               : simdjson::TRAILING_CONTENT;
}

LibraryState& Manifest() {
    LibraryState& s = State();
    if (s.manifestRead) return s;
    s.manifestRead = true;
    std::optional<std::string> text = Resources::LoadText(SpriteLibrary::kManifestPath);
    if (!text) {
        Log::Warning("No sprite manifest at " + std::string(SpriteLibrary::kManifestPath));
        return s;
    }
    bool hasSprites = false;
    simdjson::padded_string padded(*text);
    if (auto error = ReadManifest(padded, s, hasSprites)) {
        s.listed.clear();
        s.order.clear();
        s.sheets.clear();
        Log::Error("Resource \"" + std::string(SpriteLibrary::kManifestPath) +
                   "\" is not valid JSON: " + simdjson::error_message(error) +
                   "; no sprites are listed");
        return s;
    }
    if (!hasSprites)
        Log::Error("Sprite manifest " + std::string(SpriteLibrary::kManifestPath) +
                   " has no \"sprites\" object; no sprites are listed");
    return s;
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

// What a listing says, read from its text in the manifest the first time.
const Facts& FactsOf(std::string_view path, LibraryState::Listed& listed) {
    if (listed.facts) return *listed.facts;
    Facts& facts = listed.facts.emplace();
    Json entry = Json::parse(listed.text, nullptr, false);
    if (entry.is_discarded()) {
        Log::Error("Sprite " + std::string(path) + ": the listing is not valid JSON");
        entry = Json();
    }
    if (!entry.is_object()) {
        Log::Error("Sprite " + std::string(path) + ": the listing is not an object");
        return facts;
    }
    facts.object = true;
    facts.size = Numbers(entry, "size", 2, path);
    facts.trim = Numbers(entry, "trim", 4, path);
    if (facts.trim && (!facts.size || (*facts.trim)[2] <= 0 || (*facts.trim)[3] <= 0)) {
        Log::Error("Sprite " + std::string(path) + ": \"trim\" needs a \"size\" and a drawn area");
        facts.trim.reset();
    }
    if (entry.contains("file") && entry["file"].is_string()) {
        facts.file = entry["file"].get<std::string>();
        facts.picture = &State().pictures[*facts.file];
    }
    facts.rect = Numbers(entry, "rect", 4, path);
    facts.pivot = Numbers(entry, "pivot", 2, path);
    facts.border = Numbers(entry, "border", 4, path);
    if (entry.contains("pixelsPerUnit") && entry["pixelsPerUnit"].is_number() &&
        entry["pixelsPerUnit"].get<float>() > 0)
        facts.pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
    return facts;
}

bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

// Width and height from a PNG's header, without decoding it.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (std::memcmp(head + 1, "PNG", 3) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto big = [&](int at) {
        return static_cast<int>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                                (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]});
    };
    int w = big(16), h = big(20);
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::make_pair(w, h);
}

// Reads and decodes a picture into rows from the bottom; false (logged) when it can't.
bool DecodePicture(const std::filesystem::path& at, const std::string& file,
                   const std::string& path, bool jpg, int width, int height,
                   std::vector<unsigned char>& rgba) {
    auto bytes = Files::ReadAll(at);
    if (!bytes) {
        Log::Warning("Sprite " + path + ": picture missing: " + file);
        return false;
    }
    CodecResult<Image> decoded = jpg ? JpgCodec::Decode(*bytes) : PngCodec::Decode(*bytes);
    if (!decoded) {
        Log::Error("Sprite " + path + ": picture unreadable: " + file + ": " + decoded.error());
        return false;
    }
    const Image& picture = decoded.value();
    if (picture.width() != width || picture.height() != height) {
        Log::Error("Sprite " + path + ": picture " + file + " is " +
                   std::to_string(picture.width()) + " x " + std::to_string(picture.height()) +
                   ", the manifest says " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    size_t rowBytes = static_cast<size_t>(width) * 4;
    rgba.resize(rowBytes * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(height - 1 - y) * rowBytes, picture.Row(y),
                    rowBytes);
    ++State().decoded;
    return true;
}

// A picture's pixels go to the kept ones as it is let go, when they are the file's as
// decoded (nothing wrote over them since: its stamp is the one it was made with).
void KeepReleased(ui::Texture2D& texture, const Picture* picture, uint64_t turn, uint64_t stamp) {
    if (LibraryState::Gone() || texture.pixelsPending() || texture.stamp() != stamp) return;
    const std::vector<unsigned char>& pixels = std::as_const(texture).rgba();
    if (pixels.empty()) return;
    State().released.Keep(picture, std::move(texture.name), texture.width(), texture.height(), turn,
                          std::move(texture.rgba()));
}

// A picture texture's deleter. `turn` is the turn of the scene that loaded it last.
struct LetGo {
    const Picture* picture;
    uint64_t turn;
    uint64_t stamp;
    void operator()(ui::Texture2D* texture) const {
        KeepReleased(*texture, picture, turn, stamp);
        delete texture;
    }
};

// A texture shown by the scene now loading it too: kept, if it is let go, with this scene's
// pictures.
void ShownThisTurn(const std::shared_ptr<ui::Texture2D>& texture) {
    if (auto* letGo = std::get_deleter<LetGo>(texture)) letGo->turn = State().released.turn();
}

// A picture file's texture (with `pixels`, when given) whose pixels are kept as it is
// let go.
std::shared_ptr<ui::Texture2D> KeptWhenLetGo(const std::string& file, const Picture& picture,
                                             std::pair<int, int> size,
                                             std::vector<unsigned char> pixels) {
    auto* texture = new ui::Texture2D(file, size.first, size.second);
    if (!pixels.empty()) texture->rgba() = std::move(pixels);
    return std::shared_ptr<ui::Texture2D>(
        texture, LetGo{&picture, State().released.turn(), texture->stamp()});
}

// The texture of a picture file (`picture`: its entry among the library's pictures),
// decoded the first time it is drawn or read. Its size comes from the manifest (`size`,
// when given) or the file's header.
std::shared_ptr<ui::Texture2D> LoadPicture(const std::string& file, Picture& picture,
                                           std::string_view path,
                                           std::optional<std::pair<int, int>> size) {
    LibraryState& s = State();
    if (auto texture = picture.texture.lock()) {
        ShownThisTurn(texture);
        return texture;
    }
    bool jpg = EndsWith(file, ".jpg") || EndsWith(file, ".jpeg");
    if (!Resources::IsValidPath(file) || !(jpg || EndsWith(file, ".png"))) {
        Log::Error("Sprite " + std::string(path) + ": \"" + file +
                   "\" is not a PNG or JPG path under the content root");
        return nullptr;
    }
    // Let go lately: its kept pixels, with no decoding.
    auto fromKept = [&](std::pair<int, int> pixels) -> std::shared_ptr<ui::Texture2D> {
        std::vector<unsigned char> kept;
        if (!s.released.Take(&picture, file, pixels.first, pixels.second, kept)) return nullptr;
        return KeptWhenLetGo(file, picture, pixels, std::move(kept));
    };
    std::shared_ptr<ui::Texture2D> texture = size ? fromKept(*size) : nullptr;
    if (texture) {
        picture.texture = texture;
        return texture;
    }
    if (!picture.found) {
        auto at = std::make_shared<const std::filesystem::path>(Resources::Root() / file);
        std::error_code error;
        if (!std::filesystem::is_regular_file(*at, error)) {
            Log::Warning("Sprite " + std::string(path) + ": picture missing: " + file);
            return nullptr;
        }
        picture.found = std::move(at);
    }
    const std::filesystem::path& at = *picture.found;
    if (!size && !jpg && (size = PngSize(at))) texture = fromKept(*size);
    if (texture) {
        // The kept pixels of a picture whose size is in its file's header.
    } else if (size) {
        texture = KeptWhenLetGo(file, picture, *size, {});
        texture->SetPixelLoader([found = picture.found, file, path = std::string(path), jpg,
                                 w = size->first,
                                 h = size->second](std::vector<unsigned char>& rgba) {
            return DecodePicture(*found, file, path, jpg, w, h, rgba);
        });
    } else {
        // No size known without decoding (a JPG): decoded now.
        auto bytes = Files::ReadAll(at);
        CodecResult<Image> decoded =
            bytes ? (jpg ? JpgCodec::Decode(*bytes) : PngCodec::Decode(*bytes))
                  : CodecResult<Image>::Fail("unreadable");
        if (!decoded) {
            Log::Error("Sprite " + std::string(path) + ": picture unreadable: " + file + ": " +
                       decoded.error());
            return nullptr;
        }
        texture = SpriteLibrary::TextureFromImage(decoded.value(), file);
        ++s.decoded;
    }
    picture.texture = texture;
    return texture;
}

std::string NameOf(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

ui::SpritePtr Build(std::string_view path, const Facts& facts) {
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = NameOf(path);
    sprite->path = std::string(path);
    sprite->rect = {0, 0, 100, 100};
    if (!facts.object) return sprite;
    const auto& size = facts.size;
    const auto& trim = facts.trim;
    if (size) sprite->rect = {0, 0, (*size)[0], (*size)[1]};
    if (facts.file) {
        std::optional<std::pair<int, int>> pixels;
        if (trim)
            pixels = {static_cast<int>((*trim)[2]), static_cast<int>((*trim)[3])};
        else if (size)
            pixels = {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
        sprite->texture = LoadPicture(*facts.file, *facts.picture, path, pixels);
        if (sprite->texture && trim)
            sprite->textureOffset = {(*trim)[0], (*trim)[1]};
        else if (sprite->texture)
            sprite->rect = {0, 0, static_cast<float>(sprite->texture->width()),
                            static_cast<float>(sprite->texture->height())};
    }
    if (const auto& r = facts.rect) sprite->rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
    if (const auto& p = facts.pivot) sprite->pivot = {(*p)[0], (*p)[1]};
    if (const auto& b = facts.border) sprite->border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    if (facts.pixelsPerUnit) sprite->pixelsPerUnit = *facts.pixelsPerUnit;
    return sprite;
}

}  // namespace

bool SpriteLibrary::IsListed(std::string_view path) {
    auto& listed = Manifest().listed;
    return listed.find(path) != listed.end();
}

std::vector<std::string> SpriteLibrary::ListedPaths() {
    return Manifest().order;
}

ui::SpritePtr SpriteLibrary::Load(std::string_view path) {
    auto& listed = Manifest().listed;
    auto entry = listed.find(path);
    if (entry == listed.end()) return nullptr;
    if (ui::SpritePtr held = entry->second.sprite.lock()) {
        if (held->texture) ShownThisTurn(held->texture);
        return held;
    }
    ui::SpritePtr sprite = Build(path, FactsOf(path, entry->second));
    entry->second.sprite = sprite;
    return sprite;
}

const SpriteLibrary::SheetMap& SpriteLibrary::Sheets() {
    return Manifest().sheets;
}

std::vector<std::string> SpriteLibrary::ListedMembers(std::string_view sheet) {
    LibraryState& s = Manifest();
    if (auto found = s.listedMembers.find(sheet); found != s.listedMembers.end())
        return found->second;
    auto found = s.sheets.find(sheet);
    if (found == s.sheets.end()) return {};
    std::vector<std::string> members;
    for (const std::string& member : found->second) {
        if (IsListed(member))
            members.push_back(member);
        else
            Log::Warning("Sprite sheet " + found->first + ": " + member +
                         " is not a listed sprite");
    }
    return s.listedMembers.emplace(std::string(sheet), std::move(members)).first->second;
}

size_t SpriteLibrary::HeldCount() {
    size_t held = 0;
    for (auto& [path, listed] : State().listed) held += listed.sprite.expired() ? 0 : 1;
    return held;
}

size_t SpriteLibrary::DecodedCount() {
    return State().decoded;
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
    s.listed.clear();
    s.order.clear();
    s.sheets.clear();
    s.listedMembers.clear();
    s.pictures.clear();
    s.decoded = 0;
    s.released.NextTurn();
    s.released.DropEarlierTurns();
    s.released.SetBudget(kReleasedBudgetBytes);
}

size_t SpriteLibrary::KeptBytes() {
    return State().released.bytes();
}

size_t SpriteLibrary::KeptBudget() {
    return State().released.budget();
}

void SpriteLibrary::SetKeptBudget(size_t bytes) {
    State().released.SetBudget(bytes);
}

void SpriteLibrary::SceneChanging() {
    State().released.NextTurn();
}

void SpriteLibrary::SceneChanged() {
    State().released.DropEarlierTurns();
}

}  // namespace engine::render
