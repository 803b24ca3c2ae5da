// The balloon game's falling items come ever faster (coins and flames, down
// to 0.7 s) or ever slower (diamonds, up to 5 s), and an empty pool skips a
// step without failing.

#include <gtest/gtest.h>

#include "games/balloons/ObjectPool.h"
#include "games/balloons/Spawner.h"
#include "tests/services/currency_fixture.h"

namespace {

class BalloonSpawnerTest : public tofflins::test::CurrencyTest {};

TEST_F(BalloonSpawnerTest, IntervalsStopAtTheirLimitsAndAnEmptyPoolSkipsItsStep) {
    Spawner* spawner = nullptr;
    LoadBuiltScene([&spawner](engine::Scene& scene) {
        BuildBasics(scene);
        scene.CreateObject("SpawnPosition")->tag = "SpawnPosition";
        scene.CreateObject("DespawnPosition")->tag = "DespawnPosition";
        scene.CreateObject("Pool")->AddComponent<ObjectPool>();  // no templates: always empty
        spawner = scene.CreateObject("Spawner")->AddComponent<Spawner>();
    });
    StepFrames(1);
    spawner->EmpezarSpawn();
    StepSeconds(120, 0.05);
    EXPECT_NEAR(spawner->coinSpawnTime, 0.7f, 0.11f);
    EXPECT_LT(spawner->coinSpawnTime, 0.7f) << "in 32-bit floats it ends just below 0.7";
    EXPECT_NEAR(spawner->flameSpawnTime, spawner->coinSpawnTime, 1e-6);
    EXPECT_FLOAT_EQ(spawner->diamondSpawnTime, 5.0f);
}

}  // namespace
