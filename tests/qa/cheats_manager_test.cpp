// The QA manager's start-up: it is initialised twice at start, and the second
// call must not set the kit up again.

#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "qa/cheats/CheatsManager.h"
#include "tests/support/AppFixture.h"

namespace {

using VarnoxFramework::Cheats::CheatsManager;

class CheatsManagerTest : public tofflins::test::AppFixture {};

TEST_F(CheatsManagerTest, SecondInitOnlyRefreshesTheConsoleButton) {
    engine::PlayerPrefs::SetInt("CEMS", 4);
    auto* cheats = engine::GameObject::Create("Cheats")->AddComponent<CheatsManager>();
    cheats->Init();
    EXPECT_EQ(cheats->cheatUseCounter(), 4);
    EXPECT_FALSE(cheats->consoleButtonVisible());

    engine::PlayerPrefs::SetInt("CEMS", 9);
    engine::PlayerPrefs::SetString("QA_MENU", engine::DeviceInfo::Id());
    cheats->Init();
    EXPECT_EQ(cheats->initCalls(), 2);
    EXPECT_EQ(cheats->cheatUseCounter(), 4);  // set up once
    EXPECT_TRUE(cheats->consoleButtonVisible());
}

}  // namespace
