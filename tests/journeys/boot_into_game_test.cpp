// After the boot, the player moves between the game scenes with the shells'
// own controls: the dress-up scene, the merge board and back, and the bubble
// game and back, each change behind the loading panel and reported once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "engine/ui/Text.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using tofflins::test::CCPA;
using tofflins::test::SplashScreenController;

using Report = std::pair<std::string, std::string>;

class BootIntoGame : public tofflins::test::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ReturningPlayer(2);
        Open();
        ASSERT_TRUE(StepUntil(BootDone, 8));
        StepSeconds(0.6);  // the loading panel has gone
    }

    // Taps a control and waits until the next scene is in and its panel gone.
    void Go(const char* control, int expectedScene) {
        Tap(control);
        ASSERT_TRUE(StepUntil([&] { return ActiveIndex() == expectedScene; }, 2)) << control;
        StepFrames(1);
        EXPECT_TRUE(Shown("LoadingScenePanel")) << "the new scene opens behind the panel";
        StepSeconds(0.6);
        EXPECT_FALSE(Shown("LoadingScenePanel"));
    }

    static std::vector<Report> Reports() {
        std::vector<Report> reports;
        for (const auto& event : engine::AnalyticsService::Captured())
            if (event.name == "Loading_To" && !event.params.empty())
                reports.push_back(event.params.front());
        return reports;
    }
    // A balance as its label shows it.
    static std::string Balance(CoinType coin) {
        return Helper::BigNumberAbbreviation(
            DatabaseManager::Instance().ObtenerMonedasJugadorById(coin), 2);
    }
    static std::string TextOf(const char* label) {
        auto* object = engine::GameObject::Find(label);
        auto* text = object ? object->transform()->Find("TextCoins") : nullptr;
        return text ? text->gameObject()->GetComponent<engine::ui::Text>()->text : "<none>";
    }
};

TEST_F(BootIntoGame, MergeBoardAndBubbleGameAndBackEachReportedWithTheSceneShown) {
    using content::scenes::kDressUpScene;
    EXPECT_EQ(TextOf("HeartsLabel"), Balance(CoinType::StandardCurrency));
    EXPECT_EQ(TextOf("StarsLabel"), Balance(CoinType::PremiumCurrency));

    Go("MergeGameButton", content::scenes::kMergeGameScene);
    EXPECT_EQ(TextOf("CatCoinsLabel"), Balance(CoinType::CatCurrency));
    Go("BackButton", kDressUpScene);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FechaUltimoLogin")) << "leaving the board";
    Go("BubbleGameButton", content::scenes::kGameplayLoopScene);
    Go("BtnDressUp", kDressUpScene);  // the bubble game's menu leads back

    // The launch's first report is held until the analytics service has
    // answered its start-up check, then sent.
    std::vector<Report> expected = {{"DressUp", "Gameplay_Loop"},
                                    {"MergeGame", "Gameplay_Loop"},
                                    {"DressUp", "Gameplay_Loop"},
                                    {"Gameplay_Loop", "Gameplay_Loop"},
                                    {"DressUp", "Gameplay_Loop"}};
    EXPECT_EQ(Reports(), expected);
    auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "AppStart"), 1)
        << "the app start runs once per launch";
}

}  // namespace
