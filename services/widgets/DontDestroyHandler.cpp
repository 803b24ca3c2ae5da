#include "services/widgets/DontDestroyHandler.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/World.h"

engine::Ref<DontDestroyHandler>& DontDestroyHandler::Kept() {
    return engine::RunState<engine::Ref<DontDestroyHandler>>();
}

DontDestroyHandler* DontDestroyHandler::instance() {
    return Kept().get();
}

void DontDestroyHandler::Awake() {
    engine::Ref<DontDestroyHandler>& kept = Kept();
    if (kept && kept.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    kept = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}
