// The achievements panel: the current tier of each counter, and its claim.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/AchivementsManager.h"
#include "tests/services/progression_fixture.h"

namespace {

using engine::GameObject;
using tofflins::test::ProgressionTest;

constexpr const char* kRowPrefab = "Tests/AchievementRow";
constexpr const char* kSpawned = "GatosGenerados";

class AchievementsTest : public ProgressionTest {
protected:
    // The row prefab is registered under the same name the panel gets below, which is how the
    // panel finds it. The panel pointer is fetched after the scene is loaded and one frame has
    // run, so the tests work with the live object.
    void SetUp() override {
        ProgressionTest::SetUp();
        RegisterRowPrefab(kRowPrefab, AchivementsManager::kRowTag);
        LoadBuiltScene([](engine::Scene& scene) {
            BuildBasics(scene);
            GameObject* root = scene.CreateObject("Achievements");
            auto* panel = root->AddComponent<AchivementsManager>();
            panel->achivementsGrid = scene.CreateObject("Grid", root);
            panel->achivementItemPrefab = kRowPrefab;
        });
        StepFrames(1);
        panel_ = engine::Object::FindObjectOfType<AchivementsManager>();
    }

    // Rebuilds the list and lets a frame pass before searching by tag. Each rebuild replaces the
    // rows, so pointers from an earlier call shouldn't be used afterwards.
    std::vector<GameObject*> Rows() {
        panel_->ReloadAchivementItems();
        StepFrames(1);
        return GameObject::FindGameObjectsWithTag(AchivementsManager::kRowTag);
    }
    static void Count(const char* counter, int times) {
        for (int i = 0; i < times; ++i)
            DatabaseManager::Instance().SumarUnoBitacoraLogroPorId(counter);
    }
    // Returns copies, one current tier per counter. Call it again after a claim, because an older
    // vector won't change.
    static std::vector<Logro> Current() {
        return DatabaseManager::Instance().ObtenerLogrosActuales();
    }

    AchivementsManager* panel_ = nullptr;
};

TEST_F(AchievementsTest, EachCounterShowsItsCurrentTier) {
    // Ten is exactly the first tier's target, so this checks that reaching the target is enough,
    // without passing it.
    Count(kSpawned, 10);
    auto rows = Rows();
    auto tiers = Current();
    ASSERT_EQ(rows.size(), tiers.size());
    ASSERT_EQ(rows.size(), 6u);
    // Rows and tiers are matched by position, so the panel has to keep the order of the database.
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string counter = TextOrEmpty(tiers[i].bitacoraLogro->idBitacoraLogro);
        EXPECT_EQ(RowText(rows[i], 0), TextOrEmpty(tiers[i].tituloLogro));
        EXPECT_EQ(
            RowText(rows[i], 1),
            IDIOMA::GetTextoTraducido(typeText::Logros, IDIOMA::GetIndicePorIDLogros(counter)));
        EXPECT_EQ(ClaimReward(rows[i]), std::to_string(tiers[i].recompenzaDCC));
    }
    EXPECT_TRUE(ClaimButton(rows[0])->interactable());
    EXPECT_EQ(BarText(rows[0]), "10/10");
    // The second counter has no progress, so its button is disabled and tinted grey.
    EXPECT_FALSE(ClaimButton(rows[1])->interactable());
    EXPECT_EQ(ClaimTint(rows[1]), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Current()[0].completado);  // marked when shown reached
}

TEST_F(AchievementsTest, AClaimPaysStarsOnceAndTheNextTierFollows) {
    // Two more than the first tier needs, to show below that the surplus isn't lost.
    Count(kSpawned, 12);
    // Taken before the claim, since afterwards Current()[0] is already the next tier and the
    // second claim needs the old one.
    Logro first = Current()[0];
    auto rows = Rows();
    ClaimButton(rows[0])->Press();
    panel_->ClaimAchivementReward(first);  // a second claim of the same tier
    // The balance equals one reward and the sound played once, so the repeated claim did nothing.
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), first.recompenzaDCC);
    EXPECT_EQ(Played("surprise"), 1);

    // At 0.6 s the old rows still stand, and at 0.8 s the new ones do. Both times there are six,
    // so the rebuild neither doubles the rows nor leaves a gap.
    StepSeconds(0.6);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(AchivementsManager::kRowTag).size(), 6u);
    StepSeconds(0.2);  // rebuilt 0.7 s after the claim
    rows = GameObject::FindGameObjectsWithTag(AchivementsManager::kRowTag);
    ASSERT_EQ(rows.size(), 6u);
    Logro next = Current()[0];
    EXPECT_NE(next.idLogro, first.idLogro);
    // Progress carries over to the next tier: the bar starts at 12, not at 0 or 2.
    EXPECT_EQ(BarText(rows[0]), "12/" + std::to_string(next.progresoTotal));
}

TEST_F(AchievementsTest, ATierAlreadyMarkedCompletedCanStillBeClaimed) {
    Count(kSpawned, 10);
    Rows();  // marks it completed
    // The second rebuild meets a tier whose completed flag is already set. That flag means
    // reached, not paid, so the button must still pay the 5 stars.
    auto rows = Rows();
    ClaimButton(rows[0])->Press();
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 5);
}

}  // namespace
