// The dress-up scene's shops played as a player would, after the boot: an
// offered item tapped in the editor opens the clothing shop, buying it for
// hearts makes it owned in the editor, shows the reward panel and advances the
// day's task; the offer lasts the day and restocks after it, early for stars
// or for a video; a video grants a free item.

#include <gtest/gtest.h>

#include <string>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/shops/StoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/currency/CurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/DailyTasksManager.h"
#include "tests/journeys/boot_fixture.h"

namespace tofflins::test {
namespace {

// Plays the dress-up shops through taps on shown objects, then compares the screen with the stored
// hearts, stars, items and tasks. Each test starts from a booted app with a returning player and
// an emptied analytics capture. The item on offer is not fixed, so tests read it from StoreManager
// and build object paths from its name and category. They must copy it before buying, because a
// purchase takes it off the offer. Closing panels, counting labels and videos need simulated time
// to pass before their results can be checked.
class ShopJourney : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ReturningPlayer(3);
        Boot();
    }

    // Kept apart from SetUp so that the reload test can boot again after Restart without setting
    // the player up a second time.
    void Boot() {
        Open();
        ASSERT_TRUE(StepUntil(BootDone, 8));
        StepSeconds(1.5);  // the loading panel has gone, a video has loaded
        // Comes after the waits, so events sent during the boot are gone too and a test that
        // searches the capture finds only what its own actions sent.
        engine::AnalyticsService::ClearCaptured();
    }

    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindShown(path);
    }
    // Reports a missing object as false instead of failing here, so the ASSERT in the test names
    // the step that broke. The extra frame lets the tap's effects show.
    bool TapPath(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object) return false;
        TapObject(app(), object);
        StepFrames(1);
        return true;
    }
    // The placeholder text makes a label that isn't shown fail the comparison instead of
    // dereferencing null.
    static std::string Label(const char* coinLabel) {
        engine::GameObject* text = Find(std::string(coinLabel) + "/TextCoins");
        return text ? text->GetComponent<engine::ui::Text>()->text : "<none>";
    }
    static double Hearts() {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::StandardCurrency);
    }
    // Through the currency events, as a reward would, so the label follows.
    void SetHearts(double value) {
        // Adds the difference to the present balance: going from 200 to 5000 adds 4800, and a
        // lower target adds a negative amount. The cast drops any fraction.
        CurrencyManager::Instance()->AddCoins(static_cast<int>(value - Hearts()),
                                              CoinType::StandardCurrency);
        StepSeconds(2);  // the label has counted up
    }
    // An unknown name also gives false, so a false result alone doesn't prove that the item
    // exists.
    static bool Owned(const std::string& nombre) {
        for (const auto& item : DatabaseManager::Instance().ObtenerItemsIndividual())
            if (item.nombre == nombre) return item.disponible;
        return false;
    }
    static int BuyTaskProgress() {
        for (const auto& task :
             DatabaseManager::Instance().ObtenerTodosDailyTask(TypeDailyTask::Dressup))
            if (task.idDailyTask == DailyTasksManager::DAILY_TASK_BUY_ITEMS)
                return task.progresoActual;
        // A missing task can't pass as progress: before and after would both read -1, while the
        // purchase test expects -1 + 1 = 0.
        return -1;
    }
    static std::vector<ItemIndividual> Offer(OpcionTienda shop) {
        return StoreManager::Instance()->ObtenerItems(shop);
    }
    // Sets ignore order, so two offers differ only when at least one name does; the same items
    // reshuffled count as the same offer.
    static std::set<std::string> OfferNames(OpcionTienda shop) {
        std::set<std::string> names;
        for (const auto& item : Offer(shop)) names.insert(TextOrEmpty(item.nombre));
        return names;
    }
    // The first offered clothing item of a category the editor lists.
    static ItemIndividual OfferedClothing() {
        // The purchase tests reach the item through its category's button in the editor, so a
        // sueter would not do. If nothing else is on offer, the result is an empty item.
        for (const auto& item : Offer(OpcionTienda::Clothig))
            if (item.categoria != "sueter") return item;
        return {};
    }
};

