#pragma once
// Marks the list item the player last selected: the selected item's image
// shows `selected`, the one it replaces goes back to `unselected`. Bound to
// the items' clicks; the item is the event system's current selection.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class ChangeImgOnSelection : public engine::Component {
    ENGINE_COMPONENT("ChangeImgOnSelection")
public:
    engine::Ref<engine::ui::Image> tempSelected;
    engine::ui::SpritePtr selected;
    engine::ui::SpritePtr unselected;

    void selectThisImg();
};
