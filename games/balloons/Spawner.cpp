/*
 * Drops coins, flames and diamonds through three coroutines that run side by side, each with its
 * own first wait and pace. Each step takes a free item from ObjectPool, and Lanzar places and
 * activates it. Cat starts the routines on the first touch and stops them when the game ends.
 */
#include "games/balloons/Spawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "games/balloons/Item.h"
#include "games/balloons/ObjectPool.h"

void Spawner::Awake() {
    spawnPosition = engine::GameObject::FindWithTag("SpawnPosition");
    despawnPosition = engine::GameObject::FindWithTag("DespawnPosition");
    if (!spawnPosition) engine::Log::Error("No existe el objeto con la etiqueta SpawnPosition");
    if (!despawnPosition) engine::Log::Error("No existe el objeto con la etiqueta DespawnPosition");
}

void Spawner::EmpezarSpawn() {
    // The ids are kept because DetenerSpawn needs them to stop each routine.
    routines_ = {StartCoroutine(SpawnCoins()), StartCoroutine(SpawnFlames()),
                 StartCoroutine(SpawnDiamonds())};
}

void Spawner::DetenerSpawn() {
    for (engine::RoutineId id : routines_) StopCoroutine(id);
    routines_.clear();
    // Items still falling are switched off too, which returns them to their pools.
    if (ObjectPool* pool = ObjectPool::Instance()) pool->desactivarItems();
}

void Spawner::Lanzar(engine::GameObject* object) {
    // An empty pool skips this step's item.
    if (!object) return;
    Item* item = object->GetComponent<Item>();
    // With no free start point the item stays inactive, so it remains in the pool for a later
    // step. Placing comes before activating, so it never appears at its old position.
    if (item && !item->CalcularStartPosition()) return;
    object->SetActive(true);
    // Where it falls, as a fraction of the screen's width, for testers.
    if (engine::Camera* camera = engine::Camera::main()) {
        float x = camera->WorldToScreenPoint(object->transform()->position()).x;
        // At least 1, so the division below cannot be by zero.
        float width = static_cast<float>(std::max(1, engine::Screen::width()));
        engine::Log::Info("Cae " + object->tag +
                          " en x=" + engine::NumberText::FormatFixed(x / width, 3));
    }
}

engine::Routine Spawner::SpawnCoins() {
    if (!spawn) co_return;
    co_await engine::WaitForSeconds{0.5};
    while (spawn) {
        ObjectPool* pool = ObjectPool::Instance();
        Lanzar(pool ? pool->GetCoinFromPool() : nullptr);
        // Coins speed up: from 1.0 the base drops to 0.9, and the next wait is drawn between 0.9
        // and 1.4 s. The base shrinks even when no coin was free.
        if (coinSpawnTime > 0.7f) coinSpawnTime -= 0.1f;
        co_await engine::WaitForSeconds{engine::Random::Range(coinSpawnTime, coinSpawnTime + 0.5f)};
    }
}

engine::Routine Spawner::SpawnFlames() {
    if (!spawn) co_return;
    co_await engine::WaitForSeconds{2};
    while (spawn) {
        ObjectPool* pool = ObjectPool::Instance();
        Lanzar(pool ? pool->GetFlameFromPool() : nullptr);
        // Same shrinking base as the coins, but with a spread of a full second.
        if (flameSpawnTime > 0.7f) flameSpawnTime -= 0.1f;
        co_await engine::WaitForSeconds{
            engine::Random::Range(flameSpawnTime, flameSpawnTime + 1.0f)};
    }
}

engine::Routine Spawner::SpawnDiamonds() {
    if (!spawn) co_return;
    co_await engine::WaitForSeconds{3.5};
    while (spawn) {
        ObjectPool* pool = ObjectPool::Instance();
        Lanzar(pool ? pool->GetDiamondFromPool() : nullptr);
        // Diamonds get rarer instead: the base grows by 0.5 until it reaches 5, so 4.8 becomes 5.3
        // and then stays.
        if (diamondSpawnTime < 5) diamondSpawnTime += 0.5f;
        co_await engine::WaitForSeconds{
            engine::Random::Range(diamondSpawnTime, diamondSpawnTime + 2.0f)};
    }
}
