// Achievement tiers and their counters.

#include <vector>

#include "data/records/Logros.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

// Exercises the choice of the achievement tier shown for a counter and the copying of counter
// values into the tiers. Tests start from the first-run content or replace the stored counter and
// tier texts, act through the database singleton, then inspect the outcome with two helpers. One
// asks the database for the current tiers; the other parses the stored tier text itself, so it
// sees what was really written.
class Achievements : public ProgressTest {
protected:
    static std::vector<int> CurrentIds() {
        std::vector<int> ids;
        for (const auto& tier : db().ObtenerLogrosActuales()) ids.push_back(tier.idLogro);
        return ids;
    }
    static int ProgressOf(int idLogro) {
        auto tiers = Entities::Database::Logros().Deserialize(Text("Logros", "Logros"));
        for (const auto& tier : tiers->logros) {
            if (tier.idLogro == idLogro) return tier.progresoActual;
        }
        // Tells a tier that is missing from the text apart from one whose progress is 0.
        return -1;
    }
};

TEST_F(Achievements, EachCounterShowsItsFirstUnclaimedTierInCounterOrder) {
    // Counters: spawned, bought, merged, daily tasks, items, highest cat.
    EXPECT_EQ(CurrentIds(), (std::vector<int>{1, 31, 16, 53, 46, 68}));
    // Claiming tier 1 moves its counter on to tier 2. Tier 31 is only completed, not claimed, so
    // it stays on show.
    db().ActualizarLogroReclamado(1);
    db().ActualizarLogroCompletado(31);
    EXPECT_EQ(CurrentIds(), (std::vector<int>{2, 31, 16, 53, 46, 68}));
}

TEST_F(Achievements, TiersAreTakenByThresholdAndAllClaimedShowNothing) {
    SetText("BitacorasLogro", "BitacorasLogro",
            R"({"bitacoras":[{"idBitacoraLogro":"B"},{"idBitacoraLogro":"A"}]})");
    SetText("Logros", "Logros", R"({"logros":[
        {"idLogro":1,"progresoTotal":100,"bitacoraLogro":{"idBitacoraLogro":"A"}},
        {"idLogro":2,"progresoTotal":10,"bitacoraLogro":{"idBitacoraLogro":"A"},"reclamado":true},
        {"idLogro":3,"progresoTotal":50,"bitacoraLogro":{"idBitacoraLogro":"A"}},
        {"idLogro":4,"progresoTotal":50,"bitacoraLogro":{"idBitacoraLogro":"A"}},
        {"idLogro":5,"progresoTotal":5,"bitacoraLogro":{"idBitacoraLogro":"B"},"reclamado":true},
        {"idLogro":6,"progresoTotal":1,"bitacoraLogro":{"idBitacoraLogro":"C"}}]})");
    // Counter B is listed first, but its one tier is claimed, so it gives nothing. For A, the tier
    // at 10 is claimed, and the next threshold is 50, shared by tiers 3 and 4: the earlier record
    // wins. Tier 6 names a counter that isn't listed.
    EXPECT_EQ(CurrentIds(), (std::vector<int>{3}));
}

TEST_F(Achievements, CountingCopiesEveryCounterIntoItsTiers) {
    db().SumarUnoBitacoraLogroPorId("GatosCombinados");
    db().SumarUnoBitacoraLogroPorId("GatosCombinados");
    EXPECT_EQ(ProgressOf(16), 2);
    // Tiers 16 and 30 follow the same counter, so both receive the 2; tier 1 follows another and
    // stays at 0.
    EXPECT_EQ(ProgressOf(30), 2);
    EXPECT_EQ(ProgressOf(1), 0);

    // The highest cat is set, not counted, and reaches its tiers at the next counting.
    db().ActualizarGatoMaximo(7);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "Actualizar Gato Maximo7"));
    EXPECT_EQ(db().ObtenerIdGatoMaximo(), 7);
    EXPECT_EQ(ProgressOf(68), 0);
    // No counter has this id, yet the call still copies the counters into the tiers: 68 goes from
    // 0 to 7 while the merges stay at 2.
    db().SumarUnoBitacoraLogroPorId("nadie");
    EXPECT_EQ(ProgressOf(68), 7);
    EXPECT_EQ(ProgressOf(16), 2);
}

TEST_F(Achievements, ATierWithoutACounterFollowsNone) {
    SetText("BitacorasLogro", "BitacorasLogro",
            R"({"bitacoras":[{"idBitacoraLogro":"","cantidad":3}]})");
    SetText("Logros", "Logros", R"({"logros":[{"idLogro":9,"progresoTotal":5}]})");
    EXPECT_TRUE(db().ObtenerLogrosActuales().empty());
    // True reports that the operation went through, not that a tier advanced: tier 9 names no
    // counter and stays at 0.
    EXPECT_TRUE(db().SumarUnoBitacoraLogroPorId(""));
    EXPECT_EQ(ProgressOf(9), 0);
    EXPECT_EQ(db().ObtenerIdGatoMaximo(), 0);
}

}  // namespace
}  // namespace tofflins::test
