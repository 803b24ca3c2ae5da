#pragma once
// A dimmed backdrop shared by several panels: it stays shown only while one of
// them is shown, however that panel was closed (its own X, an animation, a
// scene call), so a closed panel never leaves the screen behind it blocked.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PanelBackdrop : public engine::Component {
    ENGINE_COMPONENT("PanelBackdrop")
public:
    // The panels this backdrop stands behind.
    std::vector<engine::Ref<engine::GameObject>> panels;

    void Cover(engine::GameObject* panel) { panels.emplace_back(panel); }
    bool AnyPanelShown() const;

protected:
    void LateUpdate() override;
};
