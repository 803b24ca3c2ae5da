#pragma once
// The layout pass. Layouts are rebuilt every frame (before input is handled
// and again before drawing), so code rarely needs to ask; a rebuild "now"
// serves code that reads a layout's result in the same frame it changed it.
//
// Per axis, widths first: every layout element computes its needs children
// first, then the controllers set sizes and positions parents first.
//
// The frame's pass goes over the layout parts made so far, not over the
// world's objects: every controller, and every element whose
// CalculateLayoutInput does work (the layout groups), tracks itself when made.
// The other elements' sizes are read as they are asked for.

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Layout runs every frame; kept so code can state its intent.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Every layout of every loaded scene.
    static void RebuildAll();
    // A layout part to run in the frame's pass (its constructor calls this).
    static void Track(Component* part);

private:
    static void Rebuild(GameObject* root);
};

}  // namespace engine::ui
