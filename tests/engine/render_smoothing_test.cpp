// A picture drawn larger than its pixels is sampled with linear filtering, so
// it looks smooth rather than blocky: halfway between two texel centres both
// colours show, straight or mirrored.

#include <gtest/gtest.h>

#include "engine/image/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render_fixture.h"

namespace {

class RenderSmoothingTest : public tofflins::test::RenderFixture {};

TEST_F(RenderSmoothingTest, AScaledUpPictureBlendsBetweenItsTexels) {
    // Two texels, red and blue, drawn 200 times their size.
    engine::Image pair(2, 1);
    pair.SetPixel(0, 0, {255, 0, 0, 255});
    pair.SetPixel(1, 0, {0, 0, 255, 255});
    auto sprite = engine::ui::Sprite::Create(
        engine::render::SpriteLibrary::TextureFromImage(pair, "pair"), {0, 0, 2, 1});
    auto* image = ImageBox("Pair", {540, 960}, {400, 200})->GetComponent<engine::ui::Image>();
    image->sprite = sprite;
    for (float scaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(scaleX);
        image->transform()->localScale = {scaleX, 1, 1};
        engine::Image frame = Frame();
        engine::Pixel middle = At(frame, 540, 960);
        EXPECT_GT(middle.r, 90);
        EXPECT_GT(middle.b, 90);
        // A quarter of the way across is mostly the nearer texel, not all of it.
        engine::Pixel quarter = At(frame, 490, 960);
        auto nearer = scaleX > 0 ? quarter.r : quarter.b;
        auto farther = scaleX > 0 ? quarter.b : quarter.r;
        EXPECT_GT(nearer, farther);
        EXPECT_GT(farther, 30);
        // The texel centres keep their own colours.
        EXPECT_TRUE(Near(At(frame, 390, 960),
                         scaleX > 0 ? engine::Pixel{255, 0, 0, 255} : engine::Pixel{0, 0, 255, 255},
                         10));
    }
}

}  // namespace
