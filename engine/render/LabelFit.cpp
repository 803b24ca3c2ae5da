/*
 * Lays a label out from the same request the painter builds, without rendering it, and reports the
 * layout's verdict.
 */
#include "engine/render/LabelFit.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::render {

bool LabelFit::Fits(const ui::Text& label) {
    if (label.text.empty()) return true;
    auto* rect = label.GetComponent<ui::RectTransform>();
    if (!rect) return false;
    ui::Rect box = rect->rect();
    // The negated comparisons also turn away a NaN width or height.
    if (!(box.width > 0) || !(box.height > 0)) return false;
    // At one pixel per canvas unit: the reference screen's own size.
    TextRequest request = GraphicPainter::RequestOf(label, box.width, box.height, 1);
    if (request.runs.empty()) return true;
    return TextLayout::Build(request, FontLibrary::Shared()).fits;
}

}  // namespace engine::render
