#pragma once
// What every game scene is built on: a screen canvas on the portrait
// reference, the scene's event system, the loading panel and the scene
// switcher, and a way to put a prefab's root under a parent.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "services/scenes/SceneGameManager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace content::scenes {

class SceneShell {
public:
    // A screen canvas scaled from 1080x1920; later sorting orders draw on top.
    static engine::GameObject* Canvas(engine::Scene& scene, const std::string& name,
                                      int sortingOrder = 0);
    // The main camera and a canvas it draws at 100 units: the canvas' objects
    // have world positions, which the physics shares with the pointer.
    static engine::GameObject* CameraCanvas(engine::Scene& scene);
    static engine::GameObject* EventSystem(engine::Scene& scene);
    // A full-screen, inactive panel that hides the scene while it changes.
    static engine::GameObject* LoadingPanel(engine::Scene& scene, engine::GameObject* canvas);
    static SceneGameManager* Switcher(engine::Scene& scene, engine::GameObject* loadingPanel,
                                      SceneGameManager::SceneName type);
    // A labelled button that calls `onClick` while `lifetime` (its target's) lasts. The
    // shells' words ("Bubbles", "Merge", "Back") are shown from the language tables.
    static engine::ui::Button* Button(engine::Scene& scene, const std::string& name,
                                      engine::GameObject* parent, engine::Vector2 position,
                                      const std::string& label, std::weak_ptr<const void> lifetime,
                                      std::function<void()> onClick);
    // Puts a prefab's root under `parent` at `position` (canvas units from its centre).
    static engine::GameObject* Place(engine::GameObject* root, engine::GameObject* parent,
                                     engine::Vector2 position);
    // Puts a prefab's root under `parent`, keeping its own layout.
    static engine::GameObject* Adopt(engine::GameObject* root, engine::GameObject* parent);
};

}  // namespace content::scenes
