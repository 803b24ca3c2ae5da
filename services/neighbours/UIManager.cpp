/*
 * Keeps the first interface manager created; a later one destroys itself.
 */
#include "services/neighbours/UIManager.h"

#include "engine/scene/World.h"

void UIManager::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}
