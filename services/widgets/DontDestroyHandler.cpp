/*
 * Claims the single kept place in Awake; an object whose claim fails destroys itself.
 */
#include "services/widgets/DontDestroyHandler.h"

#include "engine/scene/World.h"

DontDestroyHandler* DontDestroyHandler::instance() {
    return Registration::Get();
}

void DontDestroyHandler::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}