TEST_F(ShopJourney, AnItemTappedInTheEditorIsBoughtForHeartsAndOwnedThere) {
    ItemIndividual item = OfferedClothing();
    const std::string name = TextOrEmpty(item.nombre);
    const std::string category = TextOrEmpty(item.categoria);
    ASSERT_FALSE(name.empty());
    SetHearts(5000);
    StepFrames(2);
    // Read before the purchase because the test checks a step of one, whatever progress the player
    // already had.
    int taskBefore = BuyTaskProgress();

    ASSERT_TRUE(TapPath("btnNuevoPersonaje"));
    ASSERT_TRUE(TapPath("Btn" + category));
    ASSERT_TRUE(TapPath(name)) << "the editor lists the offered item";
    ASSERT_TRUE(Shown("PanelStore"));
    ASSERT_TRUE(TapPath("ClothingList/" + name));

    // The stored balance drops at once, while the label gets two seconds to count down before it
    // is compared.
    EXPECT_EQ(Hearts(), 5000 - item.precio);
    StepSeconds(2);
    EXPECT_EQ(Label("HeartsLabel"), Helper::BigNumberAbbreviation(5000 - item.precio, 2));
    EXPECT_TRUE(Owned(name));
    EXPECT_EQ(OfferNames(OpcionTienda::Clothig).count(name), 0u);
    ControlJuego* editor = ControlJuego::cj();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(std::any_of(editor->itemsCompra.begin(), editor->itemsCompra.end(),
                            [&](const ItemIndividual& i) { return i.nombre == name; }));
    EXPECT_TRUE(Shown("PanelRewardStore"));
    EXPECT_TRUE(Shown("WearButton")) << "the editor is open, so the item can be worn";
    EXPECT_EQ(BuyTaskProgress(), taskBefore + 1);
    // Other events may be captured as well, so one match is enough, but its name and its whole
    // parameter list must be equal.
    bool purchased = false;
    for (const auto& e : engine::AnalyticsService::Captured())
        purchased |=
            e.name == "Item_Purchased" &&
            e.params == engine::AnalyticsParameters{{"Item_ID", std::to_string(item.indice)},
                                                    {"itmCategory", category}};
    EXPECT_TRUE(purchased);

    // The item has left the offer, yet its view can still be tapped. The unchanged balance shows
    // that the second tap buys nothing.
    ASSERT_TRUE(TapPath("ClothingList/" + name)) << "the sold view stays";
    EXPECT_EQ(Hearts(), 5000 - item.precio) << "a second tap pays nothing";
}

// Bought from the shop the editor's panel opened: that panel shows the item
// owned at once (no shop badge, a tap wears it), without reopening the category.
TEST_F(ShopJourney, AnItemBoughtFromTheEditorsPanelShowsOwnedThereAtOnce) {
    ItemIndividual item = OfferedClothing();
    const std::string name = TextOrEmpty(item.nombre);
    const std::string category = TextOrEmpty(item.categoria);
    ASSERT_FALSE(name.empty());
    SetHearts(5000);
    ASSERT_TRUE(TapPath("btnNuevoPersonaje"));
    ASSERT_TRUE(TapPath("Btn" + category));
    // Proves that the badge is there before the purchase; without this, its absence afterwards
    // would say nothing.
    ASSERT_NE(Find("panel" + name + "/Compra"), nullptr) << "offered: it wears the shop badge";
    ASSERT_TRUE(TapPath(name));
    ASSERT_TRUE(TapPath("ClothingList/" + name));
    ASSERT_TRUE(Owned(name));

    // The reward panel is closed before the shop, and each gets 0.6 s for its animation, so the
    // editor's panel is uncovered when it is examined.
    ASSERT_TRUE(TapPath("CloseRewardButton"));
    StepSeconds(0.6);  // its closing animation
    ASSERT_TRUE(TapPath("CloseStoreButton"));
    StepSeconds(0.6);
    ASSERT_FALSE(Shown("PanelStore"));
    engine::GameObject* option = Find("panel" + name);
    ASSERT_NE(option, nullptr) << "the item is still listed in the open panel";
    EXPECT_EQ(Find("panel" + name + "/Compra"), nullptr) << "owned: no shop badge";
    // Owned items follow the free ones, maybe below the visible part: selected and
    // clicked as a tap would.
    engine::GameObject* button = Find("panel" + name + "/" + name);
    ASSERT_NE(button, nullptr);
    // Invoking onClick directly doesn't change the selection as a tap would, so the button is
    // selected by hand first.
    engine::ui::EventSystem::current()->SetSelectedGameObject(button);
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
    StepFrames(1);
    EXPECT_FALSE(Shown("PanelStore")) << "a tap wears it instead of reopening the shop";
    // Each category has its own layer on the character, and the sprite's name tells which item it
    // wears.
    engine::GameObject* layer = Find("Personaje/" + category);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetComponent<engine::ui::Image>()->sprite->name, name);
}

// Wear puts the bought item on and closes the reward panel and the shop (their
// closing animations first), so the player sees it on the character.
TEST_F(ShopJourney, WearPutsTheBoughtItemOnAndClosesTheShop) {
    ItemIndividual item = OfferedClothing();
    const std::string name = TextOrEmpty(item.nombre);
    const std::string category = TextOrEmpty(item.categoria);
    SetHearts(5000);
    ASSERT_TRUE(TapPath("btnNuevoPersonaje"));
    ASSERT_TRUE(TapPath("Btn" + category));
    ASSERT_TRUE(TapPath(name));
    ASSERT_TRUE(TapPath("ClothingList/" + name));
    ASSERT_TRUE(TapPath("WearButton"));
    StepFrames(1);
    engine::GameObject* layer = Find("Personaje/" + category);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetComponent<engine::ui::Image>()->sprite->name, name);
    EXPECT_TRUE(Shown("PanelStore")) << "closing: its animation plays first";
    // The shop is still shown at this point, so the animator's state is what tells a closing shop
    // from one that ignored the button.
    auto* closing = Find("PanelStore/Window")->GetComponent<engine::Animator>();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->GetCurrentAnimatorStateInfo(0).IsName("Closing"));
    StepSeconds(0.6);
    EXPECT_FALSE(Shown("PanelStore"));
    EXPECT_FALSE(Shown("PanelRewardStore"));
}

