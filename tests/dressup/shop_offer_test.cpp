// The shops' offers: up to 30 random unowned items of the pool, kept in the
// preferences across scene loads until the 24-hour restock (or an early one
// for stars), with the wait label stepping every second.

#include <gtest/gtest.h>

#include "engine/core/TimeSpan.h"
#include "tests/dressup/shop_fixture.h"

namespace {

using engine::TimeSpan;

class ShopOffer : public tofflins::test::ShopTest {};

TEST_F(ShopOffer, AFirstVisitDrawsThirtyUnownedItemsOfEachPoolAndStoresThem) {
    Build();
    auto clothing = shop_->ObtenerItems(OpcionTienda::Clothig);
    auto furniture = shop_->ObtenerItems(OpcionTienda::Furniture);
    ASSERT_EQ(clothing.size(), 30u);
    ASSERT_EQ(furniture.size(), 30u);
    // Names() yields a set, so 30 names from 30 items mean that no item was drawn twice. Later
    // comparisons of names ignore order for the same reason.
    EXPECT_EQ(Names(clothing).size(), 30u);
    for (const auto& item : clothing) {
        EXPECT_EQ(item.tipo, TipoItem::Ad);
        EXPECT_FALSE(item.disponible);
    }
    for (const auto& item : furniture) EXPECT_EQ(item.tipo, TipoItem::AdFurniture);
    EXPECT_EQ(Names(Stored(true)), Names(clothing));
    EXPECT_EQ(Names(Stored(false)), Names(furniture));
    EXPECT_TRUE(shop_->ObtenerItems(OpcionTienda::PremiumCurrency).empty());
}

// The offer is read after the draw, after a second Build in the same run and after a Restart.
// Equal sets mean that neither a scene load nor a new run draws again while the date stands still.
TEST_F(ShopOffer, ReloadingTheSceneKeepsTheDaysOffer) {
    Build();
    auto first = Names(shop_->ObtenerItems(OpcionTienda::Clothig));
    Build();
    EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), first);
    Restart();
    Build();
    EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), first);
    shop_->AbrirPanelStoreClothing();
    std::set<std::string> shown;
    for (auto* view : Views(true)) shown.insert(view->name);
    EXPECT_EQ(shown, first);
}

TEST_F(ShopOffer, SmallPoolsOfferWhatIsLeftAndAnEmptyPoolAnEmptyList) {
    LeaveUnowned(TipoItem::Ad, 4);
    LeaveUnowned(TipoItem::AdFurniture, 0);
    Build();
    EXPECT_EQ(shop_->ObtenerItems(OpcionTienda::Clothig).size(), 4u);
    EXPECT_TRUE(shop_->ObtenerItems(OpcionTienda::Furniture).empty());
    // has_value() tells a stored empty list from nothing stored: with no furniture left to draw,
    // an empty offer is still written.
    EXPECT_TRUE(ManejadorDatos::Instance().obtenerItemsCompraFurniture().has_value());
}

// AdvanceDate moves the clock the restock is measured by, while StepSeconds runs frames so that
// the once-a-second check can notice it. Stepped time does not count towards the wait here: 24
// hours less 2 seconds, then a step of 1.05 seconds, still leaves 2 seconds.
TEST_F(ShopOffer, TheShopRestocksAfterTwentyFourHoursAndNotBefore) {
    Build();
    int recharged = 0;
    shop_->storeRecharged.Add([&] { ++recharged; });
    auto first = Names(shop_->ObtenerItems(OpcionTienda::Clothig));
    AdvanceDate(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(2));
    StepSeconds(1.05);
    EXPECT_EQ(ui_->_esperaTiendaTexto[0]->text, "Time left: 0H 00 : 02");
    EXPECT_EQ(ui_->_esperaTiendaTexto[1]->text, "Time left: 0H 00 : 02");
    AdvanceDate(TimeSpan::FromSeconds(2));  // exactly 24 hours: not yet
    StepSeconds(1);
    EXPECT_EQ(recharged, 0);
    EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), first);
    // The limit is strict: 24:00:00 elapsed keeps the offer, 24:00:01 replaces it.
    AdvanceDate(TimeSpan::FromSeconds(1));
    StepSeconds(1);
    EXPECT_EQ(recharged, 2);  // both shops
    EXPECT_NE(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), first);
    AdvanceDate(TimeSpan::FromSeconds(1));
    StepSeconds(1);
    // The new wait counts from the restock itself, not from when it fell due. Restocked at
    // 24:00:01 and read one second later, it has 23:59:59 left; counting from 24:00:00 would give
    // 23:59:58.
    EXPECT_EQ(ui_->_esperaTiendaTexto[0]->text, "Time left: 23H 59 : 59");
}

