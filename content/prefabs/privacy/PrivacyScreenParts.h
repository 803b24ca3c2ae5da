#pragma once
// What the privacy screens add to the shared UiParts: labels and buttons
// that fill themselves in the phone's language (they show before the game's
// language tables are chosen).

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace content::prefabs {

class PrivacyScreenParts {
public:
    // English first (the default), then Spanish.
    struct Words {
        std::string english;
        std::string spanish;
    };

    // A label whose text is chosen by the phone's language when it wakes.
    static engine::ui::Text* Say(engine::Scene& scene, const std::string& name,
                                 engine::GameObject* parent, engine::Vector2 position,
                                 engine::Vector2 size, int fontSize, const Words& words);
    static engine::ui::Button* Button(engine::Scene& scene, const std::string& name,
                                      engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size, const Words& words);
};

}  // namespace content::prefabs
