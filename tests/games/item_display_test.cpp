// The large item view: the body-part base a category goes with, the layout
// of the entry, and a sweater's base by its arms.

#include <gtest/gtest.h>

#include "dressup/wardrobe/ItemDisplayController.h"
#include "engine/ui/Image.h"
#include "tests/support/AppFixture.h"

namespace {

using Tipo = ItemDisplayController::TipoBase;

// Checks how an item's name leads to the base drawn behind it and to its layout. The category
// lookup is static and is tested without a scene. The other tests call Build first, which fills a
// display with numbered entries, so the sprite name or size found after ColocarItem tells which
// entry and which category slot were chosen. Sweaters take a further step that picks the base by
// the kind of hands in the catalogue.
TEST(ItemDisplayBase, CategoryPicksItsBaseByContainment) {
    struct Case {
        const char* categoria;
        const char* tipo;
    } cases[] = {{"ojos", "Face"},        {"aretes", "Face"},   {"gorro", "Head"},
                 {"sueter", "UpperBody"}, {"zapatos", "Leg"},   {"falda", "LowerBody"},
                 {"collar", "Neck"},      {"vestido", "Other"}, {"cabello", "Head"}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemDisplayController::ObtenerTipoBaseParaCategoria(c.categoria), c.tipo)
            << c.categoria;
}

// Builds a display whose data is synthetic, so expected values can be worked out from an entry's
// index.
class ItemDisplayTest : public tofflins::test::AppFixture {
protected:
    // Null until Build runs; the component belongs to its game object, not to the test.
    ItemDisplayController* display = nullptr;

    void Build() {
        engine::GameObject* root = engine::GameObject::Create("Display");
        display = root->AddComponent<ItemDisplayController>();
        DisplayContainer shown;
        // The loop goes over the addresses of the three references, so each assignment fills a
        // field of shown itself.
        for (auto* ref : {&shown.baseAsset, &shown.asset, &shown.assetDouble}) {
            engine::GameObject* o = engine::GameObject::Create("Layer");
            o->transform()->SetParent(root->transform(), false);
            *ref = o->AddComponent<engine::ui::Image>();
        }
        // Both displayers are copies of one container and point to the same three images, so
        // either index draws on the same layers.
        display->displayers = {shown, shown};
        // One entry for each type value from 0 to 8. The value is also part of the sprite name, so
        // base6 can only come from the entry of type 6.
        for (int k = 0; k <= 8; ++k) {
            ItemDisplayController::DataForDisplay entry;
            entry.tipo = static_cast<Tipo>(k);
            entry.Base = engine::ui::Sprite::Create("base" + std::to_string(k), 10, 10);
            entry.baseSize = {100.0f + k, 100};
            // categories, sizes and positions are parallel lists: ojos is slot 0 with size 11,
            // vestido is slot 1 with size 22.
            entry.categories = {"ojos", "vestido"};
            entry.sizes = {{11, 11}, {22, 22}};
            entry.positions = {{1, 1}, {2, 2}};
            display->data.push_back(entry);
        }
    }
    static engine::ui::SpritePtr Item(const char* name) {
        return engine::ui::Sprite::Create(name, 10, 10);
    }
};

TEST_F(ItemDisplayTest, EyesUseTheFaceEntryAndOthersTheOtherEntry) {
    Build();
    // The name contains ojos, so the Face entry (type 0) gives base0 and slot 0 gives 11 by 11.
    // The dress below falls to Other (type 6) and slot 1, giving base6 and 22 by 22.
    display->ColocarItem(Item("ojosCompra_3"), ItemDisplayController::ASSETSVESTREL);
    EXPECT_EQ(display->assetBase->sprite->name, "base0");
    EXPECT_EQ(display->assetSize, (engine::Vector2{11, 11}));
    display->ColocarItem(Item("vestidoCompra_4"), ItemDisplayController::ASSETSVESTREL);
    EXPECT_EQ(display->assetBase->sprite->name, "base6");
    EXPECT_EQ(display->assetSize, (engine::Vector2{22, 22}));
    EXPECT_EQ(display->assetDouble->sprite, display->mascara);
}

TEST_F(ItemDisplayTest, ASweaterWithHalfHandsShowsTheHalfArmsBase) {
    Build();
    // Catalogue sweater 0 has half hands; 1 has none; 19 has full hands.
    EXPECT_EQ(display->ObtenerBaseCorrectaSueter("sueterCompra_0")->name, "base8");
    EXPECT_EQ(display->ObtenerBaseCorrectaSueter("sueterCompra_1")->name, "base7");
    EXPECT_EQ(display->ObtenerBaseCorrectaSueter("sueterCompra_19")->name, "base2");
    // Placing the sweater must reach the same base as the direct lookup. No entry lists sueter
    // among its categories, so the base cannot depend on that list.
    display->ColocarItem(Item("sueterCompra_0"), ItemDisplayController::ASSETSRECOMPENZAS);
    EXPECT_EQ(display->assetBase->sprite->name, "base8");
    EXPECT_EQ(display->asset->color, ItemDisplayController::kTinteSueter);
}

}  // namespace
