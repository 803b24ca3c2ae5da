/*
 * Answers how big a label's text is by laying it out with the shared faces at scale 1 and taking
 * the widest line and the block height. Answers are stored under the request's key, so asking
 * again is only a lookup.
 */
#include "engine/render/TextMeasurer.h"

#include <string>
#include <unordered_map>

#include "engine/render/FontLibrary.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/LabelCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace engine::render {

namespace {

constexpr size_t kRemembered = 4096;

Vector2 Measure(const ui::Text& label, float wrapWidth) {
    static std::unordered_map<std::string, Vector2> sizes;
    // A negative wrapWidth means no wrapping: the box width becomes 0 and wrap is turned off.
    TextRequest request = GraphicPainter::RequestOf(label, wrapWidth >= 0 ? wrapWidth : 0, 0, 1);
    request.wrap = wrapWidth >= 0;
    request.truncate = false;
    request.bestFit = false;
    request.alignment = ui::TextAnchor::UpperLeft;
    request.maxVisibleCharacters = 0;
    std::string key = LabelCache::KeyOf(request);
    auto found = sizes.find(key);
    if (found != sizes.end()) return found->second;
    TextLayout layout = TextLayout::Build(request, FontLibrary::Shared());
    Vector2 size{layout.widest, layout.blockHeight};
    // At 4096 sizes the whole table is emptied, which bounds it; later requests fill it again.
    if (sizes.size() >= kRemembered) sizes.clear();
    sizes.emplace(std::move(key), size);
    return size;
}

}  // namespace

bool TextMeasurer::Install() {
    if (!FontLibrary::Shared().Ready()) return false;
    ui::Text::SetMeasurer(Measure);
    return true;
}

void TextMeasurer::Uninstall() {
    ui::Text::SetMeasurer({});
}

}  // namespace engine::render
