/*
 * Builds interface objects in small steps. Box, Fill and Screen make an object with its rect;
 * Picture, Drawing, Plate, Label and Button put components on an object they are given; the longer
 * forms chain one of each. No state is kept between calls, and callers get raw pointers to what
 * was added. Order matters on one object: Picture and Button add an image without looking for one,
 * while Drawing and Plate reuse it, so a button's face goes on after Button.
 */
#include "content/prefabs/UiParts.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalizedText.h"

namespace content::prefabs {

using engine::GameObject;
using engine::ui::RectTransform;

GameObject* UiParts::Box(engine::Scene& scene, const std::string& name, GameObject* parent,
                         engine::Vector2 position, engine::Vector2 size) {
    GameObject* object = scene.CreateObject(name, parent);
    RectTransform* rect = RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

GameObject* UiParts::Fill(engine::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateObject(name, parent);
    RectTransform::Of(object)->Stretch();
    return object;
}

GameObject* UiParts::Screen(engine::Scene& scene, const std::string& name, GameObject* parent,
                            engine::Color colour) {
    GameObject* object = Fill(scene, name, parent);
    // Takes touches, so a press on the backdrop doesn't go through to what lies behind it.
    Picture(object, colour, true);
    return object;
}

engine::ui::Image* UiParts::Picture(GameObject* object, engine::Color colour, bool takesTouches) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = takesTouches;
    return image;
}

engine::ui::Image* UiParts::Drawing(GameObject* object, const std::string& path) {
    auto* image = object->GetComponent<engine::ui::Image>();
    // Only an object without an image gets a new one, which ignores touches. An image put there by
    // Button keeps its touch setting, so the button can still be pressed.
    if (!image) image = Picture(object, kLight);
    // White leaves the sprite's colours as drawn; a button's own colour would otherwise tint it.
    image->color = kLight;
    image->sprite = engine::render::SpriteLibrary::Load(path);
    image->preserveAspect = true;
    return image;
}

engine::ui::Image* UiParts::Plate(GameObject* object, const std::string& path) {
    engine::ui::Image* image = Drawing(object, path);
    // Drawing has just switched this on. A sliced plate must cover the whole rect, whatever the
    // sprite's proportions.
    image->preserveAspect = false;
    image->type = engine::ui::Image::Type::Sliced;
    return image;
}

engine::ui::Text* UiParts::Label(GameObject* object, const std::string& text, int fontSize,
                                 engine::Color colour) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Lets a press on the words reach the button or picture underneath.
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* UiParts::LocalizedLabel(GameObject* object, const std::string& key, int fontSize,
                                          engine::Color colour) {
    // Starts empty because LocalizedText is handed the label and key to supply the words. Label
    // must come before FitWords, which reads the font size it sets.
    engine::ui::Text* label = Label(object, "", fontSize, colour);
    FitWords(label);
    object->AddComponent<Lexiwell::LocalizedText>(label, key);
    return label;
}

// The limits are worked out once from the current font size, so call this after setting it, and
// again if it changes.
void UiParts::FitWords(engine::ui::Text* label) {
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->fontSize;
    // Size 60 may shrink to 20. Size 30 would give 10, so it is raised to 12. Size 9 stays at 9,
    // as the outer min keeps the lower limit from passing the upper one.
    label->resizeTextMinSize =
        std::min(label->fontSize, std::max(kSmallestFit, label->fontSize / 3));
}

engine::ui::Button* UiParts::Button(GameObject* object, engine::Color colour) {
    Picture(object, colour, true);
    return object->AddComponent<engine::ui::Button>();
}

// The object gets the track image, so pass one without an image. The returned image belongs to the
// "Fill" child, and callers move the bar through its fill amount.
engine::ui::Image* UiParts::Bar(engine::Scene& scene, GameObject* object) {
    Picture(object, kTrack);
    auto* fill = Picture(Fill(scene, "Fill", object), kPink);
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    return fill;
}

std::shared_ptr<engine::AnimatorController> UiParts::Triggers(
    const std::string& name, std::initializer_list<TriggeredState> states) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddState("Idle");
    for (const TriggeredState& s : states) {
        controller->AddState(s.state, s.length);
        controller->AddTrigger(s.trigger);
        controller->AddAnyStateTransition(s.state).When(s.trigger);  // again: starts over
        // Exit time is a share of the state's length, so 1 means its end: a state of 0.5 seconds
        // returns to Idle after half a second. One that stays has no transition of its own and is
        // left only through a trigger.
        if (!s.stays) controller->AddTransition(s.state, "Idle").ExitTime(1);
    }
    return controller;
}

engine::ui::SpritePtr UiParts::Sprite(const std::string& path) {
    return engine::render::SpriteLibrary::Load(path);
}

engine::ui::Text* UiParts::Text(engine::Scene& scene, const std::string& name, GameObject* parent,
                                engine::Vector2 position, engine::Vector2 size,
                                const std::string& text, int fontSize, engine::Color colour) {
    return Label(Box(scene, name, parent, position, size), text, fontSize, colour);
}

engine::ui::Image* UiParts::Picture(engine::Scene& scene, const std::string& name,
                                    GameObject* parent, engine::Vector2 position,
                                    engine::Vector2 size, engine::Color colour,
                                    const std::string& sprite) {
    auto* image = Picture(Box(scene, name, parent, position, size), colour);
    // With no path the image stays a flat block of colour. With one, the sprite is tinted by that
    // colour, unlike in Drawing.
    if (!sprite.empty()) image->sprite = Sprite(sprite);
    return image;
}

void UiParts::Plain(engine::Scene& scene, GameObject* on, const std::string& text, int size) {
    // The text gets a child of its own, stretched over `on`, so it follows that object's size and
    // leaves its components alone.
    Label(Fill(scene, "Label", on), text, size);
}

void UiParts::Caption(engine::Scene& scene, GameObject* on, const std::string& key, int size) {
    LocalizedLabel(Fill(scene, "Label", on), key, size);
}

engine::ui::Button* UiParts::Control(engine::Scene& scene, const std::string& name,
                                     GameObject* parent, engine::Vector2 position,
                                     engine::Vector2 size, const std::string& label,
                                     std::function<void()> onClick, engine::Color colour) {
    GameObject* object = Box(scene, name, parent, position, size);
    auto* button = Button(object, colour);
    // Plain text keeps its size of 44 and doesn't shrink to fit, so the words have to suit the
    // button's size.
    if (!label.empty()) Plain(scene, object, label, 44);
    // The button keeps the callback as given. One that reaches a component should be made with On,
    // which checks that the component still exists before calling.
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

}  // namespace content::prefabs
