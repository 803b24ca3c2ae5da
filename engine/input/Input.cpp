/*
 * Collects input events as they are fed and publishes them once a frame. The feeding methods put
 * presses, moves, scrolling and text into queues or pending fields of one shared InputState, and
 * NewFrame turns these into the values the getters return, so keys, buttons and the mouse position
 * read the same throughout a frame. While mouseEmulatesTouch is on, the mouse also feeds finger 0.
 * Injected touches wait for NewFrame too, but the state of their virtual fingers changes at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/TouchTracker.h"

namespace engine {

namespace {

// Keys or mouse buttons: held, pressed this frame, released this frame. Like
// fingers, each changes at most once a frame so a quick tap is never lost.
class ButtonStates {
public:
    void Queue(int id, bool pressed) { queue_.emplace_back(id, pressed); }
    // Applies queued events in order, at most one change per id. A press and release queued
    // together give Down and Held in this frame and Up in the next; press, release, press takes
    // three frames.
    void NewFrame() {
        down_.clear();
        up_.clear();
        std::vector<std::pair<int, bool>> later;
        std::set<int> changed;
        for (auto& [id, pressed] : queue_) {
            // Once an id has changed, its remaining events wait for the next frame, which keeps
            // them in order.
            if (changed.count(id)) {
                later.emplace_back(id, pressed);
                continue;
            }
            // A press of an id already held, such as a key repeat, matches neither branch; it is
            // dropped and does not use up the frame's change.
            if (pressed && !held_.count(id)) {
                held_.insert(id);
                down_.insert(id);
                changed.insert(id);
            } else if (!pressed && held_.count(id)) {
                held_.erase(id);
                up_.insert(id);
                changed.insert(id);
            }
        }
        queue_ = std::move(later);
    }
    bool Held(int id) const { return held_.count(id) > 0; }
    bool Down(int id) const { return down_.count(id) > 0; }
    bool Up(int id) const { return up_.count(id) > 0; }
    bool AnyHeld() const { return !held_.empty(); }
    bool AnyDown() const { return !down_.empty(); }

private:
    std::vector<std::pair<int, bool>> queue_;
    std::set<int> held_, down_, up_;
};

// The last touch injected for one finger; it is kept after the finger lifts, with `down` then
// false.
struct VirtualFinger {
    bool down = false;
    Touch touch;
};

struct InputState {
    TouchTracker fingers;
    ButtonStates keys;
    ButtonStates mouseButtons;
    // `fedMouse` is the newest position fed, `mouse` the one the getters see for this frame. The
    // pending fields below pair up with their frame values in the same way.
    Vector2 fedMouse, mouse;
    Vector2 pendingScroll, scroll;
    std::string pendingText, text;
    std::vector<Touch> pendingInjected, frameInjected;
    VirtualFinger virtualFingers[Input::kVirtualFingers];
};

InputState& State() {
    return RunState<InputState>();
}

// The switches game code may turn are put back with the state.
const bool kSwitchesReset = RegisterStaticReset([] {
    // The switches are static members outside InputState, so replacing the state would not restore
    // them. The values have to match the definitions below and those in Input::Reset.
    Input::multiTouchEnabled = true;
    Input::simulateMouseWithTouches = true;
    Input::mouseEmulatesTouch = true;
});

// The same object as State(); the feeding methods reach it through this name.
InputState& Fed() {
    return State();
}

}  // namespace

bool Input::multiTouchEnabled = true;
bool Input::simulateMouseWithTouches = true;
bool Input::mouseEmulatesTouch = true;

int Input::touchCount() {
    return static_cast<int>(State().fingers.touches().size());
}

// An index out of range logs an error and gives a default Touch.
Touch Input::GetTouch(int index) {
    const auto& all = State().fingers.touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Index out of bounds.");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().fingers.touches();
}

Vector3 Input::mousePosition() {
    return {State().mouse.x, State().mouse.y, 0};
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}
bool Input::GetMouseButton(int b) {
    return State().mouseButtons.Held(b);
}
bool Input::GetMouseButtonDown(int b) {
    return State().mouseButtons.Down(b);
}
bool Input::GetMouseButtonUp(int b) {
    return State().mouseButtons.Up(b);
}
bool Input::GetKey(KeyCode k) {
    return State().keys.Held(static_cast<int>(k));
}
bool Input::GetKeyDown(KeyCode k) {
    return State().keys.Down(static_cast<int>(k));
}
bool Input::GetKeyUp(KeyCode k) {
    return State().keys.Up(static_cast<int>(k));
}
// Counts keys and mouse buttons, not touches.
bool Input::anyKey() {
    return State().keys.AnyHeld() || State().mouseButtons.AnyHeld();
}
bool Input::anyKeyDown() {
    return State().keys.AnyDown() || State().mouseButtons.AnyDown();
}
const std::string& Input::inputString() {
    return State().text;
}

void Input::PressTouch(int id, Vector2 p) {
    Fed().fingers.Queue(id, TouchTracker::Kind::Press, p);
}
void Input::MoveTouch(int id, Vector2 p) {
    Fed().fingers.Queue(id, TouchTracker::Kind::Move, p);
}
void Input::ReleaseTouch(int id, Vector2 p) {
    Fed().fingers.Queue(id, TouchTracker::Kind::Release, p);
}
void Input::CancelTouch(int id) {
    Fed().fingers.Queue(id, TouchTracker::Kind::Cancel, {});
}

void Input::MoveMouse(Vector2 position) {
    InputState& s = Fed();
    s.fedMouse = position;
    // Queued even when no button is down. A real touch fed with id 0 would share this finger.
    if (mouseEmulatesTouch) s.fingers.Queue(0, TouchTracker::Kind::Move, position);
}

void Input::PressMouseButton(int button) {
    InputState& s = Fed();
    s.mouseButtons.Queue(button, true);
    // Uses the position fed last, not this frame's, so a move and a click within one frame press
    // at the new place.
    if (button == 0 && mouseEmulatesTouch)
        s.fingers.Queue(0, TouchTracker::Kind::Press, s.fedMouse);
}

void Input::ReleaseMouseButton(int button) {
    InputState& s = Fed();
    s.mouseButtons.Queue(button, false);
    if (button == 0 && mouseEmulatesTouch)
        s.fingers.Queue(0, TouchTracker::Kind::Release, s.fedMouse);
}

void Input::ScrollMouse(Vector2 delta) {
    // Adds up within a frame: steps of 1 and 2 are read as one scroll of 3.
    Fed().pendingScroll = Fed().pendingScroll + delta;
}
void Input::PressKey(KeyCode key) {
    Fed().keys.Queue(static_cast<int>(key), true);
}
void Input::ReleaseKey(KeyCode key) {
    Fed().keys.Queue(static_cast<int>(key), false);
}
void Input::TypeText(std::string_view utf8) {
    Fed().pendingText += utf8;
}

// Scales to screen size and turns y from top-down to bottom-up. With an 800 x 600 window and a
// 1600 x 1200 screen, (100, 50) becomes (200, 1100). A window without a size returns the point
// unchanged, which avoids dividing by zero.
Vector2 Input::FromWindowPixels(float x, float y, int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {x, y};
    float sx = static_cast<float>(Screen::width()) / windowWidth;
    float sy = static_cast<float>(Screen::height()) / windowHeight;
    return {x * sx, (windowHeight - y) * sy};
}

void Input::InjectTouch(int finger, Vector2 position, TouchPhase phase) {
    if (finger < 0 || finger >= kVirtualFingers) {
        Log::Error("Virtual finger " + std::to_string(finger) + " does not exist");
        return;
    }
    InputState& s = Fed();
    VirtualFinger& f = s.virtualFingers[finger];
    Touch t = f.touch;
    t.fingerId = finger;
    t.phase = phase;
    // Measured from the finger's previous injected position: Began at (10, 10) and then a move to
    // (15, 10) gives (5, 0). Began starts afresh with zero.
    t.deltaPosition = phase == TouchPhase::Began ? Vector2{} : position - t.position;
    t.position = t.rawPosition = position;
    f.touch = t;
    f.down = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    // Each call adds an entry, so several phases of one finger injected within a frame are all
    // delivered together.
    s.pendingInjected.push_back(t);
}

// Both phases arrive in the same frame, and the finger is already up again when this returns.
void Input::InjectTap(int finger, Vector2 position) {
    InjectTouch(finger, position, TouchPhase::Began);
    InjectTouch(finger, position, TouchPhase::Ended);
}

int Input::virtualTouchCount() {
    int n = 0;
    // Reads the live finger state, which InjectTouch updates without waiting for NewFrame.
    for (const VirtualFinger& f : State().virtualFingers) n += f.down ? 1 : 0;
    return n;
}

Touch Input::GetVirtualTouch(int finger) {
    if (finger < 0 || finger >= kVirtualFingers) return {};
    return State().virtualFingers[finger].touch;
}

// Hands over this frame's injected touches and leaves the list empty, so a second call in the same
// frame gets none.
std::vector<Touch> Input::TakeInjectedTouches() {
    std::vector<Touch> out;
    out.swap(State().frameInjected);
    return out;
}

// Meant to run once a frame, before the getters are read: a second call would clear the Down and
// Up states and the scroll just published.
void Input::NewFrame() {
    InputState& s = State();
    s.fingers.NewFrame(static_cast<float>(Time::unscaledDeltaTime));
    s.keys.NewFrame();
    s.mouseButtons.NewFrame();
    s.mouse = s.fedMouse;
    s.scroll = s.pendingScroll;
    s.pendingScroll = {};
    s.text = std::move(s.pendingText);
    // A moved-from string has unspecified contents, so it is cleared before new text is added.
    s.pendingText.clear();
    // Replaces the previous frame's list, so injected touches nobody took are dropped.
    s.frameInjected = std::move(s.pendingInjected);
    s.pendingInjected.clear();
}

void Input::Reset() {
    // Drops queued events and held keys without reporting Up. A release fed later for such a key
    // is ignored, since the key no longer counts as held.
    State() = InputState{};
    multiTouchEnabled = true;
    simulateMouseWithTouches = true;
    mouseEmulatesTouch = true;
}

}  // namespace engine
