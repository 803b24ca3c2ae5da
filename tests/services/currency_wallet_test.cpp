// Grants, charges and paying a price: each currency event changes the stored
// balance exactly once, whatever labels the scene has, and a price is charged
// exactly when the purchase goes through.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "tests/services/currency_fixture.h"

namespace {

using tofflins::test::CurrencyTest;

// The number of labels is a parameter because labels listen to the same currency events as the
// code that changes the balance, and only the latter may alter it.
class WalletTest : public CurrencyTest {
protected:
    // The basics, a price manager and `labels` hearts labels.
    void Build(int labels) {
        // The count is captured by value: the builder is handed over to the scene manager, which
        // may hold it after Build() has returned.
        LoadBuiltScene([labels](engine::Scene& scene) {
            BuildBasics(scene);
            scene.CreateObject("Prices")->AddComponent<PriceCurrencyManager>();
            for (int i = 0; i < labels; ++i) AddLabel(scene, CoinType::StandardCurrency, "Hearts");
        });
        StepFrames(1);
    }

    // Both managers are looked up on every call, so the tests can restart and rebuild without
    // holding a stale pointer.
    static PriceCurrencyManager* Prices() { return PriceCurrencyManager::InstanceOrNull(); }
    static CurrencyManager* Currency() { return CurrencyManager::InstanceOrNull(); }
    static std::string NotEnoughText() {
        return IDIOMA::GetTextoTraducido(typeText::Store, PriceCurrencyManager::NO_COINS);
    }
};

// Zero labels shows that a change does not need a label to be stored, and two labels shows that it
// is not applied once per label.
TEST_F(WalletTest, EveryChangeReachesTheStoredBalanceOnceWithAnyNumberOfLabels) {
    for (int labels : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(labels) + " labels");
        Restart();
        Build(labels);
        ASSERT_EQ(Balance(CoinType::StandardCurrency), 300);
        // The steps are 300 + 50 = 350, then - 30 = 320, then + 5 - 25 = 300. The round ends where
        // it began, at the balance the next round asserts.
        Currency()->AddCoins(50, CoinType::StandardCurrency);
        EXPECT_EQ(Balance(CoinType::StandardCurrency), 350);
        EXPECT_TRUE(Prices()->ComprarItem(30, CoinType::StandardCurrency));
        EXPECT_EQ(Balance(CoinType::StandardCurrency), 320);
        // Raising the event directly, as some callers do, is applied just the same.
        Currency()->addingCoins.Invoke(5, CoinType::StandardCurrency);
        Currency()->removingCoins.Invoke(25, CoinType::StandardCurrency);
        EXPECT_EQ(Balance(CoinType::StandardCurrency), 300);
        // Other currencies are untouched.
        EXPECT_EQ(Balance(CoinType::PremiumCurrency), 0);
        EXPECT_EQ(Balance(CoinType::CatCurrency), 0);
    }
}

// The grant arrives before any frame has run, so the label has yet to start. It must be stored all
// the same, and the label must then start from 7 rather than from the balance before it.
TEST_F(WalletTest, AGrantBeforeTheLabelsFirstFrameIsNotLost) {
    LoadBuiltScene([](engine::Scene& scene) {
        BuildBasics(scene);
        AddLabel(scene, CoinType::PremiumCurrency, "Stars");
    });
    Currency()->AddCoins(7, CoinType::PremiumCurrency);
    StepFrames(1);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 7);
    auto* label = engine::GameObject::Find("Stars")->GetComponent<CoinController>();
    EXPECT_EQ(BalanceText(label), "7.00");
}

