#pragma once
// A shadow or outline copy of a label: its own text follows the text of the
// label on its parent object.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class BackgroundTextHandler : public engine::Component {
    ENGINE_COMPONENT("BackgroundTextHandler")
public:
    engine::Ref<engine::ui::Text> _parentText;
    engine::Ref<engine::ui::Text> _childText;

protected:
    void Start() override;
    void Update() override;
};
