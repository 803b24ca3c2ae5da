// Off-screen pictures: a frame's drawing list drawn into a render target on
// SDL's software renderer and read back whole or by rectangle (what captures
// of the scene use); and the label pictures' cache stays within its bounds.

#include <gtest/gtest.h>

#include <functional>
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

namespace {

// What a whole-screen opaque picture covers is not drawn: the picture comes out the
// same as if it had never been in the list, and drawing starts at that picture.
class RenderCoverTest : public ::testing::Test {
protected:
    static constexpr int kW = 64, kH = 96;
    // Stamps of this test's own textures, far from any picture's.
    static constexpr uint64_t kSolid = (1ull << 62) + 1, kSeeThrough = (1ull << 62) + 2;

    RenderCoverTest() {
        for (int i = 0; i < 16; ++i) {
            uint8_t* s = solid + 4 * i;
            uint8_t* t = seeThrough + 4 * i;
            s[0] = static_cast<uint8_t>(16 * i), s[1] = 200,
            s[2] = static_cast<uint8_t>(255 - 9 * i), s[3] = 255;
            t[0] = 250, t[1] = static_cast<uint8_t>(10 * i), t[2] = 40, t[3] = 128;
        }
    }

    engine::render::DrawSource Source(uint64_t stamp) const {
        return {stamp == kSolid ? solid : seeThrough, 4, 4, false, nullptr};
    }
    void Copy(engine::render::DrawList& list, uint64_t stamp, SDL_FRect at, uint8_t alpha = 255) {
        engine::render::DrawCopy copy;
        copy.source = {0, 0, 4, 4};
        copy.target = at;
        copy.tint = {255, 255, 255, alpha};
        list.Copy(stamp, true, Source(stamp), copy);
    }
    // Two triangles over the rectangle, flat (stamp 0) or textured.
    void Rect(engine::render::DrawList& list, uint64_t stamp, SDL_FRect at, SDL_Color colour) {
        engine::render::DrawSource source = Source(stamp);
        auto& v = list.Triangles(stamp, true, stamp ? &source : nullptr);
        auto corner = [&](float fx, float fy) {
            v.push_back({{at.x + fx * at.w, at.y + fy * at.h}, colour, {fx, fy}});
        };
        corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1);
    }
    // Something of every kind under the cover, so that any of it showing would be seen.
    void Below(engine::render::DrawList& list) {
        Rect(list, 0, {5, 5, 40, 60}, {255, 0, 0, 150});
        Copy(list, kSeeThrough, {10, 20, 50, 50});
        Copy(list, kSolid, {0, 0, kW, kH / 2});
    }
    void Above(engine::render::DrawList& list) {
        Copy(list, kSeeThrough, {20, 30, 30, 40});
        Rect(list, 0, {0, 60, 30, 20}, {0, 0, 255, 90});
    }
    bool Opaque(uint64_t stamp) const { return stamp == kSolid; }

    uint8_t solid[64] = {};
    uint8_t seeThrough[64] = {};
    engine::render::Renderer renderer;
};

TEST_F(RenderCoverTest, AWholeScreenOpaquePictureHidesWhatIsBelowIt) {
    using engine::render::DrawList;
    const SDL_FRect all{0, 0, kW, kH};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> cover;
        bool covers;
    };
    const Case cases[] = {
        {"an opaque picture copied over all", [&](DrawList& l) { Copy(l, kSolid, all); }, true},
        {"one reaching past the edges",
         [&](DrawList& l) {
             Copy(l, kSolid, {-3, -2, kW + 9, kH + 4});
         },
         true},
        {"an opaque flat rectangle",
         [&](DrawList& l) {
             Rect(l, 0, all, {30, 160, 90, 255});
         },
         true},
        {"opaque textured triangles",
         [&](DrawList& l) {
             Rect(l, kSolid, all, {255, 255, 255, 255});
         },
         true},
        {"an opaque picture faded", [&](DrawList& l) { Copy(l, kSolid, all, 254); }, false},
        {"one a pixel short",
         [&](DrawList& l) {
             Copy(l, kSolid, {0, 0, kW - 1, kH});
         },
         false},
        {"a see-through picture", [&](DrawList& l) { Copy(l, kSeeThrough, all); }, false},
        {"a see-through flat rectangle",
         [&](DrawList& l) {
             Rect(l, 0, all, {30, 160, 90, 200});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList whole, shown;
        whole.Reset(kW, kH, {0.9f, 0.1f, 0.5f, 1});
        shown.Reset(kW, kH, {0.9f, 0.1f, 0.5f, 1});
        Below(whole);
        size_t coverBatch = whole.batches().size();
        c.cover(whole);
        Above(whole);
        c.cover(shown);
        Above(shown);
        engine::render::DrawStart start =
            whole.VisibleStart([&](uint64_t stamp) { return Opaque(stamp); });
        if (!c.covers) {
            EXPECT_EQ(start, engine::render::DrawStart{});
            continue;
        }
        // The cover may join the batch before it (same texture): it starts at its own item.
        EXPECT_FALSE(start.clear);
        EXPECT_GE(start.batch + 1, coverBatch);
        // Drawn from the cover on (over a target cleared to nothing), no pixel is left
        // unpainted, and none shows what lay below.
        engine::Image picture = renderer.Render(whole);
        int unpainted = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) unpainted += picture.GetPixel(x, y).a == 0;
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(picture.pixels(), renderer.Render(shown).pixels());
    }
}

}  // namespace
