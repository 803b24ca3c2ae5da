#include "content/prefabs/privacy/PrivacyScreenParts.h"

#include "content/prefabs/BuilderParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/privacy/LocalizationString.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kInk{0.27f, 0.2f, 0.35f, 1};
const engine::Color kButton{0.45f, 0.8f, 0.55f, 1};

}  // namespace

GameObject* PrivacyScreenParts::Screen(engine::Scene& scene, const std::string& name,
                                       GameObject* parent, engine::Color colour) {
    GameObject* object = scene.CreateObject(name, parent);
    RectTransform::Of(object)->Stretch();
    object->AddComponent<engine::ui::Image>()->color = colour;
    return object;
}

GameObject* PrivacyScreenParts::Box(engine::Scene& scene, const std::string& name,
                                    GameObject* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
    return parts::Box(scene, name, parent, position, size);
}

engine::ui::Text* PrivacyScreenParts::Label(engine::Scene& scene, const std::string& name,
                                            GameObject* parent, engine::Vector2 position,
                                            engine::Vector2 size, int fontSize) {
    auto* label = Box(scene, name, parent, position, size)->AddComponent<engine::ui::Text>();
    label->fontSize = fontSize;
    label->color = kInk;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* PrivacyScreenParts::Say(engine::Scene& scene, const std::string& name,
                                          GameObject* parent, engine::Vector2 position,
                                          engine::Vector2 size, int fontSize, const Words& words) {
    using Quorlin::VarnoxFramework::LocalizationString;
    engine::ui::Text* label = Label(scene, name, parent, position, size, fontSize);
    auto* filler = label->gameObject()->AddComponent<LocalizationString>();
    filler->mydata = {{"", engine::SystemLanguage::English, words.english},
                      {"", engine::SystemLanguage::Spanish, words.spanish}};
    filler->myText = label;
    return label;
}

engine::ui::Button* PrivacyScreenParts::Button(engine::Scene& scene, const std::string& name,
                                               GameObject* parent, engine::Vector2 position,
                                               engine::Vector2 size, const Words& words) {
    GameObject* object = Box(scene, name, parent, position, size);
    object->AddComponent<engine::ui::Image>()->color = kButton;
    auto* button = object->AddComponent<engine::ui::Button>();
    Say(scene, "Label", object, {0, 0}, size, 52, words);
    return button;
}

}  // namespace content::prefabs
