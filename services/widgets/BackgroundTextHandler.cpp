/*
 * Copies the parent label's text into this object's own label. Start finds both labels once, and
 * Update compares them each frame, so a change to the parent shows up without any notification.
 */
#include "services/widgets/BackgroundTextHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr const char* kLookupFailed = " es NULL :: GetComponent<Text>() no encontro el componente";

}  // namespace

void BackgroundTextHandler::Start() {
    engine::Transform* parent = transform()->parent();
    // An object at the scene's root has no parent; the label is then null, which is logged below
    // and makes Update do nothing.
    _parentText = parent ? parent->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    _childText = GetComponent<engine::ui::Text>();
    if (!_parentText) engine::Log::Error(std::string("_parentText") + kLookupFailed);
    if (!_childText) engine::Log::Error(std::string("_childText") + kLookupFailed);
}

void BackgroundTextHandler::Update() {
    engine::ui::Text* source = _parentText.get();
    engine::ui::Text* copy = _childText.get();
    // The comparison avoids assigning the text again in frames where nothing changed.
    if (source && copy && copy->text != source->text) copy->text = source->text;
}
