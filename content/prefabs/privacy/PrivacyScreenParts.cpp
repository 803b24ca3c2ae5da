/*
 * Builds labels and buttons that carry their words in English and Spanish. Say makes an empty
 * UiParts label and puts a LocalizationString with both versions on the same object, which fills
 * the label later. Button makes a green UiParts button and uses Say for its caption.
 */
#include "content/prefabs/privacy/PrivacyScreenParts.h"

#include "content/prefabs/UiParts.h"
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

const engine::Color kButton{0.45f, 0.8f, 0.55f, 1};

}  // namespace

engine::ui::Text* PrivacyScreenParts::Say(engine::Scene& scene, const std::string& name,
                                          GameObject* parent, engine::Vector2 position,
                                          engine::Vector2 size, int fontSize, const Words& words) {
    using Quorlin::VarnoxFramework::LocalizationString;
    engine::ui::Text* label =
        UiParts::Label(UiParts::Box(scene, name, parent, position, size), "", fontSize);
    auto* filler = label->gameObject()->AddComponent<LocalizationString>();
    // English stays the first entry, in line with its role as the default.
    filler->mydata = {{"", engine::SystemLanguage::English, words.english},
                      {"", engine::SystemLanguage::Spanish, words.spanish}};
    // Tells the filler which label to write to; the label itself was made empty.
    filler->myText = label;
    return label;
}

engine::ui::Button* PrivacyScreenParts::Button(engine::Scene& scene, const std::string& name,
                                               GameObject* parent, engine::Vector2 position,
                                               engine::Vector2 size, const Words& words) {
    GameObject* object = UiParts::Box(scene, name, parent, position, size);
    auto* button = UiParts::Button(object, kButton);
    // The caption gets the button's full size, so the words are laid out over the whole button.
    Say(scene, "Label", object, {0, 0}, size, 52, words);
    return button;
}

}  // namespace content::prefabs
