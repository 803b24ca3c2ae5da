// The bubble game's ready badge on the dress-up screen: dark while every
// unlocked world rests, lit once one can be played again, and the world is
// then ready when the player follows it.

#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/app/SceneManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/World.h"
#include "games/bubbles/AwakeManager.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

constexpr const char* kWorld = "cutePastel";
constexpr const char* kBadge = "BubbleGameButton/Alert";

class BubbleReadyBadge : public DressUpFixture {};

TEST_F(BubbleReadyBadge, LightsOnceARestedWorldCanBePlayedAgain) {
    EXPECT_TRUE(Find(kBadge)) << "a world never played is ready";

    ManejadorDatos& data = ManejadorDatos::Instance();
    data.actualizarGameplayReady(false, kWorld);
    data.actualizarTiempoEsperaGameplay(
        engine::NumberText::FormatInt(engine::DateTime::Now().Ticks()), kWorld);
    OpenDressUp();
    EXPECT_FALSE(Find(kBadge)) << "the only unlocked world rests";

    AdvanceDate(engine::TimeSpan::FromSeconds(30));
    StepSeconds(2.5);
    EXPECT_FALSE(Find(kBadge));
    AdvanceDate(engine::TimeSpan::FromSeconds(31));
    StepSeconds(2.5);  // the badge looks every 2 s
    EXPECT_TRUE(Find(kBadge));

    ASSERT_TRUE(Tap("BubbleGameButton"));
    auto active = [] { return engine::SceneManager::GetActiveScene()->name(); };
    for (int i = 0; i < 600 && active() != "Gameplay_Loop"; ++i) StepFrames(1);
    ASSERT_EQ(active(), "Gameplay_Loop");
    StepSeconds(1.5);
    ASSERT_NE(AwakeManager::Instance(), nullptr);
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
}

}  // namespace
}  // namespace tofflins::test
