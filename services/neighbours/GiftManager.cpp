#include "services/neighbours/GiftManager.h"

#include "engine/scene/World.h"

void GiftManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}
