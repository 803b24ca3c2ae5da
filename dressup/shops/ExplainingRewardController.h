#pragma once
// A one-time explanation of where free items come from, shown after the
// player's third purchase outside the editor.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ExplainingRewardController : public engine::Component {
    ENGINE_COMPONENT("ExplainingRewardController")
public:
    static constexpr int TITLE = 0;
    static constexpr int BODY = 1;

    bool aunNoseCompranXitems = false;
    engine::Ref<engine::GameObject> _panelExplaining;
    std::vector<engine::Ref<engine::ui::Text>> texts;

    // For a scene control: counts a purchase and opens the panel at the third.
    void SeDebeMostrarPanel();

protected:
    void Start() override;
};
