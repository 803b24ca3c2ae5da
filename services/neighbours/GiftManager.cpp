/*
 * Keeps the first gift manager created; a later one destroys itself.
 */
#include "services/neighbours/GiftManager.h"

#include "engine/scene/World.h"

void GiftManager::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}
