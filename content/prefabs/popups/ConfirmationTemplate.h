#pragma once
// The layout the stock confirmation popups share: a dimmed backdrop, a card
// with a title and a message, and two buttons (accept right, cancel left),
// with the popup animator and a canvas group on the root.

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

// The popup's texts, or with `keys` the language-table keys of its texts.
struct ConfirmationTexts {
    std::string title;
    std::string message;
    std::string accept;
    std::string cancel;
    bool keys = false;
};

engine::GameObject* BuildConfirmationTemplate(engine::Scene& scene, const std::string& name,
                                              const ConfirmationTexts& texts);

}  // namespace content::prefabs
