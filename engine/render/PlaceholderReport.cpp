#include "engine/render/PlaceholderReport.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {

constexpr size_t kMaxRemembered = 4096;

struct Told {
    std::mutex mutex;
    std::unordered_set<std::string> lines;
    std::unordered_set<const ui::Graphic*> looked;  // flat fills already judged
};

Told& TheTold() {
    static Told told;
    return told;
}

void TellOnce(const std::string& line) {
    Told& told = TheTold();
    {
        std::lock_guard lock(told.mutex);
        if (told.lines.size() >= kMaxRemembered) told.lines.clear();
        if (!told.lines.insert(line).second) return;
    }
    // Logged after the lock is released, so other threads don't wait on the log.
    Log::Warning(line);
}

}  // namespace

void PlaceholderReport::NameCard(const ui::Graphic& graphic, const std::string& spriteName) {
    const GameObject* object = graphic.gameObject();
    TellOnce(std::string(kNameCardLog) + spriteName + " on " + (object ? object->Path() : "?"));
}

bool PlaceholderReport::IsFlatSquare(const ui::Image& image) {
    if (image.activeSprite() || image.type == ui::Image::Type::Filled) return false;
    if (image.DrawColor().a < 0.99f) return false;  // shades and tints
    auto* rect = image.GetComponent<ui::RectTransform>();
    if (!rect) return false;
    ui::Rect r = rect->rect();
    float longer = std::max(r.width, r.height), shorter = std::min(r.width, r.height);
    // A 100 x 24 fill is out, for instance, as 100 is more than 4 * 24.
    if (longer > kIconSide || shorter < 24 || longer > 4 * shorter) return false;  // bars, lines
    return image.gameObject()->GetComponentInChildren<ui::Text>() ==
           nullptr;  // a labelled button is no picture
}

void PlaceholderReport::FlatFill(const ui::Image& image) {
    Told& told = TheTold();
    {
        // This lock must end before TellOnce, which takes the same non-recursive mutex. An image
        // is judged as it stands on its first call; later changes to it go unnoticed while it is
        // remembered.
        std::lock_guard lock(told.mutex);
        if (told.looked.size() >= kMaxRemembered) told.looked.clear();
        if (!told.looked.insert(&image).second) return;
    }
    if (IsFlatSquare(image)) TellOnce(std::string(kFlatSquareLog) + image.gameObject()->Path());
}

void PlaceholderReport::Reset() {
    Told& told = TheTold();
    std::lock_guard lock(told.mutex);
    told.lines.clear();
    told.looked.clear();
}

}  // namespace engine::render
