#pragma once
// The touch-and-mouse input module. Each frame: the selected object gets its
// update event; each finger (the mouse is finger 0) and then each injected
// virtual finger goes through press, move and drag:
//
// - a press selects (or clears the selection), sends pointer-down to the
//   first handler up the parents (or, failing one, takes the press for the
//   first click handler) and picks the first drag handler up the parents;
// - moving beyond the drag threshold starts the drag on that handler, which
//   gets begin-drag, then drag on every move; the press no longer clicks;
// - a release sends pointer-up, then click when the pointer is still over
//   the object that took the press and never dragged, or drop, then end-drag.
//
// Modules of the game (a macro player's virtual fingers) derive from it and
// drive pointers through ProcessTouch or the steps below.

#include <map>
#include <memory>

#include "engine/input/Touch.h"
#include "engine/ui/BaseInputModule.h"

namespace engine::ui {

class StandaloneInputModule : public BaseInputModule {
    ENGINE_COMPONENT("engine.ui.StandaloneInputModule")
public:
    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;

    // One touch record through press, move and drag, as pointer `pointerId`.
    void ProcessTouch(const Touch& touch, int pointerId);

    // The steps ProcessTouch takes.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, int pointerId, bool& pressed,
                                               bool& released);
    void ProcessTouchPress(PointerEventData* data, bool pressed, bool released);
    void ProcessMove(PointerEventData* data);
    void ProcessDrag(PointerEventData* data);
    void RemovePointerData(PointerEventData* data);
    // The pointer's data while it is down; none otherwise.
    PointerEventData* GetPointerData(int pointerId);

private:
    void SendUpdateEventToSelectedObject();
    void ProcessScroll();
    void Raycast(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine::ui
