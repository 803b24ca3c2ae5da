// Buying a shop item for hearts and the free random item: the item becomes
// owned once, leaves the stored offer, its view shows it sold, the reward
// panel opens and "Item_Purchased" is sent; refusals change nothing.

#include <gtest/gtest.h>

#include "tests/dressup/shop_fixture.h"

namespace {

class ShopPurchase : public tofflins::test::ShopTest {
protected:
    // Gives null when the panel shows no views, so a test has to ASSERT on the result before it
    // reads the view's name.
    engine::GameObject* OpenFirstView() {
        shop_->AbrirPanelStoreClothing();
        auto views = Views(true);
        return views.empty() ? nullptr : views.front();
    }
    // Returns a copy, so the item outlives the temporary list it was looked up in. An unknown name
    // gives a default item, not an error.
    static ItemIndividual ItemNamed(const std::vector<ItemIndividual>& items,
                                    const std::string& name) {
        for (const auto& item : items)
            if (item.nombre == name) return item;
        return {};
    }
    // Sold means both marks at once: the ImageForSold child is active and the view's own picture
    // is the one named Sold. The view must have that child and an Image.
    static bool ViewSold(engine::GameObject* view) {
        auto* sold = view->transform()->Find("ImageForSold")->gameObject();
        return sold->activeSelf() &&
               view->GetComponent<engine::ui::Image>()->sprite->name == "Sold";
    }
};

TEST_F(ShopPurchase, AnItemBoughtForHeartsIsOwnedSoldAndAnnounced) {
    Build();
    engine::GameObject* view = OpenFirstView();
    ASSERT_NE(view, nullptr);
    const std::string name = view->name;
    // Price, index and category are copied before the tap, because the purchase takes the item off
    // the stored offer.
    ItemIndividual item = ItemNamed(shop_->ObtenerItems(OpcionTienda::Clothig), name);
    SetBalance(CoinType::StandardCurrency, 1000);
    EXPECT_FALSE(ViewSold(view));
    Tap(view);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 1000 - item.precio);
    EXPECT_TRUE(Owned(name));
    EXPECT_EQ(Names(Stored(true)).count(name), 0u);
    // 30 less the one sold: the purchase does not draw a replacement.
    EXPECT_EQ(Stored(true).size(), 29u);
    EXPECT_TRUE(ViewSold(view));
    EXPECT_EQ(view->GetComponentInChildren<engine::ui::Text>(true)->text, "");
    EXPECT_TRUE(ui_->_panelRecompezasTienda->activeSelf());
    EXPECT_EQ(ui_->_recompenzasTexto->text, StoreText(StoreManager::UNLOCK_ITEM));
    EXPECT_TRUE(logs().Contains("Trying to buy: " + name));
    EXPECT_EQ(Played("correct"), 1);
    auto events = engine::AnalyticsService::Captured();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Item_Purchased");
    EXPECT_EQ(events[0].params,
              (engine::AnalyticsParameters{{"Item_ID", std::to_string(item.indice)},
                                           {"itmCategory", TextOrEmpty(item.categoria)}}));
}

// One heart does not cover the price. The refusal has to come before any change, so balance,
// ownership, stored offer and view are each read back, and no event may be sent.
TEST_F(ShopPurchase, WithTooFewHeartsNothingChanges) {
    Build();
    engine::GameObject* view = OpenFirstView();
    ASSERT_NE(view, nullptr);
    const std::string name = view->name;
    SetBalance(CoinType::StandardCurrency, 1);
    Tap(view);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 1);
    EXPECT_FALSE(Owned(name));
    EXPECT_EQ(Stored(true).size(), 30u);
    EXPECT_FALSE(ViewSold(view));
    EXPECT_FALSE(ui_->_panelRecompezasTienda->activeSelf());
    EXPECT_EQ(ToastText(), StoreText(PriceCurrencyManager::NO_COINS));
    EXPECT_TRUE(engine::AnalyticsService::Captured().empty());
}

TEST_F(ShopPurchase, ADoubleTapPaysAndRecordsOnce) {
    Build();
    engine::GameObject* view = OpenFirstView();
    ASSERT_NE(view, nullptr);
    ItemIndividual item = ItemNamed(shop_->ObtenerItems(OpcionTienda::Clothig), view->name);
    SetBalance(CoinType::StandardCurrency, 1000);
    Tap(view);
    Tap(view);
    // Calls the shop directly with the copy taken before the first tap, so the view cannot stop
    // it. The shop itself has to refuse an item already owned: a second charge would leave 1000
    // less twice the price.
    shop_->comprarItem(item);  // a tap that reached the shop all the same
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 1000 - item.precio);
    EXPECT_EQ(engine::AnalyticsService::Captured().size(), 1u);
    EXPECT_EQ(Played("correct"), 1);
}

TEST_F(ShopPurchase, AFreeItemNotOnTheOfferLeavesTheOfferAsItWas) {
    LeaveUnowned(TipoItem::Ad, 1);
    // Stored before Build, so that Build finds an offer and keeps it, though empty. Otherwise the
    // draw would put the one unowned item on the offer, and the case of an item without a view
    // would not arise.
    ManejadorDatos::Instance().SetItemsCompraTienda({});  // today's offer: nothing
    Build();
    auto granted = shop_->ObtenerItemRandom();
    ASSERT_TRUE(granted);
    EXPECT_TRUE(Owned(TextOrEmpty(granted->nombre)));
    EXPECT_TRUE(Stored(true).empty());
    EXPECT_TRUE(logs().Contains("no existe el panel en la escena"));
    EXPECT_TRUE(ui_->_panelRecompezasTienda->activeSelf());
    EXPECT_FALSE(shop_->ObtenerItemRandom());  // none left
}

TEST_F(ShopPurchase, AFreeItemOnTheOfferLeavesItAndItsViewIsSold) {
    // With one unowned item and no offer stored, the draw and the free grant must pick the same
    // item, which makes the random choice predictable.
    LeaveUnowned(TipoItem::AdFurniture, 1);
    Build();
    shop_->AbrirPanelStoreFurniture();
    ASSERT_EQ(Views(false).size(), 1u);
    auto granted = shop_->ObtenerItemRandomFurniture();
    ASSERT_TRUE(granted);
    EXPECT_EQ(Views(false).front()->name, granted->nombre);
    EXPECT_TRUE(ViewSold(Views(false).front()));
    EXPECT_TRUE(Stored(false).empty());
}

TEST_F(ShopPurchase, TheWearButtonWearsOnlyTheLastItemHandedOver) {
    Build();
    std::vector<std::string> worn;
    auto wear = [&](const ItemIndividual& item) { worn.push_back(TextOrEmpty(item.nombre)); };
    ui_->AgregarAccionBtnWear(wear, ItemIndividual("camisetaCompra_1"));
    // This call replaces the action set above. If actions added up, one press would wear
    // camisetaCompra_1 and then faldaCompra_2, and the list would hold two names.
    ui_->AgregarAccionBtnWear(wear, ItemIndividual("faldaCompra_2"));
    ui_->_btnWear->button->onClick.Invoke();
    EXPECT_EQ(worn, std::vector<std::string>{"faldaCompra_2"});
}

}  // namespace
