// Where the merge board's rules could lose or corrupt what the player has:
// no level past the last, damaged board records, a refill time worn to
// nothing, and a save made while a cat is in the air.

#include <gtest/gtest.h>

#include "data/progress/ProgressDocument.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/Upgrades.h"
#include "engine/input/Input.h"
#include "games/merge/MergeCat.h"
#include "games/merge/RutinaRellenoNuevoGato.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

using Levels = std::vector<int>;
using Entities::Database::Upgrades;
using progress::kUpgradesDocument;
using progress::ProgressDocument;

TEST_F(MergeJourney, TwoCatsOfTheLastLevelDoNotMerge) {
    StoreBoard({49, 49, -1, -1, -1, -1, -1, -1});
    DatabaseManager::Instance().ActualizarGatoMaximo(49);
    OpenMerge();
    ASSERT_EQ(Board(), Levels({49, 49, -1, -1, -1, -1, -1, -1}));
    DragCat(0, 1);
    EXPECT_EQ(Board(), Levels({49, 49, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(GameManager::Instance()->ListaGatosActualesEnPantalla, (std::vector<int>{49, 49}));
    DragCat(0, Slots()[1]);  // onto its slot: refused the same way
    EXPECT_EQ(Board(), Levels({49, 49, -1, -1, -1, -1, -1, -1}));
}

TEST_F(MergeJourney, DamagedBoardRecordsAreSkippedAndTheRestLoads) {
    std::vector<EspacioJuego> board;
    for (int i = 0; i < 8; ++i) board.emplace_back(-1, i);
    board[0].idGato = 2;
    board[3].idGato = 77;  // no such level
    board[5].idGato = 1;
    board[5].posicion = 40;  // no such slot
    board[6].idGato = 0;
    DatabaseManager::Instance().InsertarEspaciojuego(board);
    DatabaseManager::Instance().ActualizarGatoMaximo(2);
    OpenMerge();
    EXPECT_EQ(Board(), Levels({2, -1, -1, -1, -1, -1, 0, -1}));
    EXPECT_TRUE(logs().ContainsSubstring("Saved cat of level 77 in slot 3 skipped"));
    EXPECT_TRUE(logs().ContainsSubstring("Saved cat of level 1 in slot 40 skipped"));
}

TEST_F(MergeJourney, ARefillTimeWornToNothingStaysPositive) {
    Upgrades upgrades;
    Upgrade spawnTime;
    spawnTime.idObjeto = 2;
    spawnTime.progresoActual = 9;  // 7 - 9 s
    spawnTime.progresoMaximo = 10;
    upgrades.upgrades = {spawnTime};
    ProgressDocument::Write(kUpgradesDocument, upgrades);
    OpenMerge();
    auto* refill = SpawnCatManager::Instance()->rutinaRellenoNuevoGato.get();
    EXPECT_GT(refill->valorMaximo, 0);
    StepSeconds(1);
    EXPECT_EQ(Board()[0], 0);  // full at once: one spawn per 0.7 s request
}

TEST_F(MergeJourney, AMissingSpawnTimeRecordCountsAsNoUpgrade) {
    ProgressDocument::Write(kUpgradesDocument, Upgrades{});
    OpenMerge();
    EXPECT_FLOAT_EQ(SpawnCatManager::Instance()->rutinaRellenoNuevoGato->valorMaximo, 7);
}

TEST_F(MergeJourney, SavingWhileACatIsDraggedKeepsItInItsSlot) {
    StoreBoard({-1, 3, -1, -1, -1, -1, -1, -1});
    DatabaseManager::Instance().ActualizarGatoMaximo(3);
    OpenMerge();
    engine::Vector2 from = ScreenCenterOf(Cat(1));
    engine::Input::InjectTouch(0, from, engine::TouchPhase::Began);
    StepFrames(1);
    for (int i = 1; i <= 4; ++i) {
        engine::Input::InjectTouch(0, from + engine::Vector2{0, -60.0f * i},
                                   engine::TouchPhase::Moved);
        StepFrames(1);
    }
    ASSERT_EQ(merge::CatInSlot(Slots()[1]), nullptr);  // in the air
    app().SetPaused(true);                             // a phone call
    EXPECT_EQ(StoredBoard(), Levels({-1, 3, -1, -1, -1, -1, -1, -1}));
    app().SetPaused(false);
    engine::Input::InjectTouch(0, from, engine::TouchPhase::Moved);  // back home and let go
    StepFrames(1);
    engine::Input::InjectTouch(0, from, engine::TouchPhase::Ended);
    StepFrames(2);
    EXPECT_EQ(Board(), Levels({-1, 3, -1, -1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace tofflins::test
