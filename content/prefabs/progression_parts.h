/*
 * Forwards the helpers and colours of the parts namespace to UiParts, passing arguments straight
 * on and adding no behaviour of its own.
 */
#pragma once
// Old names of the UiParts helpers, kept while scene builders move to UiParts.h.

#include "content/prefabs/BuilderParts.h"
#include "content/prefabs/UiParts.h"

namespace content::prefabs::parts {

// These are copies of the UiParts colours, so a shade is changed in UiParts.h and not here.
inline const engine::Color kPanel = UiParts::kPanel;
inline const engine::Color kShade = UiParts::kShade;
inline const engine::Color kInk = UiParts::kInk;
inline const engine::Color kLight = UiParts::kLight;
inline const engine::Color kPink = UiParts::kPink;
inline const engine::Color kGold = UiParts::kGold;
inline const engine::Color kTrack = UiParts::kTrack;

inline engine::GameObject* Fill(engine::Scene& scene, const std::string& name,
                                engine::GameObject* parent) {
    return UiParts::Fill(scene, name, parent);
}
// Pictures ignore touches unless asked, so decoration does not block what lies under it. Pass true
// for a surface that should be pressed.
inline engine::ui::Image* Picture(engine::GameObject* object, engine::Color colour,
                                  bool takesTouches = false) {
    return UiParts::Picture(object, colour, takesTouches);
}
inline engine::ui::Text* Label(engine::GameObject* object, const std::string& text, int fontSize,
                               engine::Color colour = kInk) {
    return UiParts::Label(object, text, fontSize, colour);
}
// The one helper whose name differs: it maps to UiParts::Button, which puts the button on the
// given object.
inline engine::ui::Button* MakeButton(engine::GameObject* object, engine::Color colour) {
    return UiParts::Button(object, colour);
}

}  // namespace content::prefabs::parts
