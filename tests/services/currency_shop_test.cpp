// The hearts-for-stars rows with their confirmation panel, and the
// standalone currency counter.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/currency/CurrencyController.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"
#include "tests/services/currency_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Text;
using tofflins::test::CurrencyTest;

// Expected texts go through the same lookup as the shop, so they follow the current language and
// no wording is fixed in the tests. Entry 1 follows an amount of hearts, and entry 9 opens the
// confirmation title.
std::string StoreText(int index) {
    return IDIOMA::GetTextoTraducido(typeText::Store, index);
}

// Builds a two-row shop with its confirmation panel and both balance labels, then drives it
// through button presses alone, so the wiring of the buttons is tested along with the exchange.
class HeartsShopTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        LoadBuiltScene([](engine::Scene& scene) {
            BuildBasics(scene);
            // Needed by the test that changes the language while the rows are on screen.
            scene.CreateObject("Idioma")->AddComponent<IdiomaController>();
            AddLabel(scene, CoinType::StandardCurrency, "Hearts");
            AddLabel(scene, CoinType::PremiumCurrency, "Stars");
            auto* prices = scene.CreateObject("Prices")->AddComponent<PriceCurrencyManager>();
            // The lists of the price manager run in parallel: index 1 means 500 hearts for 20
            // stars, and the texts, button and picture of that row sit at index 1 of their own
            // lists.
            prices->_heartsAmount = {100, 500};
            prices->_priceInStarsofHearts = {5, 20};
            // Each pass appends one entry to every row list, which keeps their indices in step
            // with the amounts and prices above.
            for (int i = 0; i < 2; ++i) {
                GameObject* row = scene.CreateObject("Row" + std::to_string(i));
                prices->_txtHeartsAmount.emplace_back(
                    scene.CreateObject("Amount", row)->AddComponent<Text>());
                prices->_txtHeartPrice.emplace_back(
                    scene.CreateObject("Price", row)->AddComponent<Text>());
                prices->_btnHearts.emplace_back(row->AddComponent<Button>());
                prices->_spritesHearts.push_back(
                    engine::ui::Sprite::Create("hearts" + std::to_string(i), 10, 10));
            }
            GameObject* panel = scene.CreateObject("Confirm");
            prices->_panelComprarCurrency = panel;
            // The order matters: the title is at index 0 and the price at index 1.
            prices->_txtPanelComprarCurrency = {
                scene.CreateObject("Title", panel)->AddComponent<Text>(),
                scene.CreateObject("Price", panel)->AddComponent<Text>()};
            prices->_imgCurrency =
                scene.CreateObject("Picture", panel)->AddComponent<engine::ui::Image>();
            GameObject* confirm = scene.CreateObject("Buy", panel);
            confirm->AddComponent<Button>();
            // The price on the button is a child text, which the test finds by searching below the
            // button.
            scene.CreateObject("Label", confirm)->AddComponent<Text>();
            prices->_btnComprarCurrency = confirm;
            GameObject* icon = scene.CreateObject("Icon", panel);
            icon->AddComponent<engine::ui::Image>();
            prices->_imgBtnComprarCurrency = icon;
            prices->_spritePrecio = {engine::ui::Sprite::Create("stars", 10, 10)};
            // The panel starts hidden, otherwise PanelOpen() would be true before any row was
            // tapped.
            panel->SetActive(false);
        });
        // The first frame runs before any test body, so the rows already carry their texts and the
        // buttons respond.
        StepFrames(1);
        prices_ = PriceCurrencyManager::InstanceOrNull();
    }

    void TapRow(int row) { prices_->_btnHearts[row]->Press(); }
    void TapConfirm() { prices_->_btnComprarCurrency->GetComponent<Button>()->Press(); }
    bool PanelOpen() const { return prices_->_panelComprarCurrency->activeSelf(); }
    // The name has to be one the scene was built with, \"Hearts\" or \"Stars\", because the result
    // of the search is used unchecked.
    static CoinController* Label(const char* name) {
        return GameObject::Find(name)->GetComponent<CoinController>();
    }

    PriceCurrencyManager* prices_ = nullptr;
};

// Covers the texts at start and their refresh when the language changes with the shop already
// built.
TEST_F(HeartsShopTest, TheRowsShowTheirHeartsAndPrices) {
    EXPECT_EQ(prices_->_txtHeartsAmount[1]->text, "500 " + StoreText(1));
    EXPECT_EQ(prices_->_txtHeartPrice[1]->text, "20");
    EXPECT_EQ(prices_->_txtHeartsAmount[0]->text, "100 " + StoreText(1));

    // The English word is saved before the switch because StoreText() follows the language. If
    // both languages had the same word, the last check would pass even with a row that never
    // refreshed, so the test stops there.
    std::string english = StoreText(1);
    IdiomaController::instance()->CambiarIdioma(IdiomaController::ESPAÑOL);
    ASSERT_NE(StoreText(1), english);
    EXPECT_EQ(prices_->_txtHeartsAmount[1]->text, "500 " + StoreText(1));
}

