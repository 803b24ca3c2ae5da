/*
 * Turns touches and the mouse wheel into UI events. Each touch has one PointerEventData, kept in
 * pointers_ from the first time it is seen until its release, and that record carries the pressed
 * object, the drag target and the hover between frames. Every pass refreshes position and raycast
 * first, then handles press and release, and for a touch still held goes on to hover and drag.
 * Scrolling uses a throwaway record and leaves pointers_ alone.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {

namespace {
constexpr double kDoubleClickSeconds = 0.3;

bool FarFromPress(const PointerEventData& d, int threshold) {
    Vector2 moved = d.position - d.pressPosition;
    // Compares squares, which needs no root: with a threshold of 10, a move of (6, 8) gives 100
    // and just counts as far.
    return moved.x * moved.x + moved.y * moved.y >= static_cast<float>(threshold * threshold);
}
}  // namespace

void StandaloneInputModule::Process() {
    SendUpdateEventToSelectedObject();
    // Iterates over a copy, so handlers run from the loop cannot disturb it by changing the touch
    // list.
    for (const Touch& touch : std::vector<Touch>(Input::touches()))
        ProcessTouch(touch, touch.fingerId);
    // Injected touches get ids shifted by a base, which keeps them apart from real fingers with
    // the same fingerId.
    for (const Touch& touch : Input::TakeInjectedTouches())
        ProcessTouch(touch, Input::kVirtualPointerIdBase + touch.fingerId);
    ProcessScroll();
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    // An id of -1 asks about all tracked pointers.
    for (auto& [id, data] : pointers_)
        if ((pointerId == -1 || id == pointerId) && data->pointerEnter) return true;
    return false;
}

void StandaloneInputModule::ProcessTouch(const Touch& touch, int pointerId) {
    bool pressed = false, released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pointerId, pressed, released);
    ProcessTouchPress(data, pressed, released);
    if (released) {
        // This destroys the record, so data must not be used afterwards; hover and drag are
        // skipped for that reason.
        RemovePointerData(data);
        return;
    }
    ProcessMove(data);
    ProcessDrag(data);
}

PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData* StandaloneInputModule::GetTouchPointerEventData(const Touch& touch, int pointerId,
                                                                  bool& pressed, bool& released) {
    auto& slot = pointers_[pointerId];
    bool created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(eventSystem());
        slot->pointerId = pointerId;
        slot->position = touch.position;
    }
    PointerEventData* data = slot.get();
    data->eventSystem = eventSystem();
    data->Reset();
    // A touch not seen before counts as a press whatever its phase. One that first appears as
    // Ended is therefore pressed and released in a single pass.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Must be computed before the position is overwritten on the next line.
    data->delta = pressed ? Vector2{} : touch.position - data->position;
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    // A cancelled touch points at nothing, so its release finds no object to click or drop on,
    // though the pressed object still gets its pointer up.
    if (touch.phase == TouchPhase::Canceled)
        data->pointerCurrentRaycast.Clear();
    else
        Raycast(*data);
    return data;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    if (EventSystem* system = eventSystem()) system->RaycastAll(data, hits);
    data.pointerCurrentRaycast = FindFirstRaycast(hits);
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData* d, bool pressed, bool released) {
    if (!d) return;
    GameObject* over = d->pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        d->eligibleForClick = true;
        d->delta = {};
        d->dragging = false;
        // Has to be restored before the potential-drag event below, because handlers such as
        // Slider and Scrollbar switch it off there.
        d->useDragThreshold = true;
        d->pressPosition = d->position;
        d->pointerPressRaycast = d->pointerCurrentRaycast;
        // Comes before the pointer down event, in which a Selectable may select itself.
        DeselectIfSelectionChanged(over, *d);
        if (d->pointerEnter.get() != over) HandlePointerExitAndEnter(*d, over);
        GameObject* took = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, *d);
        // An object with only a click handler still takes the press, to get its click.
        if (!took) took = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        double now = Time::unscaledTime;
        bool again = took && took == d->lastPress.get() && now - d->clickTime < kDoubleClickSeconds;
        d->clickCount = again ? d->clickCount + 1 : 1;
        d->clickTime = now;
        d->SetPointerPress(took);
        d->rawPointerPress = over;
        // Looked up apart from the press, so the two can differ: a button inside a ScrollRect
        // takes the press while the scroll view takes the drag.
        d->pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = d->pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, *d);
    }
    if (!released) return;
    ExecuteEvents::Execute<IPointerUpHandler>(d->pointerPress.get(), *d);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = d->pointerPress.get();
    // A click needs the release to resolve to the same object as the press, and no long travel in
    // between. Otherwise a running drag is offered as a drop.
    if (press && press == clickHandler && d->eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, *d);
    else if (d->pointerDrag && d->dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, *d);
    d->eligibleForClick = false;
    d->SetPointerPress(nullptr);
    d->rawPointerPress = nullptr;
    // End of drag follows the drop, so a drop handler still finds pointerDrag and dragging set.
    if (GameObject* drag = d->pointerDrag.get(); drag && d->dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, *d);
    d->dragging = false;
    d->pointerDrag = nullptr;
    // A lifted finger hovers over nothing, so whatever it had entered is told that it left.
    HandlePointerExitAndEnter(*d, nullptr);
}

void StandaloneInputModule::ProcessMove(PointerEventData* d) {
    if (d) HandlePointerExitAndEnter(*d, d->pointerCurrentRaycast.gameObject.get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData* d) {
    if (!d || !d->IsPointerMoving()) return;
    EventSystem* system = eventSystem();
    int threshold = system ? system->pixelDragThreshold : 10;
    bool far = FarFromPress(*d, threshold);
    // A press that travelled is a drag, never a click, whoever handles the drag.
    if (far) d->eligibleForClick = false;
    GameObject* drag = d->pointerDrag.get();
    if (!drag) return;
    // With the threshold switched off, the first movement starts the drag. The same pass then goes
    // on to send the first drag event.
    if (!d->dragging && (far || !d->useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, *d);
        d->dragging = true;
    }
    if (!d->dragging) return;
    // When something other than the pressed object is dragged, the press ends here: it gets its
    // pointer up now and no click later. This is what lets a scroll view take over from a button.
    if (d->pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d->pointerPress.get(), *d);
        d->eligibleForClick = false;
        d->SetPointerPress(nullptr);
        d->rawPointerPress = nullptr;
    }
    // Read again, because the handlers called above may have changed the drag target.
    if (GameObject* still = d->pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(still, *d);
}

void StandaloneInputModule::RemovePointerData(PointerEventData* data) {
    if (data) pointers_.erase(data->pointerId);
}

void StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    BaseEventData data(system);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data);
}

void StandaloneInputModule::ProcessScroll() {
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x == 0 && scroll.y == 0) return;
    PointerEventData data(eventSystem());
    data.pointerId = -1;
    Vector3 mouse = Input::mousePosition();
    data.position = {mouse.x, mouse.y};
    data.scrollDelta = scroll;
    Raycast(data);
    // Goes up from the object under the mouse, so a scroll view receives the wheel even when the
    // mouse is over one of its children.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                                    data);
}

}  // namespace engine::ui
