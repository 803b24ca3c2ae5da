// Item pictures framed to their category's part of the character canvas (the
// real rig and sprites): an item's own button picture where the art has one,
// else where the part lands in the picture's pixels, one view per picture,
// and the pictures left as they are.

#include <gtest/gtest.h>

#include <algorithm>

#include "dressup/ui/ItemFrame.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::ui::SpritePtr;

class ItemFraming : public tofflins::test::AppFixture {};

TEST_F(ItemFraming, AnItemWithAButtonPictureShowsThatPictureAtItsCategorysAspect) {
    struct Case {
        const char* sprite;
        const char* category;
        const char* button;
        float aspect;  // of the category's region
    };
    const Case cases[] = {
        {"Sprites/falda/falda_0", "falda", "Sprites/Opciones/falda_0", 360.0f / 320},
        {"Sprites/gorro/gorroCompra_3", "gorro", "Sprites/Opciones/gorroCompra_3", 540.0f / 320},
        {"Sprites/cejas/cejas_36", "cejas", "Sprites/Opciones/cejas_36", 300.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        SpritePtr picture = engine::render::SpriteLibrary::Load(c.sprite);
        ASSERT_TRUE(picture);
        SpritePtr button = ItemFrame::Framed(picture, c.category);
        ASSERT_TRUE(button && button->texture);
        EXPECT_EQ(button->path, c.button);
        EXPECT_NEAR(button->rect.width / button->rect.height, c.aspect, 0.05f);
        EXPECT_LE(std::max(button->rect.width, button->rect.height), 150) << "a button's size";
        EXPECT_EQ(ItemFrame::Framed(button, c.category), button) << "not framed again";
    }
    // Only the category the picture belongs to has its button picture.
    SpritePtr skirt = engine::render::SpriteLibrary::Load("Sprites/falda/falda_0");
    EXPECT_NE(ItemFrame::Framed(skirt, "pantalon")->path, "Sprites/Opciones/falda_0");
}

TEST_F(ItemFraming, TheCategoryPartOfTheCanvasCountedFromThePictureBottom) {
    // Pictures are 360 x 640 pixels of the 900 x 1600 canvas (0.4 pixel a unit);
    // the rig's regions count y down from the top, sprite rects up from the bottom.
    // The hands have no button pictures: they are framed as a view of the layer.
    struct Case {
        const char* sprite;
        const char* category;
        engine::ui::Rect expected;
    };
    const Case cases[] = {
        {"Sprites/manos/manos_0", "manos", {88, 216, 184, 168}},   // [220, 640, 460, 420]
        {"Sprites/manos/manos_1", "falda", {108, 176, 144, 128}},  // [270, 840, 360, 320]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        SpritePtr picture = engine::render::SpriteLibrary::Load(c.sprite);
        ASSERT_TRUE(picture && picture->texture);
        ASSERT_EQ(picture->rect.width, 360);
        SpritePtr view = ItemFrame::Framed(picture, c.category);
        ASSERT_NE(view, picture);
        EXPECT_EQ(view->texture, picture->texture);
        EXPECT_EQ(view->textureOffset, picture->textureOffset) << "trimmed pixels stay put";
        EXPECT_NEAR(view->rect.x, c.expected.x, 0.01f);
        EXPECT_NEAR(view->rect.y, c.expected.y, 0.01f);
        EXPECT_NEAR(view->rect.width, c.expected.width, 0.01f);
        EXPECT_NEAR(view->rect.height, c.expected.height, 0.01f);
        EXPECT_EQ(view->name, picture->name);
        EXPECT_EQ(ItemFrame::Framed(picture, c.category), view) << "one view per picture";
        EXPECT_EQ(ItemFrame::Framed(view, c.category), view) << "a view is not framed again";
    }
}

TEST_F(ItemFraming, PicturesWithoutARegionOrNotOfTheCanvasStayWhole) {
    SpritePtr skirt = engine::render::SpriteLibrary::Load("Sprites/falda/falda_0");
    SpritePtr heart = engine::render::SpriteLibrary::Load("Sprites/Monedas/corazon");
    ASSERT_TRUE(skirt && heart);
    EXPECT_EQ(ItemFrame::Framed(skirt, "mueble"), skirt);
    EXPECT_EQ(ItemFrame::Framed(heart, "falda"), heart);
    EXPECT_EQ(ItemFrame::Framed(nullptr, "falda"), nullptr);
    // A sprite with no picture (art not landed) is kept as it is.
    SpritePtr blank = engine::ui::Sprite::Create("falda_99", 360, 640);
    EXPECT_EQ(ItemFrame::Framed(blank, "falda"), blank);
}

}  // namespace
