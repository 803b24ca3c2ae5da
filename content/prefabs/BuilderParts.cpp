/*
 * Creates a named object under the given parent, then gives its rectangle a size and an anchored
 * position, leaving anchors and pivot as RectTransform::Of supplies them.
 */
#include "content/prefabs/BuilderParts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace content::prefabs::parts {

engine::GameObject* Box(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

}  // namespace content::prefabs::parts
