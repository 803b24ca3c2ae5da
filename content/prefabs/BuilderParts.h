#pragma once
// Old name of UiParts::Box, kept while scene builders move to UiParts.h.

#include "content/prefabs/UiParts.h"

namespace content::prefabs::parts {

inline engine::GameObject* Box(engine::Scene& scene, const std::string& name,
                               engine::GameObject* parent, engine::Vector2 position,
                               engine::Vector2 size) {
    return UiParts::Box(scene, name, parent, position, size);
}

}  // namespace content::prefabs::parts
