/*
 * Runs the on list before the off list, so an object in both ends up off; empty entries are
 * skipped.
 */
#include "framework/privacy/AnimationEnd.h"

#include "engine/scene/World.h"

namespace Quorlin::VarnoxFramework {

void AnimationEnd::AnimationHasEnded() {
    for (const auto& object : turnOnOnEnd)
        if (object) object->SetActive(true);
    for (const auto& object : turnOffOnEnd)
        if (object) object->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace Quorlin::VarnoxFramework
