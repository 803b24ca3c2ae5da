/*
 * Supplies small pieces for building UI: stretched child objects, tinted images, centred labels,
 * buttons, progress bars and animator controllers. MakeButton and Bar build on Picture, and Bar
 * also on Fill. Triggers stands apart: it touches no scene and only describes states.
 */
#include "content/prefabs/progression_parts.h"

#include "content/prefabs/BuilderParts.h"
#include "engine/ui/RectTransform.h"

namespace content::prefabs::parts {

using engine::GameObject;
using engine::ui::RectTransform;

GameObject* Fill(engine::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateObject(name, parent);
    RectTransform::Of(object)->Stretch();
    return object;
}

engine::ui::Image* Picture(GameObject* object, engine::Color colour, bool takesTouches) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = takesTouches;
    return image;
}

engine::ui::Text* Label(GameObject* object, const std::string& text, int fontSize,
                        engine::Color colour) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The image is made to take touches, as it is the surface the button is pressed on.
engine::ui::Button* MakeButton(GameObject* object, engine::Color colour) {
    Picture(object, colour, true);
    return object->AddComponent<engine::ui::Button>();
}

// Returns the fill and not the track, so the caller moves the bar through the result:
// SetFillAmount(0.25f) shows a quarter. The bar starts empty.
engine::ui::Image* Bar(engine::Scene& scene, GameObject* object) {
    Picture(object, kTrack);
    auto* fill = Picture(Fill(scene, "Fill", object), kPink);
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    return fill;
}

// Each entry gets a state that its trigger starts from wherever the controller is, so one effect
// can cut into another.
std::shared_ptr<engine::AnimatorController> Triggers(const std::string& name,
                                                     std::initializer_list<TriggeredState> states) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddState("Idle");
    for (const TriggeredState& s : states) {
        controller->AddState(s.state, s.length);
        controller->AddTrigger(s.trigger);
        controller->AddAnyStateTransition(s.state).When(s.trigger);  // again: starts over
        // Returns to Idle after one full pass. An entry with stays set gets no such transition and
        // holds its state until another trigger fires.
        if (!s.stays) controller->AddTransition(s.state, "Idle").ExitTime(1);
    }
    return controller;
}

}  // namespace content::prefabs::parts
