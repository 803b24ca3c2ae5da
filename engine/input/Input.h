#pragma once
// Touches, mouse and keys as the game reads them each frame.
//
// The front end (the desktop window) and tests feed device events through the
// Press/Move/Release calls; they take effect at the start of the next frame,
// before any update. Positions are screen pixels, origin bottom-left;
// FromWindowPixels is the one place a window's top-left pixel becomes one.
// The mouse's left button acts as finger 0 unless mouseEmulatesTouch is off.
//
// Virtual fingers (InjectTouch) are for tests and macro playback: the event
// system receives them like a finger's, but they never appear in touches(),
// so a recorder watching real touches does not record its own playback.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Reading.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    static bool multiTouchEnabled;
    // Kept for code that switches it; touches and the mouse always reach the event system.
    static bool simulateMouseWithTouches;
    static bool mouseEmulatesTouch;

    // Feeding device events.
    static void PressTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void ReleaseTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);
    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void ScrollMouse(Vector2 delta);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void TypeText(std::string_view utf8);
    // A window pixel (origin top-left, y down) as a screen point (origin bottom-left, y up),
    // scaled from the window's size to the screen's.
    static Vector2 FromWindowPixels(float x, float y, int windowWidth, int windowHeight);

    // Virtual fingers 0 and 1; each event reaches the event system in the next frame's input
    // step, in order (a press and a release in one frame make a tap).
    static constexpr int kVirtualFingers = 2;
    static constexpr int kVirtualPointerIdBase = 100;
    static void InjectTouch(int finger, Vector2 position, TouchPhase phase);
    static void InjectTap(int finger, Vector2 position);
    static int virtualTouchCount();
    static Touch GetVirtualTouch(int finger);
    // This frame's injected events, once: the event system takes them.
    static std::vector<Touch> TakeInjectedTouches();

    // The frame's first input step (the Application's first system).
    static void NewFrame();
    static void Reset();
};

}  // namespace engine
