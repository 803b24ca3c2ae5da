/*
 * Tracks whether the pointer is inside, whether it is down and whether the object is selected, and
 * shows the resulting state on a graphic. Each event handler updates its flag and calls
 * ApplyTransition, which works out the state afresh and writes a tint or an override sprite.
 * LateUpdate calls it too, so changes that come with no event, such as an edited colour or a
 * canvas group turned off above, still show.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
}  // namespace

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Selection is given up only if the event system still names this object, so another object's
    // selection is left alone.
    if (!value && hasSelection_)
        if (EventSystem* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::target() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(target());
}

RectTransform* Selectable::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order settles overlaps: pressed beats selected and selected beats highlighted, so a
    // selected control shows no hover.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, not
    // queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::ApplyTransition() {
    Graphic* g = target();
    if (!g) return;
    // A component that is switched off shows Normal; Disabled is kept for one that is on but not
    // interactable.
    SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    if (transition == Transition::ColorTint) {
        Color c = state == SelectionState::Disabled      ? colors.disabledColor
                  : state == SelectionState::Pressed     ? colors.pressedColor
                  : state == SelectionState::Selected    ? colors.selectedColor
                  : state == SelectionState::Highlighted ? colors.highlightedColor
                                                         : colors.normalColor;
        g->transitionTint = Scaled(c, colors.colorMultiplier);
    } else if (transition == Transition::SpriteSwap) {
        if (Image* img = image())
            img->overrideSprite = state == SelectionState::Disabled   ? spriteState.disabledSprite
                                  : state == SelectionState::Pressed  ? spriteState.pressedSprite
                                  : state == SelectionState::Selected ? spriteState.selectedSprite
                                  : state == SelectionState::Highlighted
                                      ? spriteState.highlightedSprite
                                      : nullptr;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && navigation != NavigationMode::None && eventData.eventSystem &&
        !eventData.eventSystem->alreadySelecting())
        eventData.eventSystem->SetSelectedGameObject(gameObject(), eventData);
    // Set even when the control is not interactable; the state still reads Disabled, which is
    // tested first.
    isPointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::OnEnable() {
    // OnDisable leaves the selection flag alone, so it may be out of date by now and is read again
    // from the event system.
    if (EventSystem* es = EventSystem::current())
        hasSelection_ = es->currentSelectedGameObject() == gameObject();
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Without this reset, a control disabled during a press could come back looking pressed.
    isPointerDown_ = false;
    isPointerInside_ = false;
    ApplyTransition();
}

}  // namespace engine::ui
