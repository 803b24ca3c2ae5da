// Handing out a game's gifts: items of the world not owned yet become owned
// and count toward the next world; when the world runs out every later gift
// is a chest of hearts; the tutorial's sweater comes first and is not
// counted; a game without gifts shows the no-gift panel.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/DatabaseManager.h"
#include "engine/core/Random.h"
#include "games/bubbles/GiftManager.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "tests/services/currency_fixture.h"

namespace {

constexpr const char* kWorld = "cutePastel";

class GiftHandoutTest : public tofflins::test::CurrencyTest {
protected:
    games::GiftManager* gifts = nullptr;
    UIManagerMinijuego* ui = nullptr;

    void Build() {
        LoadBuiltScene([this](engine::Scene& scene) {
            BuildBasics(scene);
            ui = scene.CreateObject("UIManagerMinijuego")->AddComponent<UIManagerMinijuego>();
            ui->_panelRecompenzas = scene.CreateObject("PanelRecompenzas");
            ui->_panelRecompenzas->SetActive(false);
            ui->siguienteRegaloJuegoButton = scene.CreateObject("Siguiente");
            ui->salirMiniJuegoButton = scene.CreateObject("Salir");
            for (const char* name : {"Caja", "Cofre", "Nada"})
                ui->_buttonRecibirRegalo.emplace_back(scene.CreateObject(name));
            for (int i = 0; i < 3; ++i)
                ui->_RecompenzasText.emplace_back(
                    scene.CreateObject("Texto")->AddComponent<engine::ui::Text>());
            gifts = scene.CreateObject("GiftManager")->AddComponent<games::GiftManager>();
        });
        StepFrames(1);
        gifts->cambiarItemsMundoSeleccionado(kWorld);
    }

    // Owns every item of the world but `keep`.
    static void OwnAllBut(size_t keep) {
        auto items = DatabaseManager::Instance().ObtenerItemsDesbloqueadoMundo(kWorld);
        for (size_t i = keep; i < items.size(); ++i)
            DatabaseManager::Instance().ActualizarItemCompra(items[i]);
    }
    static size_t Unowned() {
        return DatabaseManager::Instance().ObtenerItemsDesbloqueadoMundo(kWorld).size();
    }
    static int WonInWorld() {
        return DatabaseManager::Instance().ObtenerMundoPorNombre(kWorld)._unlockedItems;
    }
    // Hands out the rest as the next-gift control would.
    void HandOutAll() {
        for (int i = 0; i < 10; ++i) gifts->RecibirRegalo();
    }
};

TEST_F(GiftHandoutTest, AWorldWithOneItemLeftGivesItOnceThenHearts) {
    OwnAllBut(1);
    Build();
    engine::Random::SetSeed(7);
    gifts->ObtenerCantidadRegalos(3);
    HandOutAll();
    EXPECT_EQ(gifts->_cantidadRegalosDados, 3);
    ASSERT_EQ(WonInWorld(), 1) << "this seed draws an item among the three";
    EXPECT_EQ(Unowned(), 0u);
    // The item kind is dropped for the rest of the scene load: every draw is a chest.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(gifts->queRegaloVamosADar(), GiftType::monedas);
}

TEST_F(GiftHandoutTest, AnItemGiftBecomesOwnedAndCountsForTheWorld) {
    OwnAllBut(1);
    std::string last = DatabaseManager::Instance().ObtenerItemsDesbloqueadoMundo(kWorld)[0];
    Build();
    gifts->_cantidadRegalos = 1;
    gifts->RecibirRegaloItem();
    EXPECT_EQ(Unowned(), 0u);
    EXPECT_EQ(WonInWorld(), 1);
    EXPECT_TRUE(gifts->HuboRecompenzaDeRopa());
    EXPECT_TRUE(ui->_buttonRecibirRegalo[UIManagerMinijuego::BTN_RECIBIR_REGALOS]->activeSelf());
    EXPECT_FALSE(ui->siguienteRegaloJuegoButton->activeSelf());
}

TEST_F(GiftHandoutTest, TheTutorialSweaterComesFirstAndIsNotCounted) {
    DatabaseManager::Instance().AgregarDatosMundoPastelGoth();  // the first run's top-up
    Build();
    gifts->SetTutorial(true);
    gifts->ObtenerCantidadRegalos(2);
    auto owned = [](const std::string& name) {
        auto items = DatabaseManager::Instance().ObtenerItemsIndividual();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const ItemIndividual& i) { return i.nombre == name; });
        return it != items.end() && it->disponible;
    };
    EXPECT_TRUE(owned(games::GiftManager::kRegaloTutorial));
    EXPECT_EQ(gifts->_cantidadRegalosDados, 0);
    HandOutAll();
    EXPECT_EQ(gifts->_cantidadRegalosDados, 2);
}

TEST_F(GiftHandoutTest, NoGiftsShowsTheNoGiftPanel) {
    Build();
    gifts->ObtenerCantidadRegalos(0);
    EXPECT_TRUE(ui->_panelRecompenzas->activeSelf());
    EXPECT_EQ(ui->_RecompenzasText[1]->text, "Better luck next time");
    EXPECT_TRUE(ui->_buttonRecibirRegalo[UIManagerMinijuego::BTN_NO_RECIBIR]->activeSelf());
    EXPECT_TRUE(ui->salirMiniJuegoButton->activeSelf());
    EXPECT_FALSE(ui->siguienteRegaloJuegoButton->activeSelf());
}

TEST_F(GiftHandoutTest, ChestsHoldFiftyOrAHundredHearts) {
    Build();
    int fifty = 0;
    for (int i = 0; i < 2000; ++i) {
        int amount = gifts->QueCantidadDeMonedasVamosADar();
        ASSERT_TRUE(amount == 50 || amount == 100);
        fifty += amount == 50;
    }
    EXPECT_NEAR(fifty / 2000.0, 45.0 / 99.0, 0.05);
}

}  // namespace
