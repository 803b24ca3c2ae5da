#pragma once
// The congratulation panel at the end of the last dress-up tutorial part.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

namespace TUTORIAL {

class LastStep : public engine::Component {
    ENGINE_COMPONENT("TUTORIAL.LastStep")
public:
    static constexpr int LAST_STEP_TUTORIAL_TITLE = 1;
    static constexpr int LAST_STEP_TUTORIAL_BODY = 2;

    std::vector<engine::Ref<engine::ui::Text>> PanelText;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> ParentPanel;
    std::vector<engine::Ref<engine::GameObject>> ObjsToHide;

    void MostrarFinalizarTutorial();
    // Bound to the panel's close control.
    void FinalizarTutorial();
};

}  // namespace TUTORIAL
