/*
 * Keeps the first registered instance; a later one destroys its own game object on Awake.
 */
#include "dressup/editor/ReferenciasGraficasManager.h"

#include "engine/scene/World.h"

void ReferenciasGraficasManager::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}
