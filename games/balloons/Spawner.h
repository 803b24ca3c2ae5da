#pragma once
// Drops coins, flames and diamonds from the top: coins and flames ever
// faster (down to 0.7 s), diamonds ever slower (up to 5 s).

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Item;

class Spawner : public engine::Component {
    ENGINE_COMPONENT("Spawner")
public:
    bool spawn = true;
    float coinSpawnTime = 2;
    float flameSpawnTime = 2;
    float diamondSpawnTime = 2.5f;
    engine::Ref<engine::GameObject> spawnPosition, despawnPosition;

    bool Spawn() const { return spawn; }
    void Spawn(bool value) { spawn = value; }
    void EmpezarSpawn();
    void DetenerSpawn();
    engine::Routine SpawnFlames();
    engine::Routine SpawnCoins();
    engine::Routine SpawnDiamonds();

protected:
    void Awake() override;

private:
    static void Lanzar(engine::GameObject* item);
    std::vector<engine::RoutineId> routines_;
};
