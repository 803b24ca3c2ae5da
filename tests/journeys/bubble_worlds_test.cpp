// The worlds around the bubble game: a resting world is ended early by a
// video or by stars, and the 50th item won in a world unlocks the next one,
// which can be played at once.

#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/GiftManager.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "tests/journeys/bubble_fixture.h"

namespace {

constexpr const char* kWorld = "cutePastel";
constexpr const char* kNextWorld = "flower";
constexpr const char* kOffer = "Canvas/PanelComprarAd";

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

TEST_F(BubbleWorlds, AVideoEndsTheRestThroughItsOffer) {
    RestFirstWorld();
    OpenBubbleGame();
    ASSERT_TRUE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(Shown("Canvas/PanelAwakeCountdown"));
    EXPECT_FALSE(Shown("Canvas/PanelGameplay/TapToStart"));
    Tap("Canvas/PanelAwakeCountdown/BtnVideo");
    StepFrames(1);
    // The offer first: its title, the time left and the star price; no video yet.
    ASSERT_TRUE(Shown(kOffer));
    Shot("bubble_rest_offer");
    EXPECT_EQ(TextOf(std::string(kOffer) + "/Window/Title"), "Skip the wait?");
    std::string body = TextOf(std::string(kOffer) + "/Window/Body");
    EXPECT_TRUE(body == "Time left: 01:00" || body.rfind("Time left: 00:5", 0) == 0) << body;
    EXPECT_EQ(TextOf(std::string(kOffer) + "/Window/BtnComprarEstrellas"), "10");
    StepSeconds(2);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime());

    Tap(std::string(kOffer) + "/Window/Btn Ver AD");
    StepSeconds(5);  // the loading overlay, the video, the next countdown step
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(ManejadorDatos::Instance().obtenerGameplayReady(kWorld));
    EXPECT_FALSE(Shown(kOffer));
    EXPECT_TRUE(Shown("Canvas/PanelGameplay/TapToStart"));
    EXPECT_FALSE(Shown("Canvas/PanelAwakeCountdown"));
}

TEST_F(BubbleWorlds, StarsEndTheRestThroughItsOfferWhenThereAreEnough) {
    RestFirstWorld();
    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 5);
    OpenBubbleGame();
    Tap("Canvas/PanelAwakeCountdown/BtnEstrellas");
    StepFrames(1);
    ASSERT_TRUE(Shown(kOffer));
    Tap(std::string(kOffer) + "/Window/BtnComprarEstrellas");
    StepFrames(2);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime()) << "5 stars don't pay a price of 10";
    EXPECT_EQ(TextOf("Canvas/PanelWarning/PanelwarningText"),
              "Oops! You don't have enough to buy this.");
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 5);

    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 25);
    Tap(std::string(kOffer) + "/Window/BtnComprarEstrellas");
    StepSeconds(1);
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_FALSE(Shown(kOffer));
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 15);
}

// Each world keeps its own rest: playing another world leaves the rested one resting, Play
// never ends a rest, and Play on a locked world says why nothing starts.
TEST_F(BubbleWorlds, PlayKeepsEachWorldsOwnRestAndALockedWorldSaysSo) {
    RestFirstWorld();
    DatabaseManager::Instance().ActualizarMundoSiguiente(1);
    OpenBubbleGame();
    ASSERT_TRUE(AwakeManager::Instance()->IsWaitTime());
    auto choose = [this](const char* arrow, int times) {
        Tap("Canvas/PanelMenuMinijuego/BtnMundos");
        StepFrames(1);
        for (int i = 0; i < times; ++i) {
            Tap(std::string("Canvas/PanelSeleccionMundo/") + arrow);
            StepFrames(1);
        }
    };

    choose("BtnDerecha", 1);  // the second world, unlocked and rested
    Tap("Canvas/PanelSeleccionMundo/BtnJugar");
    StepSeconds(1);
    EXPECT_FALSE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(Shown("Canvas/PanelGameplay/TapToStart"));

    choose("BtnIzquierda", 1);  // back to the resting world
    Tap("Canvas/PanelSeleccionMundo/BtnJugar");
    StepSeconds(1);
    EXPECT_TRUE(AwakeManager::Instance()->IsWaitTime());
    EXPECT_TRUE(Shown("Canvas/PanelAwakeCountdown"));
    EXPECT_FALSE(Shown("Canvas/PanelGameplay/TapToStart"));
    EXPECT_FALSE(ManejadorDatos::Instance().obtenerGameplayReady(kWorld));

    choose("BtnDerecha", 2);  // the third world, locked
    Tap("Canvas/PanelSeleccionMundo/BtnJugar");
    StepFrames(2);
    EXPECT_TRUE(Shown("Canvas/PanelSeleccionMundo")) << "a locked world does not start";
    EXPECT_TRUE(Shown("Canvas/PanelWarning/PanelwarningText"));
    EXPECT_EQ(TextOf("Canvas/PanelWarning/PanelwarningText"), "This world is still locked!");
    EXPECT_FALSE(ManejadorDatos::Instance().obtenerGameplayReady(kWorld));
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