TEST_F(ShopOffer, ARestockDueWhileTheGameWasClosedHappensAtTheNextVisit) {
    Build();
    auto first = Names(shop_->ObtenerItems(OpcionTienda::Furniture));
    Restart();
    AdvanceDate(TimeSpan::FromHours(25));
    Build();
    EXPECT_NE(Names(shop_->ObtenerItems(OpcionTienda::Furniture)), first);
    // The timer is no longer ready, because the visit has used up the overdue restock and started
    // a new wait.
    EXPECT_FALSE(furnitureTimer_->isStoreReady());
}

// With the date 5 minutes before the last restock the elapsed time is negative. It counts as due;
// otherwise the wait would grow to 24 hours and 5 minutes.
TEST_F(ShopOffer, AClockSetBackBeforeTheLastRestockRestocksAtOnce) {
    Build();
    auto first = Names(shop_->ObtenerItems(OpcionTienda::Clothig));
    AdvanceDate(-TimeSpan::FromMinutes(5));
    StepSeconds(1.05);
    EXPECT_NE(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), first);
    EXPECT_EQ(ui_->_esperaTiendaTexto[0]->text, "Time left: 0H 00 : 00");
}

// Fractions are cut, not rounded: 3725.9 is 1 hour, 2 minutes and 5.9 seconds and reads 1H 02 :
// 05. Hours are neither padded nor wrapped into days, so 86400 reads 24H. Negative times read as
// zero, even far outside the range of a 32-bit int.
TEST_F(ShopOffer, TheTimeLeftReadsInHoursMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c :
         {Case{3725.9f, "1H 02 : 05"}, Case{86400, "24H 00 : 00"}, Case{59.99f, "0H 00 : 59"},
          Case{0, "0H 00 : 00"}, Case{-5, "0H 00 : 00"}, Case{-1.8e12f, "0H 00 : 00"}}) {
        EXPECT_EQ(StoreTimer::TextoTiempo(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(ShopOffer, StarsRestockTheOpenTabsShopAndTheCurrencyTabTheFurnitureShop) {
    struct Case {
        const char* tab;
        OpcionTienda open;
        bool clothingRestocked;
    };
    for (Case c : {Case{"clothing", OpcionTienda::Clothig, true},
                   Case{"furniture", OpcionTienda::Furniture, false},
                   Case{"currency", OpcionTienda::PremiumCurrency, false}}) {
        SCOPED_TRACE(c.tab);
        Build();
        // The restock costs 20 stars, so 25 leave 5. Balance and names are taken anew in each
        // pass, because the pass before spent stars and replaced one shop's offer.
        SetBalance(CoinType::PremiumCurrency, 25);
        auto clothing = Names(shop_->ObtenerItems(OpcionTienda::Clothig));
        auto furniture = Names(shop_->ObtenerItems(OpcionTienda::Furniture));
        ui_->AbrirPanelStore();
        ui_->AbrirOpcionTienda(c.open);
        shop_->ComprarRestCouldDown();
        EXPECT_EQ(Balance(CoinType::PremiumCurrency), 5);
        EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Clothig)) != clothing,
                  c.clothingRestocked);
        EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Furniture)) != furniture,
                  !c.clothingRestocked);
        EXPECT_EQ(ToastText(), StoreText(StoreManager::STORE_RESTARTED));
        EXPECT_TRUE(logs().Contains("Trying to buy Could Down"));
    }
}

TEST_F(ShopOffer, WithoutEnoughStarsThereIsNoEarlyRestock) {
    Build();
    // One star short of the price of 20.
    SetBalance(CoinType::PremiumCurrency, 19);
    auto clothing = Names(shop_->ObtenerItems(OpcionTienda::Clothig));
    shop_->ComprarRestCouldDown();
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 19);
    EXPECT_EQ(Names(shop_->ObtenerItems(OpcionTienda::Clothig)), clothing);
}

TEST_F(ShopOffer, TheBadgeLightsOnARestockAndTheClothingShopClearsIt) {
    Build();
    // The stored flag and the badge are both switched off first, so the light seen next can only
    // come from DibujarOferta.
    ManejadorDatos::Instance().activarAlertaNuevosArticulos(false);
    badge_->DesactiveAlert();
    shop_->DibujarOferta(false);
    EXPECT_TRUE(badge_->_objAlert->activeSelf());
    shop_->AbrirPanelStoreFurniture();  // the furniture opener leaves it
    EXPECT_TRUE(badge_->_objAlert->activeSelf());
    EXPECT_EQ(options_->myButtonsBackground[0]->color, options_->myColors[0]);
    shop_->AbrirPanelStoreClothing();
    EXPECT_FALSE(badge_->_objAlert->activeSelf());
    EXPECT_FALSE(ManejadorDatos::Instance().ObtenerAlertaNuevosArticulos());
    shop_->DibujarOferta(true);  // restocked while the player looks at it
    EXPECT_FALSE(badge_->_objAlert->activeSelf());
}

}  // namespace
