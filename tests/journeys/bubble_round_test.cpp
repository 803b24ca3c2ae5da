// A bubble round played as a player plays it: tap to start, pop the target
// bubbles cycle after cycle until the gift bar fills, let the timer run out,
// open the gift, see the item owned in the catalogue and in the wardrobe;
// then the world rests 60 s after the game.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/TimeSpan.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/GiftManager.h"
#include "services/neighbours/AdManager.h"
#include "tests/journeys/bubble_fixture.h"

namespace {

using tofflins::test::TapAt;
using tofflins::test::TapObject;

constexpr const char* kWorld = "cutePastel";

class BubbleRound : public tofflins::test::BubbleFixture {
protected:
    static bool Owned(const std::string& name) {
        for (const auto& item : DatabaseManager::Instance().ObtenerItemsPorMundo(kWorld))
            if (item.nombre == name) return item.disponible;
        return false;
    }
    static std::vector<std::string> Unowned() {
        return DatabaseManager::Instance().ObtenerItemsDesbloqueadoMundo(kWorld);
    }
    // Only items may come out of this game's gifts (hearts are drawn otherwise
    // 20 times in 65; the draw has its own tests).
    static void OnlyItemGifts() { games::GiftManager::itemsParaDarMundo = {GiftType::item}; }
    void PlayRoundWinningOneGift() {
        OpenBubbleGame();
        ASSERT_TRUE(Shown("Canvas/PanelGameplay/TapToStart"));
        Touch(ScreenOf(Spawner()->transform()->position()));
        ASSERT_TRUE(Game()->GameplayActivo());
        EXPECT_TRUE(Shown("Canvas/PanelGameplay/Objetivo"));
        PopTargets(10);  // cycles of 1, 2, 3 and 4 targets
        StepFrames(5);
        EXPECT_EQ(Game()->_progressBarRecompenza->ObtenerCantidadRecompenzas(), 1);
        RunTimerDown();
        OnlyItemGifts();
        StepFrames(8);  // the last steps down to 0 and the step that reports the end
        ASSERT_FALSE(Game()->GameplayActivo());
    }
};

TEST_F(BubbleRound, PlayARoundWinAnItemAndSeeItInTheWardrobe) {
    std::vector<std::string> before = Unowned();
    PlayRoundWinningOneGift();
    Shot("bubble_end");
    EXPECT_EQ(AnalyticsSent("Minigame_finished"),
              (engine::AnalyticsParameters{{"Type", "Gameplay_Loop"}}));
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime()) << "the world rests after a game";

    // The gift box: tapping it opens the item.
    ASSERT_TRUE(Shown("Canvas/PanelRecompenzas/GiftBox"));
    Tap("Canvas/PanelRecompenzas/GiftBox");
    StepSeconds(2);
    Shot("bubble_gift");
    std::vector<std::string> after = Unowned();
    ASSERT_EQ(after.size() + 1, before.size());
    std::string won;
    for (const auto& name : before)
        if (std::find(after.begin(), after.end(), name) == after.end()) won = name;
    EXPECT_TRUE(Owned(won));
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMundoPorNombre(kWorld)._unlockedItems, 1);
    EXPECT_TRUE(Shown("Canvas/PanelRecompenzas/ItemGanado"));
    ASSERT_TRUE(Shown("Canvas/PanelRecompenzas/BtnSalirMinijuego"));

    // Exit: the summary of the clothes won, then the scene starts over, with an interstitial
    // after every restart.
    EXPECT_FALSE(logs().Contains("trying to load interstitial"));
    Tap("Canvas/PanelRecompenzas/BtnSalirMinijuego");
    StepSeconds(0.6);
    Tap("Canvas/PanelRecompenzas/BtnSalirMinijuego");
    StepSeconds(2.5);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(logs().Contains("trying to load interstitial"));
    EXPECT_EQ(AdManager::Instance()->GetCounterGameplayForAds(TypeInter::Gameplay), 0);

    // The wardrobe pages to the won item: its slot shows it without the mask.
    Tap("Canvas/PanelMenuMinijuego/BtnVestrel");
    StepFrames(2);
    EXPECT_TRUE(Game()->OtrosPanelesActivos());
    EXPECT_EQ(TextOf("Canvas/PanelMenuMinijuego/BtnVestrel/Contador"), "1/95");
    auto items = DatabaseManager::Instance().ObtenerItemsPorMundo(kWorld);
    size_t at = std::find_if(items.begin(), items.end(),
                             [&](const ItemIndividual& i) { return i.nombre == won; }) -
                items.begin();
    for (size_t page = 0; page < at / 5; ++page) {
        Tap("Canvas/PanelVestrel/BtnDerecha");
        StepFrames(1);
    }
    std::string slot = "Canvas/PanelVestrel/Slot" + std::to_string(at % 5);
    EXPECT_TRUE(Shown(slot));
    EXPECT_FALSE(Shown(slot + "/Mask"));
    Tap(slot);
    StepFrames(1);
    EXPECT_TRUE(Shown("Canvas/PanelVestrel/VistaGrande"));
    Shot("bubble_wardrobe");
    Tap("Canvas/PanelVestrel/BtnCerrar");
    StepFrames(1);
    EXPECT_FALSE(Game()->OtrosPanelesActivos());
}

TEST_F(BubbleRound, TheWorldRestsSixtySecondsAfterAGame) {
    PlayRoundWinningOneGift();
    AdvanceDate(engine::TimeSpan::FromMilliseconds(60000));
    StepSeconds(0.6);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime()) << "60000 ms is not yet over";
    AdvanceDate(engine::TimeSpan::FromMilliseconds(1));
    StepSeconds(0.6);
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime()) << "60001 ms is";
}

TEST_F(BubbleRound, CyclesGrowToEightOfEachKindAndEveryBubbleIsPlacedInTheArea) {
    OpenBubbleGame();
    Touch(ScreenOf(Spawner()->transform()->position()));
    engine::Vector3 low = Find("Canvas/PanelGameplay/SpawnAbajo")->transform()->position();
    engine::Vector3 left = Find("Canvas/PanelGameplay/SpawnIzquierda")->transform()->position();
    for (int cycle = 1; cycle <= 10; ++cycle) {
        SCOPED_TRACE(cycle);
        int n = std::min(cycle, 8);
        if (cycle > 1) Game()->NuevoCicloSpawn();
        // Even a crowded area gets every bubble: the cycle can always end.
        EXPECT_EQ(Spawner()->ObtenerBurbujasSpawneadas().size(), static_cast<size_t>(3 * n));
        EXPECT_EQ(Spawner()->CantidadObjetivosActuales(), n);
        for (const auto& bubble : Spawner()->ObtenerBurbujasSpawneadas()) {
            engine::Vector3 at = bubble->transform()->position();
            EXPECT_GE(at.x, left.x - 1e-3);
            EXPECT_LE(at.x, -left.x + 1e-3);
            EXPECT_GE(at.y, low.y - 1e-3);
        }
        StepFrames(1);  // the last cycle's bubbles go at the end of the frame
        EXPECT_EQ(TargetBubbles().size(), static_cast<size_t>(n));
        // Clearing the targets' count by hand stands for popping them all.
        Spawner()->CantidadObjetivosActuales(0);
    }
}

}  // namespace
