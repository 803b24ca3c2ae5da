// The merge board played under a manual clock: the refill brings cats, drags
// merge, move and trash them, every cat pays its gain every 3 s, and the
// board survives leaving the scene and coming back.

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/World.h"
#include "games/merge/AlbumManager.h"
#include "games/merge/CatShopManager.h"
#include "games/merge/EditSceneManager.h"
#include "games/merge/MergeCat.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RutinaRellenoNuevoGato.h"
#include "services/localisation/IDIOMA.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

using Levels = std::vector<int>;

TEST_F(MergeJourney, AFreshBoardSpawnsACatOnEveryRefill) {
    OpenMerge();
    EXPECT_EQ(Board(), Levels(8, -1));
    EXPECT_TRUE(logs().Contains("No hay datos guardados para cargar"));
    // 7 s to fill from the scene's start, then the spawn request 0.7 s later.
    StepSeconds(6.9);
    EXPECT_EQ(Board(), Levels(8, -1));
    StepSeconds(0.3);
    EXPECT_EQ(Board(), Levels({0, -1, -1, -1, -1, -1, -1, -1}));
    StepSeconds(7.8);
    EXPECT_EQ(Board(), Levels({0, 0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Label("Canvas/MergeContent/Tablero/PanelEspacios/Espacio_0"), "1");
}

TEST_F(MergeJourney, TwoCatsOfALevelMergeIntoTheNextByDrag) {
    StoreBoard({2, -1, 2, 4, -1, -1, -1, -1});
    DatabaseManager::Instance().ActualizarGatoMaximo(4);
    OpenMerge();
    ASSERT_EQ(Board(), Levels({2, -1, 2, 4, -1, -1, -1, -1}));
    auto& onBoard = GameManager::Instance()->ListaGatosActualesEnPantalla;
    EXPECT_EQ(onBoard, (std::vector<int>{2, 2, 4}));

    DragCat(0, 3);  // a level-2 cat on a level-4 cat: both stay
    EXPECT_EQ(Board(), Levels({2, -1, 2, 4, -1, -1, -1, -1}));

    DragCat(0, 2);  // onto the other level-2 cat
    EXPECT_EQ(Board(), Levels({-1, -1, 3, 4, -1, -1, -1, -1}));
    EXPECT_EQ(onBoard, (std::vector<int>{4, 3}));
    EXPECT_EQ(Label("Canvas/MergeContent/Tablero/PanelEspacios/Espacio_0"), "");
    EXPECT_EQ(Label("Canvas/MergeContent/Tablero/PanelEspacios/Espacio_2"), "4");
    // Level 3 was reached before: no reward panel.
    EXPECT_FALSE(MergeUIManager::Current()->recompenzasPanel->activeSelf());
}

TEST_F(MergeJourney, ANewHighestLevelOpensTheRewardAndUnlocksShopAndAlbum) {
    StoreBoard({0, 0, -1, -1, -1, -1, -1, -1});
    OpenMerge();
    EXPECT_EQ(CatShopManager::Instance()->listaGatosEnLaTienda.size(), 1u);
    DragCat(0, Slots()[1]);  // dropped on the slot rather than the cat: the same merge
    EXPECT_EQ(Board(), Levels({-1, 1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(DatabaseManager::Instance().ObtenerIdGatoMaximo(), 1);
    auto* hud = MergeUIManager::Current();
    EXPECT_TRUE(hud->recompenzasPanel->activeSelf());
    EXPECT_EQ(hud->recompenzasText->text, "New cat unlocked!");
    EXPECT_EQ(hud->ImgPrize->sprite->name, "Pet_1");
    EXPECT_TRUE(hud->AlertShopImage->activeSelf());
    EXPECT_EQ(CatShopManager::Instance()->listaGatosEnLaTienda.size(), 2u);
    EXPECT_EQ(AlbumManager::Instance()->listaNombres[1]->text, IDIOMA::NOMBRES_GATO(1));

    TapObject(app(), hud->BtnClaim->gameObject());
    StepSeconds(0.6);
    EXPECT_FALSE(hud->recompenzasPanel->activeSelf());
}

TEST_F(MergeJourney, DragsMoveToAnEmptySlotOrTheTrashAndGoBackFromNowhere) {
    StoreBoard({1, 3, -1, -1, -1, -1, -1, -1});
    DatabaseManager::Instance().ActualizarGatoMaximo(3);
    OpenMerge();
    DragCat(0, 5);
    EXPECT_EQ(Board(), Levels({-1, 3, -1, -1, -1, 1, -1, -1}));
    EXPECT_TRUE(logs().Contains("new parent: Espacio_5"));

    engine::GameObject* coinsLabel = engine::GameObject::Find("Canvas/MergeContent/CoinsPerSecond");
    DragCat(5, coinsLabel);  // nothing there to drop on
    EXPECT_EQ(Board(), Levels({-1, 3, -1, -1, -1, 1, -1, -1}));

    double coins = CatCoins();
    auto* hud = MergeUIManager::Current();
    EXPECT_FALSE(hud->borrarButton->activeSelf());
    DragCat(1, hud->borrarButton.get());
    StepFrames(1);
    EXPECT_EQ(Board(), Levels({-1, -1, -1, -1, -1, 1, -1, -1}));
    EXPECT_TRUE(logs().Contains("esta detectando el boton borrar"));
    EXPECT_EQ(GameManager::Instance()->ListaGatosActualesEnPantalla, std::vector<int>{1});
    EXPECT_EQ(CatCoins(), coins);  // nothing paid back
    EXPECT_FALSE(hud->borrarButton->activeSelf());
    EXPECT_TRUE(hud->upgradeButton->activeSelf());
}

TEST_F(MergeJourney, EveryCatPaysItsGainEvery3Seconds) {
    StoreBoard({3, 3, 3, 3, 3, 3, 3, 3});
    DatabaseManager::Instance().ActualizarGatoMaximo(3);
    OpenMerge();
    SetCatCoins(0);
    StepToSceneTime(2.9);  // the cats settled on the scene's first frame
    EXPECT_EQ(CatCoins(), 0);
    StepToSceneTime(3.1);
    EXPECT_EQ(CatCoins(), 64);  // 8 cats of gain 2^3
    StepToSceneTime(6.1);
    EXPECT_EQ(CatCoins(), 128);
    auto* hud = MergeUIManager::Current();
    EXPECT_EQ(hud->CoinsPerSecondText->text, "21.33/s");
    EXPECT_EQ(hud->goldenCatCoinText->text, "128.00");
    EXPECT_EQ(Cat(0)->GetComponent<MergeCat>()->TextoGanancia()->text, "+8.00");
}

TEST_F(MergeJourney, BuyingACatRaisesItsPrice15PercentAndNeedsTheCoins) {
    OpenMerge();
    auto* shop = CatShopManager::Instance();
    ASSERT_EQ(shop->listaGatosEnLaTienda.size(), 1u);
    engine::GameObject* buy = shop->listaGatosEnLaTienda[0]->transform()->GetChild(2)->gameObject();
    auto price = [buy] { return buy->GetComponentInChildren<engine::ui::Text>(true)->text; };
    EXPECT_EQ(price(), "250.00");

    SetCatCoins(249.99);
    MergeUIManager::Current()->AbrirCatShopContent();
    StepFrames(1);
    TapObject(app(), buy);
    EXPECT_TRUE(logs().Contains("No se tiene suficiente GCC para comprar un gato"));
    EXPECT_EQ(Board(), Levels(8, -1));
    EXPECT_EQ(DatabaseManager::Instance().ObtenerCostoGatoById(0), 250);

    SetCatCoins(250);
    TapObject(app(), buy);
    StepFrames(1);
    EXPECT_EQ(CatCoins(), 0);
    EXPECT_EQ(Board(), Levels({0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_DOUBLE_EQ(DatabaseManager::Instance().ObtenerCostoGatoById(0), 287.5);
    EXPECT_EQ(price(), "287.50");
}

TEST_F(MergeJourney, TheAlbumListsTheCatsReached) {
    DatabaseManager::Instance().ActualizarGatoMaximo(2);
    OpenMerge();
    auto* album = AlbumManager::Instance();
    for (int level = 0; level < merge::kLevelCount; ++level) {
        ASSERT_TRUE(album->listaNombres[static_cast<size_t>(level)]) << level;
        EXPECT_EQ(album->listaNombres[static_cast<size_t>(level)]->text,
                  level <= 2 ? IDIOMA::NOMBRES_GATO(level) : std::string(AlbumManager::kLocked))
            << level;
    }
    // A reached entry opens the still cat's panel.
    album->abrirPanelGatito(2);
    StepFrames(2);
    EXPECT_TRUE(album->InfoCatPanel->activeSelf());
    EXPECT_EQ(album->catNameText->text, IDIOMA::NOMBRES_GATO(2));
    ASSERT_TRUE(album->GatoSeleccionado);
    EXPECT_EQ(album->GatoSeleccionado->GetComponent<MergeCat>(), nullptr);
}

TEST_F(MergeJourney, LeavingStoresTheBoardAndLastLoginAndComingBackRestoresThem) {
    FinishTutorial();
    StoreBoard({-1, 0, -1, -1, -1, -1, -1, 2});
    DatabaseManager::Instance().ActualizarGatoMaximo(2);
    OpenMerge();
    DragCat(1, 4);
    MergeUIManager::Current()->CambiarEscena();
    StepSeconds(1.5);
    ASSERT_EQ(engine::World::Current()->activeScene()->name(), "DressUp");
    EXPECT_EQ(StoredBoard(), Levels({-1, -1, -1, -1, 0, -1, -1, 2}));
    EXPECT_TRUE(ManejadorDatos::Instance().ObtenerFechaUltimoLogin());

    OpenMerge();
    EXPECT_EQ(Board(), Levels({-1, -1, -1, -1, 0, -1, -1, 2}));
}

// The scene's managers go with it: leaving reads them as none, coming back finds the new ones.
TEST_F(MergeJourney, TheBoardsManagersReadAsNoneOnceTheSceneIsLeft) {
    FinishTutorial();
    OpenMerge();
    EditSceneManager* editor = EditSceneManager::current();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(UIManager::instance(), MergeUIManager::Current());
    MergeUIManager::Current()->CambiarEscena();
    StepSeconds(1.5);
    ASSERT_EQ(engine::World::Current()->activeScene()->name(), "DressUp");
    EXPECT_EQ(EditSceneManager::current(), nullptr);
    EXPECT_EQ(UIManager::instance(), nullptr);

    OpenMerge();
    EXPECT_NE(EditSceneManager::current(), nullptr);
    EXPECT_NE(UIManager::instance(), nullptr);
}

TEST_F(MergeJourney, ClosingTheAppStoresTheBoard) {
    StoreBoard({0, -1, -1, -1, -1, -1, -1, -1});
    OpenMerge();
    DragCat(0, 6);
    Restart();
    EXPECT_EQ(StoredBoard(), Levels({-1, -1, -1, -1, -1, -1, 0, -1}));
}

}  // namespace
}  // namespace tofflins::test

namespace tofflins::test {
namespace {

int MergeTaskProgress(int id) {
    for (const DailyTask& task :
         DatabaseManager::Instance().ObtenerTodosDailyTask(TypeDailyTask::Merge))
        if (task.idDailyTask == id) return task.progresoActual;
    return -1;
}

TEST_F(MergeJourney, TheDailyLoginCountsOnceAWholeDayHasPassed) {
    struct Case {
        int minutesAway;
        int steps;
    } cases[] = {{23 * 60 + 59, 0}, {24 * 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAway);
        Restart();
        ManejadorDatos::Instance().GuardarFechaUltimoLogin();
        AdvanceDate(engine::TimeSpan::FromMinutes(c.minutesAway));
        int before = MergeTaskProgress(4);
        OpenMerge();
        EXPECT_EQ(MergeTaskProgress(4), before + c.steps);
    }
}

TEST_F(MergeJourney, AFullBoardWarnsTwiceThenWaitsForATapOrAFreeSlot) {
    constexpr const char* kBoardFull = "No hay espacios disponibles para spawnear";
    // The filled refill asks again this often (a physics step after its delay).
    constexpr double kAskEvery = RutinaRellenoNuevoGato::kSpawnDelay + 0.05;
    StoreBoard(Levels(8, 0));
    OpenMerge();
    auto* refill = SpawnCatManager::Instance()->rutinaRellenoNuevoGato.get();
    ASSERT_TRUE(StepUntil([&] { return refill->contadorDeAlertasActual() == 1; }, 9));
    std::vector<int> shown{1};  // board-full toasts counted after each automatic attempt
    for (int attempt = 2; attempt <= 4; ++attempt) {
        StepSeconds(kAskEvery);
        shown.push_back(refill->contadorDeAlertasActual());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 0}));  // the third attempt silences them
    EXPECT_FALSE(refill->ReproducirAnimacionAlerta());
    // The log says the board is full once while it stays full, however often it is asked.
    EXPECT_EQ(logs().Count(kBoardFull), 1u);

    TapObject(app(), engine::GameObject::Find("Canvas/MergeContent/BarraInferior/NewCatButton"));
    EXPECT_EQ(refill->contadorDeAlertasActual(), 1);  // a tap on a full board warns again
    EXPECT_EQ(logs().Count(kBoardFull), 1u);

    DragCat(0, 1);  // a merge frees slot 0; the next request fills it
    StepSeconds(0.8);
    EXPECT_EQ(Board()[0], 0);
    // Full again: the next refused attempt says so once more, and only once.
    ASSERT_TRUE(StepUntil([&] { return logs().Count(kBoardFull) == 2; }, 9));
    StepSeconds(3 * kAskEvery);
    EXPECT_EQ(logs().Count(kBoardFull), 2u);
}

TEST_F(MergeJourney, ATapWhileFillingAddsASecondOfRefill) {
    OpenMerge();
    auto* refill = SpawnCatManager::Instance()->rutinaRellenoNuevoGato.get();
    StepToSceneTime(2.1);  // 30 % of 7 s
    float fill = refill->PorcentajeLlenado();
    TapObject(app(), engine::GameObject::Find("Canvas/MergeContent/BarraInferior/NewCatButton"));
    EXPECT_NEAR(refill->PorcentajeLlenado() - fill, 1.0f / 7, 0.01f);
    EXPECT_EQ(Board(), Levels(8, -1));
}

}  // namespace
}  // namespace tofflins::test
