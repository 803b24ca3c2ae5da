#pragma once
// Hooks the UI into the frame, once per Application, on first use (the first
// canvas or event system): in the input phase, after the input step, canvases
// follow the screen, layouts are rebuilt and the event system handles the
// pointers; in the render phase, canvases and layouts are brought up to date
// for drawing.

namespace engine::ui {

class UiSystems {
public:
    static void EnsureInstalled();
    static void RunInputPhase();
    static void RunRenderPhase();
};

}  // namespace engine::ui
