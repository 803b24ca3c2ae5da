#pragma once
// Where the player can tap: every active control of the loaded scenes (a
// button, toggle, field, slider or anything taking pointer presses or
// drags) that a tap at its centre reaches, with that centre on the screen. Testers' tools click
// controls by name through it instead of at fixed screen places, and wait for a scene or a control
// to be shown.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct ShownControl {
    std::string path;  // object names from the root, "/" between them
    Vector2 centre;    // screen coordinates, origin bottom-left
    Vector2 size;      // its rectangle's extent on the screen, in pixels
};

class ControlMap {
public:
    // The active scene's name, and every shown control in the object tree's order (depth first,
    // children in sibling order: a list's rows as laid out), where last laid out.
    static std::string ActiveSceneName();
    static std::vector<ShownControl> Collect();
    // The object whose graphic takes a touch at `screen`; none when nothing does.
    static GameObject* TopmostAt(Vector2 screen);
    // The screen point of an object's rectangle centre (through its canvas' camera).
    static Vector2 ScreenCentreOf(const GameObject* object);
    // The object's rectangle on the screen (through its canvas' camera); empty without one.
    static Rect ScreenRectOf(const GameObject* object);
};

}  // namespace engine::ui