TEST_F(WalletTest, APriceIsPaidWhenTheBalanceCoversIt) {
    // One row per outcome: the balance held, the price asked, whether the sale goes through and
    // what is left afterwards.
    struct Case {
        double balance;
        int price;
        bool sold;
        double after;
    };
    std::vector<Case> cases = {
        {300, 300, true, 0},     // exactly enough leaves nothing
        {300, 0, true, 300},     // a free item always sells
        {300, 301, false, 300},  // one short: nothing is charged
        {0.5, 1, false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " of " + std::to_string(c.balance));
        // Restarting gives each case its own run, so the sound counts below start from zero. The
        // balance is set after Build() so that it replaces whatever the previous case left.
        Restart();
        Build(1);
        SetBalance(CoinType::StandardCurrency, c.balance);
        EXPECT_EQ(Prices()->ComprarItem(c.price, CoinType::StandardCurrency), c.sold);
        EXPECT_EQ(Balance(CoinType::StandardCurrency), c.after);
        // Exactly one of the two sounds plays per attempt, and the toast appears only with the
        // refusal.
        EXPECT_EQ(Played("cashier"), c.sold ? 1 : 0);
        EXPECT_EQ(Played("error"), c.sold ? 0 : 1);
        EXPECT_EQ(ToastText(), c.sold ? "" : NotEnoughText());
    }
}

// Follows one label through a free purchase, a grant and a grant in another currency, all without
// stepping time, so the pop-up stays up throughout.
TEST_F(WalletTest, TheLabelShowsTheChangeForHalfASecondThenTheBalance) {
    Build(1);
    auto* label = engine::GameObject::Find("Hearts")->GetComponent<CoinController>();
    EXPECT_EQ(BalanceText(label), "300.00");
    EXPECT_FALSE(ChangeShown(label));

    // A price of zero still counts as a change and brings up the pop-up.
    EXPECT_TRUE(Prices()->ComprarItem(0, CoinType::StandardCurrency));
    EXPECT_TRUE(ChangeShown(label));
    EXPECT_EQ(ChangeText(label), "- 0");

    // A second change while the pop-up is showing replaces its text at once.
    Currency()->AddCoins(2000, CoinType::StandardCurrency);
    EXPECT_EQ(ChangeText(label), "+ 2000");
    EXPECT_EQ(BalanceText(label), "300.00");  // the old balance until the pop-up hides
    Currency()->AddCoins(9, CoinType::PremiumCurrency);
    EXPECT_EQ(ChangeText(label), "+ 2000");  // not its currency

    // Just past the half second, the label catches up with 300 + 2000 = 2300, shortened to 2.30K.
    StepSeconds(0.55);
    EXPECT_FALSE(ChangeShown(label));
    EXPECT_EQ(BalanceText(label), "2.30K");
}

// The scene has sounds, a toast and prices but nothing to carry the charge. The sale must then be
// refused, since reporting it as sold would give the item away for nothing.
TEST_F(WalletTest, WithoutCurrencyEventsNothingIsSold) {
    LoadBuiltScene([](engine::Scene& scene) {
        AddAudio(scene);
        AddToast(scene);
        scene.CreateObject("Prices")->AddComponent<PriceCurrencyManager>();
    });
    StepFrames(1);
    EXPECT_FALSE(Prices()->ComprarItem(10, CoinType::StandardCurrency));
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 300);
    EXPECT_TRUE(logs().ContainsSubstring("no CurrencyManager in the scene"));
    EXPECT_TRUE(logs().ContainsSubstring("No instance of CurrencyManagerexists in the scene"));
}

// The stored value has two letters O in place of zeros, so it cannot be read as a number. Neither
// a charge nor a grant may replace it, or the original text would be lost.
TEST_F(WalletTest, ADamagedBalanceIsNeitherSpentNorOverwritten) {
    using Quorlin::VarnoxFramework::SaveManager;
    const auto* hearts = SaveManager::GetPersistentVariableBase("MonedasJugador", "GoldenCatCoin");
    // A save with a single entry, tied to the hearts variable by its id.
    nlohmann::ordered_json save = nlohmann::ordered_json::array(
        {{{"value", "3OO"}, {"IdVariable", hearts->StringIdVariable()}}});
    // The order matters: the save is written first, then loaded, and only then is the scene built
    // on top of it.
    engine::PlayerPrefs::SetString(SaveManager::kCollectionKey, save.dump());
    SaveManager::Deserialize();
    Build(1);
    EXPECT_FALSE(Prices()->ComprarItem(10, CoinType::StandardCurrency));
    Currency()->AddCoins(50, CoinType::StandardCurrency);
    // Read as a string because the raw text is what has to survive; a numeric read could not show
    // it.
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("MonedasJugador", "GoldenCatCoin",
                                                              std::string()),
              "3OO");
}

}  // namespace
