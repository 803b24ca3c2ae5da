// What the renderer draws for canvas images: quads in their rects with the
// drawn colour, fills, masks and holes, placeholder art, sprite pictures the
// right way up (and mirrored or turned with their transform).

#include <gtest/gtest.h>

#include "engine/render/PlaceholderArt.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::Color;
using engine::Pixel;
using engine::Vector2;
using engine::ui::Image;

// Checks finished frames pixel by pixel: a test builds a few boxes on the canvas, calls Frame() to
// step the scene and render it, then probes the result with At, Near and LitPixels. Positions are
// canvas units with y upwards, and the fixture shrinks them by four, so sizes are chosen to land
// on whole screen pixels and areas can be counted exactly. A change to a component shows only in a
// frame taken after it, which is why tests that alter an image call Frame() again.
class RenderCanvasTest : public tofflins::test::RenderFixture {
protected:
    // The centre is measured from the parent's bottom-left corner: {100, 400} in a 200-unit box
    // centred on (540, 960) lands on (540, 1260).
    Image* Swatch(const std::string& name, Vector2 center, Vector2 size, Color color,
                  engine::GameObject* parent = nullptr) {
        auto* image = ImageBox(name, center, size, parent)->GetComponent<Image>();
        image->color = color;
        return image;
    }
};

TEST_F(RenderCanvasTest, ClearsToTheCameraColourAndDrawsQuadsInTheirRectsBlended) {
    Swatch("Red", {540, 960}, {400, 200}, {2, -1, 0, 1});  // drawn clamped: pure red
    Swatch("Veil", {540, 400}, {400, 200}, {1, 1, 1, 0.5f});
    engine::Image frame = Frame();

    EXPECT_TRUE(Near(At(frame, 540, 960), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(frame, 345, 1055), {255, 0, 0, 255}));  // just inside a corner
    EXPECT_TRUE(Near(At(frame, 750, 960), background()));       // just outside
    EXPECT_TRUE(Near(At(frame, 540, 1070), background()));
    EXPECT_TRUE(Near(At(frame, 20, 1900), background()));
    // Half white over the background: 0.5 + 0.5 * 0.2 = 0.6 for red, and likewise 0.7 and 0.8 for
    // green and blue.
    EXPECT_TRUE(Near(At(frame, 540, 400), Expected({0.6f, 0.7f, 0.8f, 1})));
    // 400x200 units at a quarter scale are 100x50 pixels. The edges fall on whole pixels (x from
    // 85 to 185), so the count has no partly covered border to allow for.
    EXPECT_EQ(LitPixels(frame, {540, 960}, {400, 200}), 100 * 50);
}

TEST_F(RenderCanvasTest, DegenerateOrRunawayGraphicsDrawNothingRatherThanCrash) {
    Image* image = Swatch("Odd", {540, 960}, {400, 200}, {1, 0, 0, 1});
    // One collapsed scale, one huge but finite, and two that are not finite.
    const engine::Vector3 scales[] = {{0, 1, 1}, {1e30f, 1e30f, 1}, {NAN, 1, 1}, {INFINITY, 1, 1}};
    for (engine::Vector3 scale : scales) {
        image->transform()->localScale = scale;
        engine::Image frame = Frame();
        // The huge quad is still a valid one and may cover the screen, so for it the test only
        // asks that Frame() returns. NaN compares unequal to 1e30f, so its count is checked.
        if (scale.x != 1e30f) EXPECT_EQ(LitPixels(frame, {540, 960}, {1080, 1920}), 0);
    }
}

