// The wallet and the merge game's cat tables.

#include <cmath>

#include "data/catalogue/CostoBaseGatosShop.h"
#include "data/catalogue/GananciaBaseGatos.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

// Tests share the db() of ProgressTest, so each body starts from a new player's state and states
// what it stores before reading it back.
class WalletAndTables : public ProgressTest {};

TEST_F(WalletAndTables, ANewPlayerHas300HeartsAndEmptyTables) {
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::StandardCurrency), 300);
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::CatCurrency), 0);
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 0);
    EXPECT_TRUE(db().IsTablaCostoGatoVacia());
    EXPECT_TRUE(db().IsTablaGananciaGatoVacia());
    // A level with no stored row reads as 0 instead of failing. An empty table's last level and
    // the impossible level -1 therefore look the same to a caller, which is why emptiness has its
    // own query.
    EXPECT_EQ(db().ObtenerCostoGatoById(49), 0);
    EXPECT_EQ(db().ObtenerGananciaGatoById(-1), 0);
    EXPECT_EQ(db().ObtenerMultiplicadorTotalGCC(), 0);
}

TEST_F(WalletAndTables, EachCurrencyHasItsOwnVariable) {
    EXPECT_EQ(db().ObtenerIdMoneda(CoinType::StandardCurrency), "GoldenCatCoin");
    EXPECT_EQ(db().ObtenerIdMoneda(CoinType::CatCurrency), "CatCoin");
    EXPECT_EQ(db().ObtenerIdMoneda(CoinType::PremiumCurrency), "DiamondCatCoin");
    // A value outside the enum falls back to the cat currency's variable, so a bad cast still
    // names a real balance.
    EXPECT_EQ(db().ObtenerIdMoneda(static_cast<CoinType>(7)), "CatCoin");

    // Balances are not clamped at zero, and a fraction such as .5 survives storage. The third
    // currency's 300 at the end proves that neither write spilled over.
    EXPECT_TRUE(db().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, -12.5));
    EXPECT_TRUE(db().ActualizarMonedasJugadorById(CoinType::CatCurrency, 1e18));
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), -12.5);
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::CatCurrency), 1e18);
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::StandardCurrency), 300);
}

TEST_F(WalletAndTables, AChargedBalanceIsThereAfterARestart) {
    db().ActualizarMonedasJugadorById(CoinType::StandardCurrency, 180);
    // The step has to pass the 3 s delay, or the new balance would still be waiting to be written
    // when Kill runs.
    StepSeconds(3.5);  // the store writes itself 3 s after the last change
    Kill();
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::StandardCurrency), 180);
    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::CatCurrency), 0);
}

TEST_F(WalletAndTables, TheFillersBuildDoublingGainsAndPricesTimes2Point1) {
    GananciaBaseGatos::IniciarGananciaBaseGatos(50);
    CostoBaseGatosShop::IniciarCostoBaseGatosShop(50);
    const double gains[] = {1, 2, 4, 8};
    // The comparisons are exact, so the fourth price is spelled as a product: 250 * 2.1 = 525 and
    // 525 * 2.1 = 1102.5, while a rounded decimal for the next step could differ in its last bit.
    const double prices[] = {250, 525, 1102.5, 1102.5 * 2.1};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(db().ObtenerGananciaGatoById(level), gains[level]);
        EXPECT_EQ(db().ObtenerCostoGatoById(level), prices[level]);
    }
    // Level n gains 2^n, so level 49 holds 2^49.
    EXPECT_EQ(db().ObtenerGananciaGatoById(49), std::ldexp(1.0, 49));
    // Stored as 15-digit text, as every saved number is.
    EXPECT_EQ(Text("CostoGato", "49"), "1.537040994108E+18");
    // 2^49 has exactly 15 digits, so the gain's text loses nothing, while the price of the same
    // level needs an exponent.
    EXPECT_EQ(Text("GananciaGato", "49"), "562949953421312");
    EXPECT_FALSE(db().IsTablaCostoGatoVacia());
    EXPECT_FALSE(db().IsTablaGananciaGatoVacia());

    auto all = db().ObtenerTodosCostoGato();
    ASSERT_EQ(all.size(), 50u);
    // Levels are stored under text names but come back ordered as numbers. In text order the last
    // entry would be "9", not 49.
    EXPECT_EQ(all.begin()->first, 0);
    EXPECT_EQ(all.rbegin()->first, 49);
    EXPECT_EQ(all.at(2), 1102.5);
}

