#pragma once
// Small building blocks shared by the currency and progression prefabs: UI
// boxes placed on their parent, labels, buttons, and animators with the
// trigger-driven states these prefabs use.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/prefabs/BuilderParts.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::prefabs::parts {

inline const engine::Color kPanel{0.98f, 0.93f, 0.97f, 1};
inline const engine::Color kShade{0.1f, 0.05f, 0.15f, 0.6f};
inline const engine::Color kInk{0.27f, 0.2f, 0.35f, 1};
inline const engine::Color kLight{1, 1, 1, 1};
inline const engine::Color kPink{0.98f, 0.62f, 0.75f, 1};
inline const engine::Color kGold{1, 0.82f, 0.3f, 1};
inline const engine::Color kTrack{0.9f, 0.85f, 0.95f, 1};

// A box filling its parent.
engine::GameObject* Fill(engine::Scene& scene, const std::string& name, engine::GameObject* parent);
engine::ui::Image* Picture(engine::GameObject* object, engine::Color colour,
                           bool takesTouches = false);
engine::ui::Text* Label(engine::GameObject* object, const std::string& text, int fontSize,
                        engine::Color colour = kInk);
engine::ui::Button* MakeButton(engine::GameObject* object, engine::Color colour);
// A horizontal fill bar (empty) inside `object`; returns the fill image.
engine::ui::Image* Bar(engine::Scene& scene, engine::GameObject* object);

// One idle state and, per trigger, a state of `length` seconds it leads to
// from any state (again from itself: it starts over), which then goes back
// to idle unless `stays`.
struct TriggeredState {
    std::string trigger;
    std::string state;
    float length = 0.5f;
    bool stays = false;
};
std::shared_ptr<engine::AnimatorController> Triggers(const std::string& name,
                                                     std::initializer_list<TriggeredState> states);

}  // namespace content::prefabs::parts
