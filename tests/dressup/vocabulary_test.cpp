// Item names parsed back into category and index, the category classes,
// the sweater tables and where a worn item's sprites come from (the real
// sprite manifest).

#include <gtest/gtest.h>

#include <string>

#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/editor/ManosController.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "engine/app/SceneManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppFixture.h"

namespace {

using C = CategoriasManager;
using Items = ControlJuegoItems;

// Compra, the underscore and the number drop out of the category, so bought and free items share
// one. A tail that is no number stays in it, as fondo_none gives fondonone, and the index is then
// 0. Index 0 therefore does not prove that the name held a number.
TEST(ItemNames, IndexAndCategoryComeBackFromTheName) {
    struct Case {
        const char* name;
        int index;
        const char* category;
    };
    const Case cases[] = {
        {"sueterCompra_12", 12, "sueter"},
        {"gorro_3", 3, "gorro"},
        {"Pet_3", 3, "Pet"},
        {"fondo_none", 0, "fondonone"},
        {"mascara", 0, "mascara"},
        {"cejas_36", 36, "cejas"},
        {"gorro_99999999999", 0, "gorro"},  // overflow reads as 0
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Items::obtenerIndiceCategoria(c.name), c.index) << c.name;
        EXPECT_EQ(Items::obtenerNombreCategoria(c.name), c.category) << c.name;
    }
}

// The class tests look for the given text inside the class's own list, so part of an entry is
// enough: mueble passes because muebles contains it.
TEST(CategoryClasses, MembershipIsASubstringTest) {
    EXPECT_TRUE(C::EsUnaCategoriaSinBlanco("mueble"));  // through "muebles"
    EXPECT_FALSE(C::EsUnaCategoriaEscena("letras"));
    EXPECT_TRUE(C::EsUnaCategoriaNoP("letras"));
    EXPECT_TRUE(C::EsUnaCategoriaFurniture("objeto"));
    EXPECT_TRUE(C::EsUnaCategoriaCara("cabello"));
    EXPECT_FALSE(C::EsUnaCategoriaColor("ojos"));
    EXPECT_TRUE(C::EsUnaCategoriaNoP("cuerpo"));
    // The empty text is part of every text, so all nine class tests accept it. A caller that may
    // hold no category cannot take true as proof of one.
    for (auto test :
         {C::EsUnaCategoriaCara, C::EsUnaCategoriaNoP, C::EsUnaCategoriaDrag,
          C::EsUnaCategoriaColor, C::EsUnaCategoriaPorComprar, C::EsUnaCategoriaEscena,
          C::EsUnaCategoriaSinBlanco, C::EsUnaCategoriaFondo, C::EsUnaCategoriaFurniture})
        EXPECT_TRUE(test(""));
    // Here the search runs the other way: a drag category is looked for within the item name, and
    // an empty result means that none was found.
    EXPECT_EQ(C::nombreCategoriaDrag("muebleCompra_4"), "mueble");
    EXPECT_EQ(C::nombreCategoriaDrag("gorro_1"), "");
    EXPECT_TRUE(C::EsUnaCategoria("btngorro"));
    EXPECT_EQ(C::Wearable().size(), 23u);
}

// Free and bought sweaters have separate tables, told apart by the Compra in the name, with the
// number as the key. NollevaPiel is true where the sweater shows no skin: bought 12 shows none
// while free 13 does, though both take HALF_HAND.
TEST(SweaterTables, HandsAndSkinByIndex) {
    using M = ManosController;
    EXPECT_EQ(M::TipoManos("sueterCompra_12"), M::HALF_HAND);
    EXPECT_TRUE(M::NollevaPiel("sueterCompra_12", 12));
    EXPECT_EQ(M::TipoManos("sueter_13"), M::HALF_HAND);
    EXPECT_FALSE(M::NollevaPiel("sueter_13", 13));
    EXPECT_EQ(M::TipoManos("sueterCompra_110"), M::FULL_HAND);
    EXPECT_FALSE(M::NollevaPiel("sueterCompra_110", 110));
    EXPECT_EQ(M::TipoManos("mascara"), M::FULL_HAND);  // free sweater 0
    EXPECT_EQ(M::TipoManos("sueter_3"), M::NO_HANDS);
    EXPECT_EQ(M::obtenerManosQueVanCompra("sueterCompra_19"), M::FULL_HAND);
    EXPECT_TRUE(M::NollevaPielCompra("sueterCompra_104"));
    EXPECT_FALSE(M::NollevaPielCompra("sueterCompra_103"));
}

class WornSprites : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The scene holds only the graphics references, with a 4 by 4 blank named mascara. The
        // tests recognise the blank by that name.
        engine::SceneManager::Register(81, "WornSprites", [](engine::Scene& scene) {
            auto* refs = scene.CreateObject("Refs")->AddComponent<ReferenciasGraficasManager>();
            refs->_mascara = engine::ui::Sprite::Create("mascara", 4, 4);
        });
        LoadScene(81);
        StepFrames(1);
    }
};

// Sweaters and bodies give two layers, the picture and the skin, while a hat gives one. A layer
// without a picture takes the blank, so the list keeps its length whichever pictures exist.
TEST_F(WornSprites, MissingPicturesAreTheBlank) {
    auto sweater = Items::obtenerSprite("sueterCompra", 12);
    ASSERT_EQ(sweater.size(), 2u);
    EXPECT_EQ(sweater[0]->name, "sueterCompra_12");
    EXPECT_EQ(sweater[1]->name, "mascara");  // shows no skin

    // Free sweater 13 shows skin, but no "_1" picture is listed: blank, not empty.
    auto withSkin = Items::obtenerSprite("sueter", 13);
    ASSERT_EQ(withSkin.size(), 2u);
    EXPECT_EQ(withSkin[1]->name,
              engine::render::SpriteLibrary::IsListed("Sprites/sueter/sueter_13_1") ? "sueter_13_1"
                                                                                    : "mascara");

    // The index of a body is read as a free sweater's index to decide about the skin.
    auto body = Items::obtenerSprite("cuerpo", 3);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1]->name, "mascara");  // free sweater 3 shows no skin

    auto hat = Items::obtenerSprite("gorro", 9999);
    ASSERT_EQ(hat.size(), 1u);
    EXPECT_EQ(hat[0]->name, "mascara");

    // Icons take no blank.
    EXPECT_EQ(Items::obtenerSpriteItem("gorro_9999"), nullptr);
    ASSERT_NE(Items::obtenerSpriteItem("gorro_2"), nullptr);
    EXPECT_EQ(Items::obtenerSpriteItem("sueterCompra_2")->name, "sueterCompra_2");
}

// One catalogue picture is found without loading its whole sheet: the same
// sprite as that element of the sheet's list, for every element and past its end.
TEST_F(WornSprites, OneCataloguePictureIsThatElementOfTheSheetsList) {
    for (const char* categoria : {"sueter", "aretes", "gorro", "nada"}) {
        SCOPED_TRACE(categoria);
        auto list = Items::ObtenerSpriteCompra(categoria);
        // Runs from one before the list to one past it, where the lookup must give null; an empty
        // list still checks -1 and 0. The size is cast because it is unsigned: compared with it,
        // -1 would become a huge number and the loop would not run.
        for (int i = -1; i <= static_cast<int>(list.size()); ++i) {
            SCOPED_TRACE(i);
            auto expected = i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
            EXPECT_EQ(Items::SpriteCompra(categoria, i), expected);
        }
    }
}

}  // namespace