// From 25 stars and the starting 300 hearts, row 1 must leave 25 - 20 = 5 stars and 300 + 500 =
// 800 hearts. The panel is checked first, since it has to show the tapped row before anything is
// charged.
TEST_F(HeartsShopTest, ARowOpensTheConfirmationAndTheConfirmExchangesStarsForHearts) {
    SetBalance(CoinType::PremiumCurrency, 25);
    TapRow(1);
    ASSERT_TRUE(PanelOpen());
    EXPECT_TRUE(logs().ContainsSubstring("Trying to buy 500 hearts, for the price of 20stars"));
    EXPECT_EQ(prices_->_txtPanelComprarCurrency[0]->text, StoreText(9) + "500 " + StoreText(1));
    EXPECT_EQ(prices_->_txtPanelComprarCurrency[1]->text, "20");
    // Picture, title and both prices must all come from index 1; a mixed-up index would sell
    // something other than what is shown.
    EXPECT_EQ(prices_->_imgCurrency->sprite, prices_->_spritesHearts[1]);
    EXPECT_EQ(prices_->_btnComprarCurrency->GetComponentInChildren<Text>()->text, "20");
    EXPECT_EQ(prices_->_imgBtnComprarCurrency->GetComponent<engine::ui::Image>()->sprite,
              prices_->_spritePrecio[0]);

    TapConfirm();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 5);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 800);
    EXPECT_EQ(ChangeText(Label("Stars")), "- 20");
    EXPECT_EQ(ChangeText(Label("Hearts")), "+ 500");
    // The stored balances change at once, but the labels show the change first and the new balance
    // only after about half a second.
    StepSeconds(0.55);
    EXPECT_EQ(BalanceText(Label("Stars")), "5.00");
    EXPECT_EQ(BalanceText(Label("Hearts")), "800.00");
}

// 19 stars against a price of 20 is the nearest miss. The refusal must touch neither balance, and
// the panel stays open so that another row can be chosen.
TEST_F(HeartsShopTest, TooFewStarsLeavesThePanelOpenAndChangesNothing) {
    SetBalance(CoinType::PremiumCurrency, 19);
    TapRow(1);
    TapConfirm();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 19);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 300);
    EXPECT_EQ(Played("error"), 1);
    EXPECT_EQ(ToastText(), StoreText(PriceCurrencyManager::NO_COINS));
    // The panel now confirms the row last opened.
    TapRow(0);
    TapConfirm();
    // Row 0 costs 5 stars for 100 hearts: 19 - 5 = 14 and 300 + 100 = 400. Had the panel kept row
    // 1, the purchase would have been refused again.
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 14);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
}

// Two counters for the same currency are built, each with a label and an animated change text, to
// show that one remains and that it works from the stored balance.
class CounterTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        LoadBuiltScene([](engine::Scene& scene) {
            for (const char* name : {"Counter", "Second"}) {
                GameObject* root = scene.CreateObject(name);
                auto* counter = root->AddComponent<CurrencyController>();
                counter->moneda = CoinType::CatCurrency;
                counter->textoMonedas = scene.CreateObject("Label", root)->AddComponent<Text>();
                GameObject* animation = scene.CreateObject("Animation", root);
                animation->AddComponent<Text>();
                // Just enough of an animator to observe the trigger: firing \"aparecer\" moves it
                // from Idle to Aparecer.
                auto controller = std::make_shared<engine::AnimatorController>("coins");
                controller->AddState("Idle");
                controller->AddState("Aparecer");
                controller->AddTrigger("aparecer");
                controller->AddTransition("Idle", "Aparecer").When("aparecer");
                animation->AddComponent<engine::Animator>()->SetController(controller);
                counter->coinsAnimacion = animation;
            }
        });
        // Written after the scene has loaded but before its first frame, so the counter picks it
        // up as it starts. The value is large enough to bring out the exponent form of the plain
        // text.
        SetBalance(CoinType::CatCurrency, 1e15);
        StepFrames(1);
        counter_ = CurrencyController::Instance();
    }

    CurrencyController* counter_ = nullptr;
};

// The duplicate must be gone after one frame, and the survivor must be the one created first.
TEST_F(CounterTest, TheFirstCounterStaysAndShowsThePlainBalance) {
    ASSERT_NE(counter_, nullptr);
    EXPECT_EQ(counter_->gameObject()->name, "Counter");
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(counter_->textoMonedas->text, "1E+15");
}

// The counter last showed 1E+15, so a result of 40 + 10 = 50 proves that it reads the stored
// balance again instead of adding to a remembered one.
TEST_F(CounterTest, AddingAndRemovingStartFromTheStoredBalance) {
    SetBalance(CoinType::CatCurrency, 40);  // written elsewhere after the counter started
    counter_->AddCurrency(10);
    EXPECT_EQ(Balance(CoinType::CatCurrency), 50);
    EXPECT_EQ(counter_->textoMonedas->text, "50");
    EXPECT_EQ(counter_->coinsAnimacion->GetComponent<Text>()->text, "+10");
    // The trigger is acted on when the animator next updates, so the state is read one frame
    // later.
    StepFrames(1);
    EXPECT_TRUE(counter_->coinsAnimacion->GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("Aparecer"));

    // Asking for 31 of 30 is refused with nothing taken, while asking for exactly 30 is allowed
    // and leaves zero.
    SetBalance(CoinType::CatCurrency, 30);
    EXPECT_FALSE(counter_->RemoveCurrency(31));
    EXPECT_EQ(Balance(CoinType::CatCurrency), 30);
    EXPECT_TRUE(counter_->RemoveCurrency(30));
    EXPECT_EQ(Balance(CoinType::CatCurrency), 0);
    EXPECT_EQ(counter_->textoMonedas->text, "0");
}

}  // namespace
