// A world's rest after a game: the tick arithmetic at its edges, the
// countdown's text, damaged stored times, and the rest in a scene running
// its 0.5-s countdown until the world is ready again.

#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/NumberText.h"
#include "engine/core/TimeSpan.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/TiempoEspera.h"
#include "tests/services/currency_fixture.h"

namespace {

constexpr uint64_t kTicksPerMs = 10000;
constexpr uint64_t kStart = 638'000'000'000'000'000ull;

struct RestCase {
    const char* name;
    uint64_t elapsedTicks;
    bool ready;
};

class RestEdges : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestEdges, ReadyOnlyAfterMoreThanSixtySeconds) {
    const RestCase& c = GetParam();
    EXPECT_EQ(TiempoEspera::Terminado(kStart + c.elapsedTicks, kStart, 60000), c.ready);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, RestEdges,
    ::testing::Values(RestCase{"Zero", 0, false},
                      RestCase{"Exactly60000ms", 60000 * kTicksPerMs, false},
                      // The milliseconds drop their remainder: 60000.9 ms is still 60000.
                      RestCase{"JustBelow60001ms", 60001 * kTicksPerMs - 1, false},
                      RestCase{"At60001ms", 60001 * kTicksPerMs, true},
                      // A stored time after now (a clock set back) wraps to a huge elapsed time.
                      RestCase{"StoredInTheFuture", ~uint64_t{0} - kTicksPerMs + 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestText, MinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(TiempoEspera::TextoMinutosSegundos(59.7f), "00:59");
    EXPECT_EQ(TiempoEspera::TextoMinutosSegundos(60.0f), "01:00");
    EXPECT_EQ(TiempoEspera::TextoMinutosSegundos(0.2f), "00:00");
    EXPECT_EQ(TiempoEspera::TextoMinutosSegundos(125.0f), "02:05");
    // A game long past: negative parts, never undefined.
    EXPECT_EQ(TiempoEspera::TextoMinutosSegundos(-61.0f), "-01:-01");
    EXPECT_FALSE(TiempoEspera::TextoMinutosSegundos(-1e30f).empty());
}

TEST(RestText, StoredTicksAreUnsignedDigitsOnly) {
    EXPECT_EQ(TiempoEspera::LeerTicks("638000000000000000"), 638000000000000000ull);
    EXPECT_FALSE(TiempoEspera::LeerTicks(""));
    EXPECT_FALSE(TiempoEspera::LeerTicks("-5"));
    EXPECT_FALSE(TiempoEspera::LeerTicks("12ab"));
    EXPECT_FALSE(TiempoEspera::LeerTicks("99999999999999999999999"));
}

class AwakeManagerTest : public tofflins::test::CurrencyTest {
protected:
    AwakeManager* Build() {
        AwakeManager* awake = nullptr;
        LoadBuiltScene([&awake](engine::Scene& scene) {
            BuildBasics(scene);
            awake = scene.CreateObject("AwakeManager")->AddComponent<AwakeManager>();
        });
        StepFrames(1);
        return awake;
    }
    uint64_t Now() const { return static_cast<uint64_t>(engine::DateTime::Now().Ticks()); }
};

TEST_F(AwakeManagerTest, AGameStartsTheRestAndTheCountdownEndsItAfterSixtySeconds) {
    AwakeManager* awake = Build();
    EXPECT_FALSE(awake->IsWaitTime());  // the first read stores ready
    std::vector<bool> sleeping;
    awake->ThingHappened.Add([&sleeping](bool s) { sleeping.push_back(s); });

    awake->SetGamePlay(false);
    awake->EstablecerTiempoEspera();
    awake->EmpezarConteo();
    EXPECT_TRUE(awake->IsWaitTime());
    EXPECT_EQ(awake->GetTimeLeft(0), "01:00");
    EXPECT_EQ(ManejadorDatos::Instance().obtenerTiempoEsperaGameplay(""),
              engine::NumberText::FormatUInt(awake->ultimoGameplay));

    AdvanceDate(engine::TimeSpan::FromSeconds(60));
    StepSeconds(0.6);
    EXPECT_TRUE(awake->IsWaitTime()) << "exactly 60 s is not over";
    AdvanceDate(engine::TimeSpan::FromMilliseconds(1));
    StepSeconds(0.5);
    EXPECT_FALSE(awake->IsWaitTime());
    EXPECT_EQ(sleeping, (std::vector<bool>{true, false}));
    // The countdown's readiness stays in memory; the stored flag is still false.
    EXPECT_FALSE(ManejadorDatos::Instance().obtenerGameplayReady(""));
}

TEST_F(AwakeManagerTest, ADamagedStoredTimeStartsTheRestFromNow) {
    ManejadorDatos::Instance().actualizarTiempoEsperaGameplay("not a time", "");
    ManejadorDatos::Instance().actualizarGameplayReady(false, "");
    AwakeManager* awake = Build();
    EXPECT_TRUE(awake->IsWaitTime());
    EXPECT_EQ(awake->ultimoGameplay, Now());
    EXPECT_EQ(ManejadorDatos::Instance().obtenerTiempoEsperaGameplay(""),
              engine::NumberText::FormatUInt(Now()));
}

}  // namespace
