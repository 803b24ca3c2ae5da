// The mini-game's prize presentations: the gameplay chest, the gift box and
// the collected-gifts list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "services/neighbours/GiftManager.h"
#include "services/progression/CollectedGiftsPresenter.h"
#include "services/progression/GiftBoxConfettiController.h"
#include "services/progression/LevelPresenter.h"
#include "tests/services/progression_fixture.h"

namespace {

using engine::GameObject;
using tofflins::test::ProgressionTest;

// The bubble game's gift manager as the shared services see it: opening a gift
// adds its experience.
class GiftsStandIn : public GiftManager {
    ENGINE_COMPONENT("Tests.GiftsStandIn")
public:
    // Adds nothing when no level presenter exists, so a test that counts gift experience needs the
    // level scene built as well.
    void AbrirRegaloObtenidoItem() override {
        if (LevelPresenter* level = LevelPresenter::InstanceOrNull())
            level->AddExperience(kExperiencePerGift);
    }
};

class PrizeTest : public ProgressionTest {
protected:
    // Builds one scene that serves the three tests. The tile prefab is registered under the same
    // name that giftTilePrefab is given further down; the two must stay equal for the presenter to
    // find it.
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::Prefabs::Register("Tests/GiftTile", [](engine::Scene& scene) {
            GameObject* tile = scene.CreateObject("Tile");
            // Frame comes before ImageRegalo and carries an Image too, so a presenter that took
            // the tile's first Image would fail the picture check in the tile test.
            scene.CreateObject("Frame", tile)->AddComponent<engine::ui::Image>();
            scene.CreateObject("ImageRegalo", tile)->AddComponent<engine::ui::Image>();
            return tile;
        });
        LoadBuiltScene([](engine::Scene& scene) {
            BuildLevelScene(scene);
            scene.CreateObject("Gifts")->AddComponent<GiftsStandIn>();
            TouchingGiftCoin* chest = AddChest(
                scene, nullptr, TouchingGiftCoin::PrizeType::GameplayPrize, "HeartsTarget");
            // The chest test looks the chest up by this name.
            chest->gameObject()->name = "GameplayChest";

            GameObject* box = scene.CreateObject("GiftBox");
            auto* gift = box->AddComponent<GiftBoxConfettiController>();
            gift->myConfetti =
                scene.CreateObject("Confetti", box)->AddComponent<engine::ParticleSystem>();
            // With automatic play off, isPlaying() in the gift box test can be true only because
            // PlayConfeti() started the particles.
            gift->myConfetti->playOnAwake = false;

            GameObject* panel = scene.CreateObject("Collected");
            auto* collected = panel->AddComponent<CollectedGiftsPresenter>();
            collected->CollectedGiftsPanel = panel;
            collected->CollectedGiftsContainer = scene.CreateObject("Container", panel);
            collected->giftTilePrefab = "Tests/GiftTile";
            collected->numberOfGiftsText =
                scene.CreateObject("Count", panel)->AddComponent<engine::ui::Text>();
            collected->btnWear = scene.CreateObject("Wear", panel);
            // Hidden at first, so that finding it active later proves ShowCollectedGifts() turned
            // it on.
            collected->btnWear->SetActive(false);
        });
        StepFrames(1);
    }

    // The tests compare this with exact totals, which works because the level starts with no
    // experience.
    static int Experience() { return Presenter()->levelSystem()->level.experience; }
};

// The balances imply 300 hearts at the start: 300 + 40 = 340 after the first press and 340 + 40 =
// 380 after the second. RewardAmount() is called once, so the amount has to survive the reset
// between the presses.
TEST_F(PrizeTest, TheGameplayChestPaysHeartsAndFiftyExperience) {
    auto* chest = GameObject::Find("GameplayChest")->GetComponent<TouchingGiftCoin>();
    chest->RewardAmount(40);
    chest->GetComponent<engine::ui::Button>()->Press();
    // The balances are read only after 1.2 s, which leaves the payout time to finish.
    StepSeconds(1.2);
    EXPECT_EQ(Experience(), 50);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 340);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 0);

    // Getting the chest ready again takes both the method call and the animator trigger; the frame
    // after them lets the animator act on the trigger before the next press.
    chest->setNotTouchedYet();
    chest->GetComponent<engine::Animator>()->SetTrigger("ResettingPremium");
    StepFrames(1);
    chest->GetComponent<engine::ui::Button>()->Press();
    StepSeconds(1.2);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 380);
    // Covers both presses: neither was answered with the error sound, so the second counted as a
    // fresh one.
    EXPECT_EQ(Played("error"), 0);
}

TEST_F(PrizeTest, TheGiftBoxOpensOnceAndItsOpeningGivesTheGiftsExperience) {
    auto* box = GameObject::Find("GiftBox")->GetComponent<GiftBoxConfettiController>();
    box->touchGift();
    EXPECT_FALSE(box->wasNotTouched);
    // A second touch without a reset is refused with the error sound, and the flag cleared by the
    // first touch is what tells them apart.
    box->touchGift();
    EXPECT_EQ(Played("error"), 1);
    // What its opening animation calls.
    box->PlayConfeti();
    EXPECT_TRUE(box->myConfetti->isPlaying());
    box->abrirRegalo();
    EXPECT_EQ(Experience(), GiftManager::kExperiencePerGift);
    box->setNotTouchedYet();
    box->touchGift();
    // Still 1 from the refused touch earlier, so the touch after the reset was accepted.
    EXPECT_EQ(Played("error"), 1);
}

TEST_F(PrizeTest, CollectedGiftsAddATilePerPictureAndKeepEarlierOnes) {
    auto* collected = GameObject::Find("Collected")->GetComponent<CollectedGiftsPresenter>();
    std::vector<engine::ui::SpritePtr> sprites = {engine::ui::Sprite::Create("a", 4, 4),
                                                  engine::ui::Sprite::Create("b", 4, 4),
                                                  engine::ui::Sprite::Create("c", 4, 4)};
    collected->ShowCollectedGifts(sprites);
    EXPECT_EQ(collected->numberOfGiftsText->text, "x 3");
    EXPECT_TRUE(collected->btnWear->activeSelf());
    engine::Transform* container = collected->CollectedGiftsContainer->transform();
    ASSERT_EQ(container->childCount(), 3);
    // The middle tile is checked because it shows that the tiles follow the order of the list.
    auto* picture = container->GetChild(1)->Find("ImageRegalo")->gameObject();
    EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite, sprites[1]);

    collected->ShowCollectedGifts({sprites[0]});
    // The label counts the pictures of the latest call, while the container keeps growing: 3 tiles
    // + 1 = 4.
    EXPECT_EQ(collected->numberOfGiftsText->text, "x 1");
    EXPECT_EQ(container->childCount(), 4);
}

}  // namespace
