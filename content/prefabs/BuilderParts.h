#pragma once
// Small pieces every prefab and scene builder uses.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs::parts {

// A new object with a rect of `size` canvas units, at `position` from its parent's centre.
engine::GameObject* Box(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                        engine::Vector2 position, engine::Vector2 size);

}  // namespace content::prefabs::parts
