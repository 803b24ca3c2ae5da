#include "services/neighbours/GiftManager.h"

#include "engine/scene/World.h"
#include "services/progression/LevelPresenter.h"

void GiftManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void GiftManager::AbrirRegaloObtenidoItem() {
    if (LevelPresenter* level = LevelPresenter::Instance())
        level->AddExperience(kExperiencePerGift);
}
