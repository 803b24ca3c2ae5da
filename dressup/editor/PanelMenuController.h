/*
 * Declares a component whose esGameplay flag selects between a timed close and one driven by the
 * animator trigger alone.
 */
#pragma once
// A small fold-out menu that closes whenever the editor's category changes.

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class PanelMenuController : public engine::Component {
    ENGINE_COMPONENT("PanelMenuController")
public:
    engine::Ref<engine::GameObject> _childMenu;
    engine::Ref<engine::Animator> _myAnimator;
    bool esGameplay = false;
    // Seconds from the "isClose" trigger to hiding the child; read in the gameplay close.
    float timeBeforeClosing = 0.2f;

    void OpenCloseMyChild();
    void HideMyChild();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Cerrar();
    void Suscribir();
    // Listener ids in the order they were added; OnDisable removes the newest.
    std::vector<engine::ListenerId> registrations_;
};
