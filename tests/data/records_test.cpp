// Item identity, slot colours and the room's character order.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "data/records/EspacioJuego.h"
#include "data/records/ItemIndividual.h"
#include "data/records/Personajes.h"

namespace {

using TipoItem = ItemIndividual::TipoItem;

TEST(ItemIndividualTest, ItemsAreTheSameExactlyWhenTheirNamesAre) {
    ItemIndividual a(1, "gorroCompra_3", "gorro", 100, false, "random", TipoItem::Ad);
    // This item differs in index, category and kind, and goes through a constructor with another
    // argument order. Only the name agrees, and that alone decides equality and hash.
    ItemIndividual b(900, 0, "gorroCompra_3", "otro", "asiatic", true, TipoItem::Mundo);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == ItemIndividual("GorroCompra_3"));
    EXPECT_FALSE(a.Equals(nullptr));
    // Two items without a name are equal, but a missing name is not the same as an empty one.
    EXPECT_TRUE(ItemIndividual() == ItemIndividual());
    EXPECT_FALSE(ItemIndividual() == ItemIndividual(""));
    EXPECT_EQ(ItemIndividual().GetHashCode(), -1597784800);

    std::unordered_set<ItemIndividual> set{a};
    // Finding b in a set that holds a needs both the hash and the comparison to ignore the other
    // fields.
    EXPECT_TRUE(set.contains(b));
}

TEST(ItemIndividualTest, ToStringNamesEveryFieldAndTheKind) {
    ItemIndividual item(7, "ojosCompra_2", "ojos", 100, true, false);
    EXPECT_EQ(item.ToString(),
              "indice: 7, precio: 100, nombre: ojosCompra_2, categoria: ojos, disponible: True, "
              "paquete: , porAd: False, tipo: Ad");
    // A kind outside the enum prints as its number. The reverse lookup is case-sensitive and gives
    // nullopt for an unknown name.
    EXPECT_EQ(ItemIndividual::TipoItemName(static_cast<TipoItem>(9)), "9");
    EXPECT_EQ(ItemIndividual::TipoItemFromName("AdFurniture"), TipoItem::AdFurniture);
    EXPECT_EQ(ItemIndividual::TipoItemFromName("adfurniture"), std::nullopt);
}

TEST(EspacioJuegoTest, ColoursConvertBetweenFloatAndByteChannels) {
    struct Case {
        float channel;
        uint8_t stored;
    };
    // Channels are clamped to 0..1, scaled by 255 and rounded, with halves going to the even
    // number: 127.5 gives 128, 2.5 gives 2 and 3.5 gives 4.
    const Case cases[] = {{0.5f, 128}, {1.2f, 255},   {-0.1f, 0},      {1.0f, 255},
                          {0.0f, 0},   {0.816f, 208}, {2.5f / 255, 2}, {3.5f / 255, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        EspacioJuego slot;
        slot.ColorCama(engine::Color(c.channel, 0, 0, 1));
        EXPECT_EQ(slot.colorCama.r, c.stored);
    }
    EspacioJuego slot(-1, 0, 0, {208, 252, 240, 255}, {}, 0);
    EXPECT_EQ(slot.ColorFondoCasa(), engine::Color(208 / 255.0f, 252 / 255.0f, 240 / 255.0f, 1));
}

TEST(PersonajesTest, ARemovedCharacterComesBackInItsOldPlace) {
    Personajes::Lista room;
    room.Add("ana", {1, 0, 0});
    room.Add("bea", {2, 0, 0});
    room.Add("cris", {3, 0, 0});
    EXPECT_FALSE(room.Add("ana", {9, 9, 9}));
    // Ana leaves place 0 free and then Cris place 2. The place freed last is filled first, so Dani
    // gets 2 and Ana returns to 0, ahead of Bea.
    room.Remove("ana");
    room.Remove("cris");
    room.Add("dani", {4, 0, 0});  // takes the slot freed last, cris's
    room.Add("ana", {5, 0, 0});
    // Set changes the position without moving the entry in the order.
    room.Set("bea", {6, 0, 0});
    std::vector<std::string> names;
    for (const auto& [name, position] : room.Entries()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ana", "bea", "dani"}));
    EXPECT_EQ(*room.Find("bea"), engine::Vector3(6, 0, 0));
    EXPECT_EQ(room.Count(), 3u);
}

}  // namespace
