// The item catalogue, its top-up and the shop draws.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/DatabaseData.h"
#include "data/records/ItemsIndividuales.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

using Entities::Database::ItemsIndividuales;
using TipoItem = ItemIndividual::TipoItem;

// Covers the item catalogue from its first-run content through the top-up, purchases and random
// shop draws. The helpers read and write the stored document directly, which lets a test see the
// catalogue without setting off the top-up that ObtenerItemsIndividual performs on a short list.
// Tests with exact counts use the first-run items, while those about limits and draws store small
// generated lists first. Purchases in a test add up, so the expected counts depend on the calls
// above them.
class Items : public ProgressTest {
protected:
    static std::vector<ItemIndividual> StoredItems() {
        return ItemsIndividuales()
            .Deserialize(Text("ItemsIndividuales", "ItemsIndividuales"))
            ->itemIndividuals;
    }
    static void StoreItems(std::vector<ItemIndividual> items) {
        ItemsIndividuales document;
        document.itemIndividuals = std::move(items);
        SetText("ItemsIndividuales", "ItemsIndividuales", document.Serialize());
    }
    // Makes unowned items of the ad kind, with distinct names that the top-up doesn't use, so a
    // test can set an exact catalogue size.
    static std::vector<ItemIndividual> Filler(int count) {
        std::vector<ItemIndividual> items;
        for (int i = 0; i < count; ++i) {
            items.emplace_back(i, 100, "cosaCompra_" + engine::NumberText::FormatInt(i), "cosa",
                               "random", false, TipoItem::Ad);
        }
        return items;
    }
    static std::vector<std::string> Names(const std::vector<ItemIndividual>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(TextOrEmpty(item.nombre));
        return names;
    }
};

TEST_F(Items, TheFirstCatalogueReadAddsThe95PastelgothItems) {
    EXPECT_EQ(StoredItems().size(), 1049u);
    // This read doesn't top the catalogue up: it finds no pastelgoth items here and 95 once the
    // full read below has run.
    EXPECT_EQ(db().ObtenerItemsPorMundo("pastelgoth").size(), 0u);

    auto items = db().ObtenerItemsIndividual();
    ASSERT_EQ(items.size(), 1144u);
    // The new items go at the end and continue the numbering, so index and position agree from
    // 1049 to 1143.
    for (int id = 1049; id < 1144; ++id) {
        EXPECT_EQ(items[id].indice, id);
        EXPECT_EQ(items[id].paquete, "pastelgoth");
        EXPECT_EQ(items[id].tipo, TipoItem::Mundo);
    }
    EXPECT_EQ(items[1049].nombre, "aretesCompra_40");
    EXPECT_EQ(items[1143].nombre, "zapatosCompra_94");
    EXPECT_EQ(StoredItems().size(), 1144u);
    EXPECT_EQ(db().ObtenerItemsPorMundo("pastelgoth").size(), 95u);
    // With 1144 items the catalogue is past the limit, and a second read adds nothing.
    EXPECT_EQ(db().ObtenerItemsIndividual().size(), 1144u);
}

TEST_F(Items, TheTopUpRunsBelow1100ItemsOnly) {
    StoreItems(Filler(1099));
    EXPECT_EQ(db().ObtenerItemsIndividual().size(), 1099u + 95u);
    StoreItems(Filler(1100));
    // 1099 items grew by 95 to 1194, but exactly 1100 is already enough to leave the list alone.
    EXPECT_EQ(db().ObtenerItemsIndividual().size(), 1100u);
    EXPECT_EQ(StoredItems().size(), 1100u);
}

