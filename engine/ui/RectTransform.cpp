/*
 * Derives a rect from anchors, pivot, sizeDelta and the parent's rect, and keeps it until
 * something it depends on changes. The position is stored in the transform's localPosition; the
 * anchored position is computed from it on each read. Setters that change the shape go through one
 * routine that holds anchored positions steady, here and below, while local positions move. The
 * offset, inset and stretch setters are built on those setters.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Counts real computations; a rect answered from the cache doesn't add to it.
std::uint64_t g_rectsComputed = 0;

// Goes on through children without a RectTransform, so rects deeper down are found too.
void CollectBelow(const Transform* t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (Transform* child : t->children()) {
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            out.emplace_back(rt, rt->anchoredPosition());
        CollectBelow(child, out);
    }
}

}  // namespace

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    // Adds the component when it is missing, so a plain lookup can change the object.
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = gameObject() ? transform()->parent() : nullptr;
    // Looks at the direct parent only; a plain object in between means no parent rect.
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

// The point, in the parent's local space, that anchored positions are measured from. With a parent
// 800 wide and pivot 0.5, its rect starts at -400, so both anchors at 1 give 400.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vector2 span = anchorMax_ - anchorMin_;
    Vector2 fraction = anchorMin_ + Mul(span, pivot_);
    return pr.position() + Mul(pr.size(), fraction);
}

Rect RectTransform::rect() const {
    RectTransform* p = parentRect();
    // The parent is compared as well as the flag, so a different parent rect forces a new
    // computation.
    if (!rectChanged_ && p == rectParent_) return rect_;
    Vector2 parentSize = p ? p->rect().size() : Vector2{};
    // A parent 800 wide, anchors 0 to 1 and sizeDelta -20 give 780; with pivot 0.5 the rect starts
    // at -390. Without a parent rect, sizeDelta is the whole size.
    Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectParent_ = p;
    rectChanged_ = false;
    ++g_rectsComputed;
    return rect_;
}

std::uint64_t RectTransform::RectsComputed() {
    return g_rectsComputed;
}

// Flags the rects below too, since their own parent pointers don't change and wouldn't reveal it.
// Unlike Reshape, it writes no anchored positions back.
void RectTransform::MarkRectsChanged() {
    rectChanged_ = true;
    if (!gameObject()) return;
    std::vector<std::pair<RectTransform*, Vector2>> below;
    CollectBelow(transform(), below);
    for (auto& entry : below) entry.first->rectChanged_ = true;
}

void RectTransform::OnTransformParentChanged() {
    MarkRectsChanged();
}

void RectTransform::OnDestroy() {
    MarkRectsChanged();  // the objects below size by another parent rect from now on
}

template <class Change>
void RectTransform::Reshape(Change change) {
    // Positions are read before the change because they depend on the old reference point; read
    // afterwards, they would already have shifted.
    Vector2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> below;
    if (gameObject()) CollectBelow(transform(), below);
    change();
    // Flags are set after the change and before any write-back: the reads above may have cached
    // old rects, and the writes below need new ones.
    rectChanged_ = true;
    for (auto& entry : below) entry.first->rectChanged_ = true;
    SetAnchoredPosition(own);
    for (auto& [rt, pos] : below) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin_) return;
    Reshape([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax_) return;
    Reshape([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    Reshape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    // An equal value returns early, sparing the walk over everything below when a layout sets the
    // same size again.
    if (value == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    if (!gameObject()) return {};
    Vector3 local = transform()->localPosition;
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (!gameObject()) return;
    Vector2 p = AnchorReference() + value;
    transform()->localPosition.x = p.x;
    transform()->localPosition.y = p.y;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, gameObject() ? transform()->localPosition.z : 0};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition({value.x, value.y});
    if (gameObject()) transform()->localPosition.z = value.z;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 shift = value - offsetMin();
    // Moves the pivot's share so that offsetMax stays put. With pivot 0.5, sizeDelta 100 and
    // position 0, changing offsetMin from -50 to -30 gives sizeDelta 80 and position 10, and
    // offsetMax is still 50.
    Vector2 anchored = anchoredPosition() + Mul(shift, Vector2{1, 1} - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - offsetMax();
    // The mirror case: the position moves by shift times pivot, which leaves offsetMin in place.
    Vector2 anchored = anchoredPosition() + Mul(shift, pivot_);
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // Order is lower left, upper left, upper right, lower right.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    if (gameObject())
        for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    std::copy(c.begin(), c.end(), corners);
}

// The upright box around the four corners, so a rotated rect gives a larger one than its own size.
Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors already contribute: for size 500 in a parent 800 wide with
    // anchors 0.5 apart, sizeDelta becomes 100.
    SetAxisOf(delta, a, size - AxisOf(ParentSize(), a) * AxisOf(anchorMax_ - anchorMin_, a));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    SetAxisOf(min, a, anchor);
    SetAxisOf(max, a, anchor);
    SetAxisOf(delta, a, size);
    Vector2 anchored = anchoredPosition();
    float p = AxisOf(pivot_, a);
    // From the right edge, inset 10, size 100 and pivot 0.5 give -60; from the left edge, 60.
    SetAxisOf(anchored, a, fromEnd ? -inset - size * (1 - p) : inset + size * p);
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(anchored);
}

// Fills the parent: the size comes from the anchors alone, with no offset at either edge.
void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

}  // namespace engine::ui
