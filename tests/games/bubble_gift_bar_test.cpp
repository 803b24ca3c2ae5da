// The gift bar: a gift each time correct taps fill it, counted on the
// physics step, up to the most gifts of a game.

#include <gtest/gtest.h>

#include "games/bubbles/ProgressBarRecompenza.h"
#include "tests/services/currency_fixture.h"

namespace {

class GiftBarTest : public tofflins::test::CurrencyTest {
protected:
    ProgressBarRecompenza* bar = nullptr;
    int cheers = 0;

    void SetUp() override {
        CurrencyTest::SetUp();
        LoadBuiltScene([this](engine::Scene& scene) {
            BuildBasics(scene);
            engine::GameObject* root = scene.CreateObject("GiftBar");
            bar = root->AddComponent<ProgressBarRecompenza>();
            bar->_cantidadRecompenzas =
                scene.CreateObject("Count", root)->AddComponent<engine::ui::Text>();
            bar->_cantidadRecompenzas->text = "0";
            bar->_mascara = scene.CreateObject("Mask", root)->AddComponent<engine::ui::Image>();
            bar->_relleno = scene.CreateObject("Fill", root)->AddComponent<engine::ui::Image>();
            bar->_valorMaximo = 10;
            bar->_cantidadRecompenzasMaximas = 3;
        });
        StepFrames(1);
        bar->ThingHappened.Add([this] { ++cheers; });
    }

    // `taps` correct taps landing in one frame, then a frame with its physics steps.
    void Tap(int taps = 1) {
        for (int i = 0; i < taps; ++i) bar->SumarProgresoRecompenza(1);
        StepFrames(2);
    }
};

TEST_F(GiftBarTest, EveryTenthTapCountsAGiftUntilTheMaximum) {
    std::vector<int> giftAt;
    for (int tap = 1; tap <= 40; ++tap) {
        int before = bar->ObtenerCantidadRecompenzas();
        Tap();
        if (bar->ObtenerCantidadRecompenzas() > before) giftAt.push_back(tap);
    }
    EXPECT_EQ(giftAt, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(cheers, 3);
    EXPECT_FLOAT_EQ(bar->_relleno->fillAmount(), 1.0f) << "the bar stays full after the last gift";
}

TEST_F(GiftBarTest, TwoTapsBeforeTheStepStillCountTheGift) {
    for (int tap = 0; tap < 9; ++tap) Tap();
    Tap(2);  // the 10th and 11th land before the physics step
    EXPECT_EQ(bar->ObtenerCantidadRecompenzas(), 1);
    for (int tap = 0; tap < 9; ++tap) Tap();
    EXPECT_EQ(bar->ObtenerCantidadRecompenzas(), 2) << "the 11th tap counts toward the next gift";
}

TEST_F(GiftBarTest, AFilledBarShowsFullUntilTheNextTap) {
    for (int tap = 0; tap < 10; ++tap) Tap();
    EXPECT_FLOAT_EQ(bar->_relleno->fillAmount(), 1.0f);
    Tap();
    EXPECT_FLOAT_EQ(bar->_relleno->fillAmount(), 0.1f);
}

}  // namespace
