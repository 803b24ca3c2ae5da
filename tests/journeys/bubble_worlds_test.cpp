// The worlds around the bubble game: a resting world is ended early by a
// video or by stars, and the 50th item won in a world unlocks the next one,
// which can be played at once.

#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "games/gifts/GiftManager.h"
#include "games/worlds/AwakeManager.h"
#include "games/worlds/SeleccionMundoManager.h"
#include "tests/journeys/bubble_fixture.h"

namespace {

constexpr const char* kWorld = "cutePastel";
constexpr const char* kNextWorld = "flower";

class BubbleWorlds : public tofflins::test::BubbleFixture {
protected:
    // The first world played just now: it rests when the scene opens.
    static void RestFirstWorld() {
        ManejadorDatos& data = ManejadorDatos::Instance();
        data.EstablecerNombreMundoActual(kWorld);
        data.actualizarGameplayReady(false, kWorld);
        data.actualizarTiempoEsperaGameplay(
            engine::NumberText::FormatInt(engine::DateTime::Now().Ticks()), kWorld);
    }
};

TEST_F(BubbleWorlds, AVideoEndsTheRest) {
    RestFirstWorld();
    OpenBubbleGame();
    ASSERT_TRUE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(Shown("Canvas/PanelAwakeCountdown"));
    EXPECT_FALSE(Shown("Canvas/PanelGameplay/TapToStart"));
    Tap("Canvas/PanelAwakeCountdown/BtnVideo");
    StepSeconds(5);  // the loading overlay, the video, the next countdown step
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(ManejadorDatos::Instance().obtenerGameplayReady(kWorld));
    EXPECT_TRUE(Shown("Canvas/PanelGameplay/TapToStart"));
    EXPECT_FALSE(Shown("Canvas/PanelAwakeCountdown"));
}

TEST_F(BubbleWorlds, StarsEndTheRestWhenThereAreEnough) {
    RestFirstWorld();
    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 5);
    OpenBubbleGame();
    Tap("Canvas/PanelAwakeCountdown/BtnEstrellas");
    StepSeconds(1);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime()) << "5 stars don't pay a price of 10";
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 5);

    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 25);
    Tap("Canvas/PanelAwakeCountdown/BtnEstrellas");
    StepSeconds(1);
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 15);
}

TEST_F(BubbleWorlds, TheFiftiethItemUnlocksTheNextWorld) {
    for (int i = 0; i < 49; ++i)
        DatabaseManager::Instance().ActualizarItemDesbloqueadoMundo(kWorld);
    ManejadorDatos::Instance().actualizarGameplayReady(false, kNextWorld);
    OpenBubbleGame();
    ASSERT_FALSE(DatabaseManager::Instance().ObtenerMundoPorNombre(kNextWorld)._desbloqueado);

    // Browsing to the locked world shows it without making it current.
    Tap("Canvas/PanelMenuMinijuego/BtnMundos");
    StepFrames(1);
    Tap("Canvas/PanelSeleccionMundo/BtnDerecha");
    StepFrames(1);
    EXPECT_EQ(TextOf("Canvas/PanelSeleccionMundo/NombreMundo"), "Locked");
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerNombreMundoActual(), kWorld);
    Tap("Canvas/PanelSeleccionMundo/BtnIzquierda");
    StepFrames(1);
    Tap("Canvas/PanelSeleccionMundo/BtnJugar");
    StepFrames(2);

    auto* gifts = games::GiftManager::Current();
    gifts->_cantidadRegalos = 1;
    gifts->RecibirRegaloItem();
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMundoPorNombre(kWorld)._unlockedItems, 50);
    EXPECT_TRUE(DatabaseManager::Instance().ObtenerMundoPorNombre(kNextWorld)._desbloqueado);
    EXPECT_TRUE(ManejadorDatos::Instance().obtenerGameplayReady(kNextWorld))
        << "a new world's first game needs no wait";
}

}  // namespace
