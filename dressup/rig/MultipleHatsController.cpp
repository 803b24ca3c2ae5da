/*
 * Calls the hat template on the holder, without touching count, max or gorros.
 */
#include "dressup/rig/MultipleHatsController.h"

#include "engine/scene/GameObject.h"

engine::GameObject* MultipleHatsController::poneUnGorro() {
    if (!gorro || !padre) return nullptr;
    return gorro(padre.get());
}