TEST_F(RenderCanvasTest, FilledImagesShowTheirFillAmount) {
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        // Measured from the rect's bottom-left corner. Each pair straddles the fill's edge: a
        // vertical fill of 0.3 from the bottom covers 0.2 but not 0.4.
        Vector2 filled, empty;  // fractions of the rect
    };
    // The radial rows fix where a sweep starts and which way it turns: a clockwise quarter of
    // Radial360 from origin 0 fills the bottom-left quarter, the other direction the bottom-right,
    // and half a turn from origin 2 the right side.
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {M::Horizontal, 1, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {M::Vertical, 0, true, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
        {M::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
        {M::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {M::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {M::Radial360, 2, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {M::Radial180, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {M::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {M::Radial90, 0, false, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
    };
    Image* bar = Swatch("Bar", {540, 960}, {400, 400}, {1, 1, 0, 1});
    bar->type = Image::Type::Filled;
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillClockwise = c.clockwise;
        bar->SetFillAmount(c.amount);
        engine::Image frame = Frame();
        // The bar's bottom-left corner is (540 - 200, 760), so the fraction {0.25, 0.5} reads the
        // canvas point (440, 960).
        auto at = [&](Vector2 f) { return At(frame, 340 + 400 * f.x, 760 + 400 * f.y); };
        // Packs method, origin and direction into one number that differs for every row, so a
        // failure names its case.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + c.clockwise);
        EXPECT_TRUE(Near(at(c.filled), {255, 255, 0, 255}));
        EXPECT_TRUE(Near(at(c.empty), background()));
    }
    // The loop ends on a radial fill, so method and origin are set back before the exact counts.
    bar->fillMethod = M::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0.5f);
    EXPECT_EQ(LitPixels(Frame(), {540, 960}, {400, 400}), 100 * 100 / 2);
    bar->SetFillAmount(0);
    EXPECT_EQ(LitPixels(Frame(), {540, 960}, {400, 400}), 0);
}

TEST_F(RenderCanvasTest, MasksClipTheirChildrenToTheirRect) {
    // Both kinds of mask must clip alike, so they share the same content and the same
    // expectations.
    for (bool rectMask : {false, true}) {
        SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
        engine::GameObject* window = Box("Window", {540, 960}, {400, 400});
        if (rectMask) {
            window->AddComponent<engine::ui::RectMask2D>();
        } else {
            window->AddComponent<Image>();
            window->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
        }
        // Covers 140 to 940 across and 560 to 1360 up, well past the window's 340 to 740 and 760
        // to 1160. The two background probes below lie inside this content but outside the window,
        // so only clipping can leave them empty.
        Swatch("Content", {200, 200}, {800, 800}, {1, 0, 0, 1}, window);
        engine::Image frame = Frame();
        EXPECT_TRUE(Near(At(frame, 540, 960), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(At(frame, 350, 1150), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(At(frame, 840, 960), background()));
        EXPECT_TRUE(Near(At(frame, 540, 1260), background()));
        EXPECT_EQ(LitPixels(frame, {540, 960}, {1000, 1000}), 100 * 100);
        // Without this the first window would still be drawn in the second round and could hide a
        // RectMask2D that shows nothing.
        engine::Object::Destroy(window);
    }
}

TEST_F(RenderCanvasTest, AGraphicDrawnOutsideItsMaskLeavesTheHole) {
    engine::GameObject* hole = Box("Hole", {540, 960}, {200, 200});
    hole->AddComponent<Image>();
    // The mask's own white image must stay hidden, or it would fill the hole that has to show the
    // background.
    hole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
    // Centred on the hole and larger than the screen, so that every screen pixel outside the hole
    // should be shaded.
    Image* shade = Swatch("Shade", {100, 100}, {4000, 4000}, {0, 0.5f, 0, 1}, hole);
    shade->drawOutsideMask = true;
    engine::Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 540, 960), background()));
    EXPECT_TRUE(Near(At(frame, 540, 1100), Expected({0, 0.5f, 0, 1})));
    EXPECT_TRUE(Near(At(frame, 20, 20), Expected({0, 0.5f, 0, 1})));
    EXPECT_EQ(LitPixels(frame, {540, 960}, {200, 200}), 0);
}

TEST_F(RenderCanvasTest, AChildCanvasSortingOnItsOwnIsNotClippedByTheMaskAboveIt) {
    engine::GameObject* hole = Box("Hole", {540, 960}, {200, 200});
    hole->AddComponent<Image>();
    hole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
    Image* hand = Swatch("Hand", {100, 400}, {100, 100}, {1, 0, 0, 1}, hole);
    // Proves the mask does clip the hand first; otherwise the second frame would say nothing about
    // the canvas added in between.
    EXPECT_TRUE(Near(At(Frame(), 540, 1260), background()));  // clipped to the hole
    auto* own = hand->gameObject()->AddComponent<engine::ui::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 1;
    EXPECT_TRUE(Near(At(Frame(), 540, 1260), {255, 0, 0, 255}));
}

TEST_F(RenderCanvasTest, ASpriteWithoutPixelsIsDrawnAsACardInItsNamesColourWithTheName) {
    // White leaves the card's own colour unchanged, so it can be compared with ColorOf directly.
    Image* a = Swatch("A", {300, 960}, {400, 400}, {1, 1, 1, 1});
    a->sprite = engine::ui::Sprite::Create("cabello_1", 256, 256);
    Image* b = Swatch("B", {780, 960}, {400, 400}, {1, 1, 1, 1});
    b->sprite = engine::ui::Sprite::Create("zapatos_2", 256, 256);
    engine::Image frame = Frame();

    Color colourA = engine::render::PlaceholderArt::ColorOf("cabello_1");
    Color colourB = engine::render::PlaceholderArt::ColorOf("zapatos_2");
    EXPECT_FALSE(Expected(colourA) == Expected(colourB));
    // Both probes sit 50 units in from two edges, clear of the rounded corners and of the name
    // across the middle.
    EXPECT_TRUE(Near(At(frame, 300 - 150, 960 + 150), Expected(colourA)));
    EXPECT_TRUE(Near(At(frame, 780 - 150, 960 - 150), Expected(colourB)));
    // One unit inside the rect's top-left corner, which is the very first pixel a square card
    // would cover.
    EXPECT_TRUE(Near(At(frame, 101, 1159), background()));  // the rounded corner
    // The name is written across the middle, so the card is not one flat colour there.
    int differing = 0;
    // Four units are one screen pixel, so this walks 75 neighbouring pixels. The wider tolerance
    // of 12 keeps slight shading from counting as lettering.
    for (float x = 150; x < 450; x += 4)
        if (!Near(At(frame, x, 960), Expected(colourA), 12)) ++differing;
    EXPECT_GT(differing, 3);
}

}  // namespace
