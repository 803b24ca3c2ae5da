// Off-screen pictures: a frame's drawing list drawn into a render target on
// SDL's software renderer and read back whole or by rectangle (what captures
// of the scene use); and the label pictures' cache stays within its bounds.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/LabelCache.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Image.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::render::RenderTarget;

class RenderTargetTest : public tofflins::test::RenderFixture {};

TEST_F(RenderTargetTest, APartReadBackIsThatPartOfThePicture) {
    // A red square in the lower-left quarter of the layout, over the blue background.
    ImageBox("Square", {270, 480}, {540, 960})->GetComponent<engine::ui::Image>()->color = {1, 0, 0,
                                                                                            1};
    StepFrames(1);
    engine::render::DrawList list = renderer.Build(kWidth, kHeight);
    RenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.valid());
    target.Draw(list);
    engine::Image whole = target.Read();
    ASSERT_EQ(whole.width(), kWidth);
    EXPECT_TRUE(Near(whole.GetPixel(60, 420), Expected({1, 0, 0, 1})));
    EXPECT_TRUE(Near(whole.GetPixel(200, 100), background()));

    struct Case {
        int x, y, width, height;
        int wantX, wantY, wantWidth, wantHeight;  // the part inside the picture
    };
    const Case cases[] = {
        {100, 300, 80, 60, 100, 300, 80, 60},
        {-20, 450, 50, 100, 0, 450, 30, 30},  // over two edges: only what lies inside
        {300, 0, 10, 10, 0, 0, 0, 0},         // outside: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::Image part = target.Read(c.x, c.y, c.width, c.height);
        ASSERT_EQ(part.width(), c.wantWidth);
        ASSERT_EQ(part.height(), c.wantHeight);
        for (int y = 0; y < part.height(); y += 7)
            for (int x = 0; x < part.width(); x += 7)
                ASSERT_EQ(part.GetPixel(x, y), whole.GetPixel(c.wantX + x, c.wantY + y));
    }
    // The same picture as the renderer's own off-screen frame.
    EXPECT_EQ(renderer.Render(kWidth, kHeight).pixels(), whole.pixels());
}

TEST_F(RenderTargetTest, ATargetThatCantBeMadeDrawsAndReadsNothing) {
    RenderTarget none(0, 100);
    EXPECT_FALSE(none.valid());
    none.Draw(renderer.Build(kWidth, kHeight));
    EXPECT_TRUE(none.Read().empty());
}

TEST_F(RenderTargetTest, LabelPicturesAreSharedAndTheirCacheStaysBounded) {
    engine::render::LabelCache cache;
    engine::render::TextRequest request;
    request.runs.push_back({"Same", false, false, {0, 0, 0, 1}, 20, {}});
    request.width = 200;
    request.height = 40;
    EXPECT_EQ(cache.Get(request), cache.Get(request));  // one picture per text, size, colour
    for (size_t i = 0; i < engine::render::LabelCache::kMaxEntries + 50; ++i) {
        request.runs[0].text = std::to_string(i);
        cache.Get(request);
        cache.EndFrame();
    }
    EXPECT_LE(cache.size(), engine::render::LabelCache::kMaxEntries);
    EXPECT_LE(cache.pixels(), engine::render::LabelCache::kMaxPixels);
}

}  // namespace
