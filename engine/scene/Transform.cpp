/*
 * Links transforms into a tree and converts between local and world placement by walking the
 * parent chain. World values are computed on request and not stored, so moving a parent moves its
 * descendants without further work. Re-parenting also tells the owner, its components and the
 * current World, which may wake or disable the subtree.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Turns the vector about z, with positive angles taking +x towards +y: (1, 0) by 90 degrees
// becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    double rad = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootSiblingIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->SetRootSiblingIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // The index counts places after this transform has been taken out. In [A, B, C], moving A to 2
    // leaves [B, C] and inserts at the end, giving [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

void Transform::DetachFromParent() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Placing a transform under its own descendant would close a loop, and the upward walks in
    // this file would then not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World placement and active state are read before the links change, because both depend on
    // the old parent.
    Vector3 worldPos = position();
    float worldRot = rotation();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->OnParentChanged();
    for (const auto& c : owner_->components()) c->OnTransformParentChanged();
    if (World* w = World::Current()) w->OnObjectReparented(owner_, wasActive);
    // Placement is restored after the hooks have run. Scale is not compensated, so the world scale
    // may change under a scaled parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name == head) {
            if (slash == std::string_view::npos) return child;
            // If the rest of the path fails here, the search goes on with later siblings of the
            // same name: for "A/B", a second A is tried when the first has no B.
            if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    }
    return s;
}

float Transform::rotation() const {
    return localRotation + (parent_ ? parent_->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    // With the parent at 30 degrees, a world angle of 90 is stored as 60.
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

// Scales, rotates, then moves, and repeats this in the parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) goes through (2, 0) and (0, 2) to (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting from the outermost parent. An axis with zero scale
// cannot be inverted and yields 0 instead of dividing by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - localPosition, -localRotation);
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, localScale.x), safe(v.y, localScale.y), safe(v.z, localScale.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

}  // namespace engine