TEST_F(WalletAndTables, TheFillersLeaveATableThatIsNotEmpty) {
    // Only the probe level counts: prices of levels 0-2 don't make the table full.
    db().AgregarCostosGatos({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_TRUE(db().IsTablaCostoGatoVacia());
    // Level 3 is the probe of the price table: writing it is what turns the answer from empty to
    // filled. For the gain table, level 2 alone is enough.
    db().ActualizarCostoGato(3, 7);
    db().AgregarGananciasGatos({{2, 9}});
    EXPECT_FALSE(db().IsTablaCostoGatoVacia());
    EXPECT_FALSE(db().IsTablaGananciaGatoVacia());

    CostoBaseGatosShop::IniciarCostoBaseGatosShop(50);
    GananciaBaseGatos::IniciarGananciaBaseGatos(50);
    EXPECT_EQ(db().ObtenerCostoGatoById(0), 1);
    // Level 4 stays 0, so the filler skipped the whole table and did not just avoid the levels
    // already set.
    EXPECT_EQ(db().ObtenerCostoGatoById(4), 0);
    EXPECT_EQ(db().ObtenerGananciaGatoById(0), 0);
    EXPECT_EQ(db().ObtenerGananciaGatoById(2), 9);
}

TEST_F(WalletAndTables, GainsGoToTheGainTableOnly) {
    // Ganancias(5) covers levels 0 to 4, so the last one gains 2^4 = 16.
    db().AgregarGananciasGatos(GananciaBaseGatos::Ganancias(5));
    EXPECT_EQ(db().ObtenerGananciaGatoById(4), 16);
    EXPECT_EQ(db().ObtenerCostoGatoById(4), 0);
    // Levels the catalogue doesn't define take no writes.
    db().AgregarGananciasGatos({{50, 5}, {-1, 5}});
    EXPECT_EQ(db().ObtenerGananciaGatoById(50), 0);
}

TEST_F(WalletAndTables, AnUnreadableNumberIsNeverWrittenOver) {
    // The balance holds two letters O where zeros would be, so it doesn't parse as a number.
    LoadSave({{"MonedasJugador", "GoldenCatCoin", "3OO"}, {"CostoGato", "3", "lots"}});
    // Cleared so that the error looked for below comes from the read or the update and not from
    // loading the save.
    logs().Clear();

    EXPECT_EQ(db().ObtenerMonedasJugadorById(CoinType::StandardCurrency), 0);
    // The 0 read above is a substitute, not the balance. Accepting 50 here would destroy the only
    // copy of the stored text, so the update is refused.
    EXPECT_FALSE(db().ActualizarMonedasJugadorById(CoinType::StandardCurrency, 50));
    EXPECT_EQ(Text("MonedasJugador", "GoldenCatCoin"), "3OO");
    EXPECT_TRUE(LoggedError("GoldenCatCoin"));

    // The price table neither counts as empty nor takes a refill over it.
    EXPECT_FALSE(db().IsTablaCostoGatoVacia());
    EXPECT_FALSE(db().AgregarCostosGatos(CostoBaseGatosShop::Costos(50)));
    EXPECT_EQ(Text("CostoGato", "3"), "lots");
    // One bad level refuses the whole batch: level 0 is free to write, yet nothing was stored
    // there. Single updates are judged by their own level, so 4 goes through and 3 doesn't.
    EXPECT_FALSE(Written("CostoGato", "0"));
    EXPECT_FALSE(db().ActualizarCostoGato(3, 10));
    EXPECT_TRUE(db().ActualizarCostoGato(4, 10));
}

}  // namespace
}  // namespace tofflins::test