TEST_F(ShopJourney, WithTooFewHeartsTheItemStaysOnOffer) {
    SetHearts(0);
    ASSERT_TRUE(TapPath("ShopButton"));
    // This test opens the shop by its own button and not through the editor, so the first item of
    // any category will do.
    ItemIndividual item = Offer(OpcionTienda::Clothig).front();
    ASSERT_TRUE(TapPath("ClothingList/" + TextOrEmpty(item.nombre)));
    EXPECT_EQ(Hearts(), 0);
    EXPECT_FALSE(Owned(TextOrEmpty(item.nombre)));
    EXPECT_EQ(OfferNames(OpcionTienda::Clothig).count(TextOrEmpty(item.nombre)), 1u);
    EXPECT_FALSE(Shown("PanelRewardStore"));
}

TEST_F(ShopJourney, TheDaysOfferSurvivesReloadsAndRestocksAfterADay) {
    auto first = OfferNames(OpcionTienda::Clothig);
    Restart();
    // The clock moves between Restart and Boot, so the 23 hours pass while the app is down and the
    // new run has to restore the stored offer.
    AdvanceDate(engine::TimeSpan::FromHours(23));
    Boot();
    EXPECT_EQ(OfferNames(OpcionTienda::Clothig), first);
    // Brings the total past 24 hours, to 24 h and 1 s. The app keeps running this time, so the
    // shop has to notice the expiry itself within the 1.1 s that follow.
    AdvanceDate(engine::TimeSpan::FromHours(1) + engine::TimeSpan::FromSeconds(1));
    StepSeconds(1.1);
    EXPECT_NE(OfferNames(OpcionTienda::Clothig), first);
}

TEST_F(ShopJourney, StarsOrAVideoRestockEarly) {
    // Written straight to the database, without the currency events, as only the stored balance is
    // checked. A restock costs 10 stars, so 30 becomes 20.
    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 30);
    ASSERT_TRUE(TapPath("ShopButton"));
    auto first = OfferNames(OpcionTienda::Clothig);
    ASSERT_TRUE(TapPath("TabClothing/RestockButton"));
    ASSERT_TRUE(Shown("PanelComprarAd"));
    ASSERT_TRUE(TapPath("BtnComprarEstrellas"));
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 20);
    auto second = OfferNames(OpcionTienda::Clothig);
    EXPECT_NE(second, first);

    ASSERT_TRUE(TapPath("TabFurnitureButton"));
    auto furniture = OfferNames(OpcionTienda::Furniture);
    ASSERT_TRUE(TapPath("TabFurniture/RestockButton"));
    ASSERT_TRUE(TapPath("Btn Ver AD"));
    StepSeconds(4);
    EXPECT_NE(OfferNames(OpcionTienda::Furniture), furniture);
    // The two shops restock separately: the furniture video must leave the clothing offer bought
    // with stars as it was.
    EXPECT_EQ(OfferNames(OpcionTienda::Clothig), second);
    EXPECT_FALSE(Shown("PanelComprarAd"));
}

// "Restock now" and its star price without the stars: the toast says so, the shop stays.
TEST_F(ShopJourney, AStarRestockWithoutTheStarsSaysSo) {
    // Three stars are below the price of 10, so neither the balance nor the offer may change.
    DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::PremiumCurrency, 3);
    ASSERT_TRUE(TapPath("ShopButton"));
    auto first = OfferNames(OpcionTienda::Clothig);
    ASSERT_TRUE(TapPath("TabClothing/RestockButton"));
    ASSERT_TRUE(Shown("PanelComprarAd"));
    ASSERT_TRUE(TapPath("BtnComprarEstrellas"));
    EXPECT_TRUE(Shown("PanelwarningText"));
    EXPECT_EQ(Find("PanelwarningText/WarningText")->GetComponent<engine::ui::Text>()->text,
              "Oops! You don't have enough to buy this.");
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency), 3);
    EXPECT_EQ(OfferNames(OpcionTienda::Clothig), first);
}

TEST_F(ShopJourney, AVideoGrantsAFreeItem) {
    ASSERT_TRUE(TapPath("ShopButton"));
    ASSERT_TRUE(TapPath("TabClothing/FreeItemButton"));
    ASSERT_TRUE(TapPath("Btn Ver AD"));
    StepSeconds(4);
    ASSERT_TRUE(Shown("PanelRewardStore"));
    std::string granted;
    // The granted item isn't known beforehand, so its name is taken from the first parameter of
    // the Ad_watched event.
    for (const auto& e : engine::AnalyticsService::Captured())
        if (e.name == "Ad_watched") granted = e.params.front().second;
    ASSERT_FALSE(granted.empty());
    EXPECT_TRUE(Owned(granted));
}

}  // namespace
}  // namespace tofflins::test
