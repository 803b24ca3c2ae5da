// The merge board, the upgrades and the worlds.

#include <vector>

#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

// Runs the database operations for the merge board, the shop upgrades and the worlds against the
// stored first-run documents. The tests change state through the database, or by writing an
// upgrade text directly, and read it back through other accessors of the same singleton. Calls
// within a test build on each other, so the order of updates and checks matters, above all in the
// worlds test.
class BoardAndWorlds : public ProgressTest {};

TEST_F(BoardAndWorlds, TheBoardStartsWithEightEmptySlots) {
    auto slots = db().ObtenerEspaciosjuego();
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[5].ColorCama(), engine::Color(202 / 255.0f, 247 / 255.0f, 1, 1));
    EXPECT_EQ(slots[3].numeroCastillo, -1);
    EXPECT_EQ(db().ObtenerEspaciosjuegoSinGatos(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(db().ObtenerJuegoMerge().empty());
    EXPECT_EQ(db().ObtenerNumeroEspacios(), 8);
}

TEST_F(BoardAndWorlds, TheStoredBoardIsReplacedWhole) {
    // The first argument is the cat and the second the slot. Cat -1 marks an empty slot while cat
    // 0 is a real one, so only slot 0 is free and the merge list holds the pairs 0 in slot 1 and
    // 12 in slot 2.
    db().InsertarEspaciojuego({EspacioJuego(-1, 0), EspacioJuego(0, 1), EspacioJuego(12, 2)});
    EXPECT_EQ(db().ObtenerEspaciosjuegoSinGatos(), (std::vector<int>{0}));
    EXPECT_EQ(db().ObtenerJuegoMerge(), (std::vector<GatoMerge>{{0, 1}, {12, 2}}));
    // An empty list is stored as an empty board; it doesn't bring back the eight starting slots.
    db().InsertarEspaciojuego({});
    EXPECT_EQ(Text("EspaciosJuego", "EspaciosJuego"), R"({"espacioJuegos":[]})");
    EXPECT_EQ(db().ObtenerNumeroEspacios(), 0);
}

TEST_F(BoardAndWorlds, AColourTextGivesItsThreeChannels) {
    auto colour = db().formatearColor("RGBA(0.816, 0.992, 0.945, 0.000)");
    // The fourth number in the text is 0.000, but the colour comes back with alpha 1: that channel
    // is not taken over.
    EXPECT_EQ(colour, engine::Color(0.816f, 0.992f, 0.945f, 1));
    // With fewer than three channels there is no colour at all, not one filled up with zeros.
    EXPECT_EQ(db().formatearColor("RGBA(0.8)"), std::nullopt);
}

TEST_F(BoardAndWorlds, OnlyUnlockedPriceUpgradesReduceCatPrices) {
    EXPECT_EQ(db().ObtenerUpgrades().size(), 3u);
    EXPECT_EQ(db().ObtenerUpgradeById(2)->progresoMaximo, 5);
    EXPECT_EQ(db().ObtenerUpgradeById(5), std::nullopt);
    EXPECT_EQ(db().ObtenerPorcentajeReduccionCostoGatosTienda(), 0);
    SetText("Upgrades", "Upgrades", R"({"upgrades":[
        {"idObjeto":1,"progresoActual":3,"desbloqueado":true},
        {"idObjeto":1,"progresoActual":4,"desbloqueado":false},
        {"idObjeto":2,"progresoActual":5,"desbloqueado":true}]})");
    // Only the first record counts: 3 steps of 0.1. The locked one would add 4 more, and upgrade 2
    // is unlocked but of another kind. The product stays unrounded because the comparison is exact
    // and 3 * 0.1 is not the double nearest to 0.3.
    EXPECT_EQ(db().ObtenerPorcentajeReduccionCostoGatosTienda(), 3 * 0.1);
}

TEST_F(BoardAndWorlds, WorldsAreFoundByExactNameAndUnlockedByIndex) {
    EXPECT_EQ(
        db().ObtenerMundosNombre(),
        (std::vector<std::string>{"cutePastel", "flower", "strawberry", "teddyBear", "asiatic"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("NombreMundoActual"), "pastelgoth");
    EXPECT_EQ(db().ObtenerMundosDesbloqueadosNombre(), (std::vector<std::string>{"cutePastel"}));

    // The default current world has no record: the empty world stands in.
    Mundo current = db().ObtenerMundoActual();
    EXPECT_FALSE(current._nombre.has_value());
    EXPECT_EQ(current._indice, 0);
    EXPECT_FALSE(db().ObtenerMundoPorNombre("Flower")._nombre.has_value());

    db().ActualizarMundoActual("strawberry");
    EXPECT_EQ(db().ObtenerMundoActual()._totalItems, 96);
    EXPECT_FALSE(db().ObtenerMundoSiguienteDesbloqueado(0));
    // Unlocks the world at index 1, which is the one that follows index 0, so the question about 0
    // now answers true. Index 4 is the last of the five worlds and has no successor.
    db().ActualizarMundoSiguiente(1);
    EXPECT_TRUE(db().ObtenerMundoSiguienteDesbloqueado(0));
    EXPECT_FALSE(db().ObtenerMundoSiguienteDesbloqueado(4));
    db().ActualizarItemDesbloqueadoMundo("asiatic");
    db().ActualizarItemDesbloqueadoMundo("asiatic");
    db().ActualizarItemDesbloqueadoMundo("Asiatic");
    Mundo asiatic = db().ObtenerMundoPorNombre("asiatic");
    // The third call differs only in its capital letter and counts for nothing, which leaves 2.
    // The similarly named field below is separate and isn't touched.
    EXPECT_EQ(asiatic._unlockedItems, 2);
    EXPECT_EQ(asiatic._itemsDesbloqueados, 0);
    EXPECT_EQ(db().ObtenerMundosDesbloqueadosNombre(),
              (std::vector<std::string>{"cutePastel", "flower"}));
}

}  // namespace
}  // namespace tofflins::test
