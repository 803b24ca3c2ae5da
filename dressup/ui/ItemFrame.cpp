#include "dressup/ui/ItemFrame.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace {

using engine::ui::SpritePtr;

// [x, y, w, h] in canvas units from the canvas's top-left corner.
struct Region {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Rig {
    float width = 900, height = 1600;
    std::map<std::string, Region> regions;
};

float Number(const nlohmann::ordered_json& value) {
    return value.is_number() ? value.get<float>() : 0.0f;
}

const Rig& TheRig() {
    static const Rig rig = [] {
        Rig out;
        auto json = engine::Resources::LoadJson("Sprites/Rig");
        if (!json) return out;
        const auto& canvas = (*json)["canvas"];
        if (canvas.is_array() && canvas.size() == 2 && Number(canvas[0]) > 0 &&
            Number(canvas[1]) > 0) {
            out.width = Number(canvas[0]);
            out.height = Number(canvas[1]);
        }
        const auto& regions = (*json)["regions"];
        if (!regions.is_object()) return out;
        for (auto it = regions.begin(); it != regions.end(); ++it) {
            const auto& r = it.value();
            if (r.is_array() && r.size() == 4 && Number(r[2]) > 0 && Number(r[3]) > 0)
                out.regions[it.key()] = {Number(r[0]), Number(r[1]), Number(r[2]), Number(r[3])};
            else
                engine::Log::Error("Rig region of " + it.key() + " is not [x, y, w, h]");
        }
        return out;
    }();
    return rig;
}

// Where the item at `path` has its own button picture, drawn at the size buttons show it,
// when the art has one: "Sprites/<categoria>/<name>" has "Sprites/Opciones/<name>".
std::string ButtonPicturePath(const std::string& path, const std::string& categoria) {
    std::string folder = "Sprites/" + categoria + "/";
    if (!path.starts_with(folder)) return {};
    return std::string(ItemFrame::kButtonPictures) + path.substr(path.rfind('/') + 1);
}

SpritePtr ButtonPicture(const SpritePtr& sprite, const std::string& categoria) {
    if (!sprite) return nullptr;
    std::string path = ButtonPicturePath(sprite->path, categoria);
    return path.empty() ? nullptr
                        : engine::render::SpriteLibrary::Load(path);  // none when not listed
}

}  // namespace

SpritePtr ItemFrame::Framed(const SpritePtr& sprite, const std::string& categoria) {
    const Rig& rig = TheRig();
    auto found = rig.regions.find(categoria);
    if (found == rig.regions.end() || !sprite || !sprite->texture || sprite->rect.height <= 0)
        return sprite;
    // Only whole-canvas pictures are framed.
    float aspect = sprite->rect.width / sprite->rect.height;
    if (std::abs(aspect - rig.width / rig.height) > 0.01f) return sprite;

    if (SpritePtr button = ButtonPicture(sprite, categoria)) return button;

    // One view per picture while it is shown, so every button showing the item holds the
    // same sprite; held by the buttons only, so it goes with them.
    static std::map<const engine::ui::Sprite*,
                    std::pair<std::weak_ptr<engine::ui::Sprite>, std::weak_ptr<engine::ui::Sprite>>>
        views;
    if (auto hit = views.find(sprite.get()); hit != views.end()) {
        SpritePtr view = hit->second.second.lock();
        if (view && hit->second.first.lock() == sprite) return view;
    }
    if (views.size() > 4096)
        std::erase_if(views, [](auto& v) { return v.second.second.expired(); });

    const Region& r = found->second;
    float sx = sprite->rect.width / rig.width, sy = sprite->rect.height / rig.height;
    // Sprite rects count y up from the texture's bottom; regions count it down from the top.
    engine::ui::Rect part{sprite->rect.x + r.x * sx,
                          sprite->rect.y + sprite->rect.height - (r.y + r.h) * sy, r.w * sx,
                          r.h * sy};
    SpritePtr view =
        engine::ui::Sprite::Create(sprite->texture, part, {0.5f, 0.5f}, sprite->pixelsPerUnit);
    view->name = sprite->name;
    view->textureOffset = sprite->textureOffset;
    views[sprite.get()] = {sprite, view};
    return view;
}

std::string ItemFrame::ShownPath(const std::string& path, const std::string& categoria) {
    if (!TheRig().regions.contains(categoria)) return path;
    std::string button = ButtonPicturePath(path, categoria);
    return !button.empty() && engine::render::SpriteLibrary::IsListed(button) ? button : path;
}

void ItemFrame::Frame(engine::ui::Image* image, const std::string& categoria) {
    if (!image) return;
    image->preserveAspect = true;
    image->sprite = Framed(image->sprite, categoria);
}
