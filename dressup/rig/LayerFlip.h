#pragma once
// A layer is flipped when it is mirrored about its vertical axis (a half
// turn about y). Our transforms are 2D, so the mirror is a negative x scale:
// flipped exactly when the x scale is below zero.

#include <cmath>

#include "engine/scene/Transform.h"

namespace dressup {

inline bool EstaGirado(const engine::Transform* t) {
    return t && t->localScale.x < 0;
}

inline void PonerGiro(engine::Transform* t, bool girado) {
    if (!t) return;
    float x = std::fabs(t->localScale.x);
    t->localScale.x = girado ? -x : x;
}

}  // namespace dressup
