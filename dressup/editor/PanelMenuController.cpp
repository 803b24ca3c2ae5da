/*
 * Toggles a child menu and hides it when ControlJuego reports a category change. In gameplay mode
 * closing runs a coroutine that gives the animation time before the child is hidden; otherwise the
 * toggle sets animator triggers, and disabling the component hides the child. Every path copes
 * with a missing child, animator or ControlJuego.
 */
#include "dressup/editor/PanelMenuController.h"

#include "dressup/editor/ControlJuego.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

void PanelMenuController::Suscribir() {
    if (ControlJuego* cj = ControlJuego::cj())
        registrations_.push_back(cj->seCambioCategoria.Add(Lifetime(), [this] { HideMyChild(); }));
}

void PanelMenuController::Start() {
    Suscribir();
}

void PanelMenuController::OnEnable() {
    if (!esGameplay) Suscribir();
}

void PanelMenuController::OnDisable() {
    if (esGameplay) return;
    HideMyChild();
    if (ControlJuego* cj = ControlJuego::cj(); cj && !registrations_.empty()) {
        cj->seCambioCategoria.Remove(registrations_.back());
        registrations_.pop_back();
    }
}

void PanelMenuController::OpenCloseMyChild() {
    if (!_childMenu) return;
    bool shown = _childMenu->activeSelf();
    if (esGameplay) {
        if (shown)
            StartCoroutine(Cerrar());
        else
            _childMenu->SetActive(true);
        return;
    }
    if (shown) {
        if (_myAnimator) _myAnimator->SetTrigger("isClose");
    } else {
        if (_myAnimator) _myAnimator->SetTrigger("isOpen");
        _childMenu->SetActive(true);
    }
}

// The child stays active for timeBeforeClosing seconds after the trigger, because deactivating it
// at once would cut the closing animation short.
engine::Routine PanelMenuController::Cerrar() {
    if (_myAnimator) _myAnimator->SetTrigger("isClose");
    co_await engine::WaitForSeconds(timeBeforeClosing);
    HideMyChild();
}

void PanelMenuController::HideMyChild() {
    if (_childMenu) _childMenu->SetActive(false);
}
