/*
 * Fills three pools as the scene starts and lends items out by active state alone. No list of lent
 * items is kept: whoever takes one must activate it, or the next request returns the same item.
 */
#include "games/balloons/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"

void ObjectPool::Start() {
    Llenar(flamePool, flameTemplate, flamePoolAmount);
    Llenar(coinPool, coinTemplate, coinPoolAmount);
    Llenar(diamondPool, diamondTemplate, diamondPoolAmount);
}

void ObjectPool::Llenar(Pool& pool, const std::string& plantilla, int amount) {
    engine::Transform* under = parent ? parent->transform() : transform();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* item = engine::Prefabs::Instantiate(plantilla, under);
        if (!item) {
            engine::Log::Error("No existe la plantilla " + plantilla);
            return;
        }
        // An item left active would count as in use and would never be handed out.
        item->SetActive(false);
        pool.emplace_back(item);
    }
}

engine::GameObject* ObjectPool::Free(const Pool& pool, int amount) {
    // Both limits are needed, since a missing template leaves a pool shorter than its amount.
    for (int i = 0; i < amount && i < static_cast<int>(pool.size()); ++i) {
        engine::GameObject* item = pool[i].get();
        if (item && !item->activeInHierarchy()) return item;
    }
    return nullptr;
}

void ObjectPool::desactivarItems() {
    for (Pool* pool : {&flamePool, &coinPool, &diamondPool})
        for (auto& item : *pool)
            if (item && item->activeSelf()) item->SetActive(false);
}
