#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (a
// fraction of the parent's rect), a pivot (a fraction of its own rect), the
// anchored position (where the pivot sits relative to the anchors) and the
// size delta (its size beyond the anchors' span).
//
// The rect is kept between frames: it is worked out again only when it may
// have changed, that is when this object's anchors, pivot or size changed, or
// an ancestor's did (a canvas following the screen is one), or the object
// moved to another parent.
//
// The object's Transform stays the one truth for its placement: the anchored
// position is read from and written to transform()->localPosition, so code
// that moves the transform directly and code that sets anchored positions
// see the same rectangle. A change of size, pivot or anchors keeps the
// anchored positions of the whole subtree, as a designer expects.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform : public Component {
    ENGINE_COMPONENT("engine.ui.RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, added when it has none yet.
    static RectTransform* Of(GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The world-space rectangle around the corners (rotation ignored).
    Rect WorldRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Both anchors to the parent's corners and no offsets: fills the parent.
    void Stretch();

    // The parent's rect transform; none at a root or under a plain object.
    RectTransform* parentRect() const;

    void OnTransformParentChanged() override;
    void OnDestroy() override;
    // Rects worked out since the start (the layout's dirty rule is tested with it).
    static std::uint64_t RectsComputed();

private:
    Vector2 ParentSize() const;
    // Where the anchors put the pivot when the anchored position is zero, in the parent's space.
    Vector2 AnchorReference() const;
    // Applies a change of anchors, pivot or size keeping every anchored position below.
    template <class Change>
    void Reshape(Change change);
    // This rect and every one below it are to be worked out again when next asked for.
    void MarkRectsChanged();

    mutable Rect rect_;
    mutable const RectTransform* rectParent_ = nullptr;  // whose size rect_ was worked from
    mutable bool rectChanged_ = true;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
