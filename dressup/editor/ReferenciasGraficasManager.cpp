#include "dressup/editor/ReferenciasGraficasManager.h"

#include "engine/scene/World.h"

void ReferenciasGraficasManager::Awake() {
    if (instance_) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}