TEST_F(Items, TheTopUpAddsOnlyTheNamesTheCatalogueLacks) {
    // An object without an item list reads as an empty catalogue, not as damaged text, so all the
    // items are added in their own order.
    SetText("ItemsIndividuales", "ItemsIndividuales", "{}");
    EXPECT_TRUE(DatabaseData::AgregarItemsComprapastelGoth());
    EXPECT_EQ(Names(StoredItems()), Names(DatabaseData::ItemsComprapastelGoth()));

    StoreItems({ItemIndividual(1049, 0, "aretesCompra_40", "aretes", "pastelgoth", true,
                               TipoItem::Mundo)});
    EXPECT_TRUE(DatabaseData::AgregarItemsComprapastelGoth());
    // The first call adds the 94 names that are lacking; this repeat must find none. The item that
    // was there keeps its owned mark and isn't doubled.
    EXPECT_TRUE(DatabaseData::AgregarItemsComprapastelGoth());
    auto items = StoredItems();
    ASSERT_EQ(items.size(), 95u);
    EXPECT_TRUE(items[0].disponible);
    auto names = Names(items);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 95u);
}

TEST_F(Items, APurchaseMarksTheItemOfThatNameOwned) {
    EXPECT_EQ(db().CuantosItemsPorDineroQuedan(), 435);
    EXPECT_EQ(db().CuantosItemsPorDineroFurnitureQuedan(), 137);
    EXPECT_TRUE(db().ActualizarItemCompra("ojosCompra_30"));  // a "Random" eye item
    EXPECT_TRUE(db().ActualizarItemCompra("sillonCompra_0"));
    // Buying the same item again succeeds but isn't counted twice. The next name differs in its
    // capital letter, so it marks nothing although the call gives true: the furniture count falls
    // only from 137 to 136.
    EXPECT_TRUE(db().ActualizarItemCompra("sillonCompra_0"));
    EXPECT_TRUE(db().ActualizarItemCompra("SillonCompra_1"));
    EXPECT_EQ(db().CuantosItemsPorDineroQuedan(), 434);
    EXPECT_EQ(db().CuantosItemsPorDineroFurnitureQuedan(), 136);

    db().ActualizarItemCompra("asiaticNada");
    db().ActualizarItemCompra("camisetaCompra_20");
    auto unowned = db().ObtenerItemsDesbloqueadoMundo("asiatic");
    // The unknown name changes nothing and the second purchase takes one of the 95 items. The full
    // listing of that world still has all 95.
    EXPECT_EQ(unowned.size(), 94u);
    EXPECT_EQ(unowned.front(), "camisetaCompra_21");
    EXPECT_EQ(db().ObtenerItemsPorMundo("asiatic").size(), 95u);
    // 572 is 435 + 137, the two counts from before the purchases, so items already bought stay in
    // this list.
    EXPECT_EQ(db().ObtenerItemsIndividualTienda().size(), 572u);
    EXPECT_TRUE(db().ExistsAvailableInstancesFromWorld("flower"));
    EXPECT_FALSE(db().ExistsAvailableInstancesFromWorld("random "));
}

TEST_F(Items, ShopDrawsAreRandomOrdersOfTheUnownedItemsOfTheirKind) {
    auto items = Filler(14);
    items[3].disponible = true;
    items[5].tipo = TipoItem::AdFurniture;
    StoreItems(items);
    // A fixed seed makes the draws repeatable. Without it, the check that two draws differ in
    // order could fail by chance.
    engine::Random::SetSeed(7);

    auto first = db().ObtenerItemsPorAd(30);
    auto second = db().ObtenerItemsPorAd(30);
    // 14 items less the owned one and the furniture one leave 12. Asking for 30 gives what there
    // is, without repeats to fill up.
    ASSERT_EQ(first.size(), 12u);
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(Names(first)), sorted(Names(second)));
    EXPECT_NE(Names(first), Names(second));
    // Sorted because the binary search below needs ordered names.
    auto drawn = sorted(Names(first));
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 12u);
    EXPECT_FALSE(std::binary_search(drawn.begin(), drawn.end(), "cosaCompra_3"));
    EXPECT_EQ(db().ObtenerItemsPorAd(5).size(), 5u);
    EXPECT_TRUE(db().ObtenerItemsPorAd(0).empty());
    // The furniture draw sees only item 5, the one whose kind was changed, so the two kinds don't
    // mix.
    EXPECT_EQ(Names(db().ObtenerItemsPorAdFurniture(30)),
              (std::vector<std::string>{"cosaCompra_5"}));
}

}  // namespace
}  // namespace tofflins::test
