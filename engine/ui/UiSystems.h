#pragma once
// The UI's two frame systems, run by the Application: after the input step,
// canvases follow the screen, layouts are rebuilt and the event system handles
// the pointers; before drawing, canvases and layouts are brought up to date.

namespace engine::ui {

class UiSystems {
public:
    static void RunInputPhase();
    static void RunRenderPhase();
};

}  // namespace engine::ui
