// Sprites from the manifest: listed ones load once with their settings and
// picture, unlisted ones load as none, listed ones without a usable picture
// load without pixels (logged when a named file is missing or broken). A
// loaded picture is drawn the right way up, and mirrored or turned with its
// transform.

#include <gtest/gtest.h>

#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::Pixel;
using engine::render::SpriteLibrary;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

constexpr const char* kManifest = R"({"sprites": {
  "Sprites/Test/Quad": {"file": "Sprites/Test/quad.png", "pixelsPerUnit": 50,
                        "pivot": [0, 1], "border": [1, 0, 0, 0]},
  "Sprites/Test/Frame": {"file": "Sprites/Test/frame.png", "pixelsPerUnit": 1,
                         "border": [1, 1, 1, 1]},
  "Sprites/Test/Right": {"file": "Sprites/Test/quad.png", "rect": [1, 0, 1, 2]},
  "Sprites/Test/Blocks": {"file": "Sprites/Test/blocks.png"},
  "Sprites/Test/NotDrawnYet": {"size": [64, 32]},
  "Sprites/Test/Missing": {"file": "Sprites/Test/none.png"},
  "Sprites/Test/MissingSized": {"file": "Sprites/Test/none.png", "size": [4, 4]},
  "Sprites/Test/Broken": {"file": "Sprites/Test/broken.png"},
  "Sprites/Test/Outside": {"file": "../secret.png"},
  "Sprites/Test/BadPivot": {"pivot": "middle"}
}})";

class RenderSpritesTest : public tofflins::test::SpriteFolderFixture {
protected:
    void SetUp() override {
        SpriteFolderFixture::SetUp();
        // A 2x2 picture, rows from the top: red green / blue white.
        engine::Image quad(2, 2);
        quad.SetPixel(0, 0, kRed);
        quad.SetPixel(1, 0, kGreen);
        quad.SetPixel(0, 1, kBlue);
        quad.SetPixel(1, 1, kWhite);
        WritePicture("quad.png", quad);
        // The same four colours in blocks of 2x2 texels: a turned picture is drawn as
        // triangles, which SDL's software renderer can't map from a single texel a side.
        WritePicture("blocks.png", quad.Scaled(4, 4, engine::ScaleFilter::Nearest));
        WriteFile("broken.png", "\x89PNG not really");
        // A 3x3 frame: red corners, green edges, a blue middle.
        engine::Image frame(3, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                frame.SetPixel(x, y, x == 1 && y == 1 ? kBlue : (x == 1 || y == 1) ? kGreen : kRed);
        WritePicture("frame.png", frame);
        UseManifest(kManifest);
    }
};

TEST_F(RenderSpritesTest, ListedSpritesLoadOnceWithTheirSettingsAndOthersLoadAsNone) {
    auto quad = SpriteLibrary::Load("Sprites/Test/Quad");
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad, SpriteLibrary::Load("Sprites/Test/Quad"));
    EXPECT_EQ(quad->name, "Quad");
    EXPECT_EQ(quad->path, "Sprites/Test/Quad");
    ASSERT_TRUE(quad->texture && quad->texture->hasPixels());
    EXPECT_EQ(quad->rect, engine::ui::Rect(0, 0, 2, 2));
    EXPECT_EQ(quad->pixelsPerUnit, 50);
    EXPECT_EQ(quad->pivot, engine::Vector2(0, 1));
    EXPECT_EQ(quad->border.left, 1);
    // Texture rows count from the bottom: the picture's top-left red is at (0, 1).
    EXPECT_EQ(quad->texture->GetPixel(0, 1), engine::Color(1, 0, 0, 1));

    auto right = SpriteLibrary::Load("Sprites/Test/Right");
    EXPECT_EQ(right->texture, quad->texture);  // one picture, shared
    EXPECT_EQ(right->rect, engine::ui::Rect(1, 0, 1, 2));

    EXPECT_EQ(SpriteLibrary::Load("Sprites/Test/Unlisted"), nullptr);
    EXPECT_FALSE(SpriteLibrary::IsListed("Sprites/Test/Unlisted"));
    EXPECT_TRUE(SpriteLibrary::IsListed("Sprites/Test/NotDrawnYet"));
}

TEST_F(RenderSpritesTest, ListedSpritesWithoutAUsablePictureLoadWithoutPixels) {
    auto later = SpriteLibrary::Load("Sprites/Test/NotDrawnYet");
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->texture && later->texture->hasPixels());
    EXPECT_EQ(later->rect.size(), engine::Vector2(64, 32));
    EXPECT_EQ(later->name, "NotDrawnYet");
    EXPECT_TRUE(logs().Entries().empty());  // nothing to say: its picture is still to come

    struct Case {
        const char* path;
        const char* said;
    };
    const Case cases[] = {
        {"Sprites/Test/Missing", "picture missing: Sprites/Test/none.png"},
        {"Sprites/Test/MissingSized", "picture missing: Sprites/Test/none.png"},
        {"Sprites/Test/Broken", "picture unreadable: Sprites/Test/broken.png"},
        {"Sprites/Test/Outside", "is not a PNG or JPG path under the content root"},
        {"Sprites/Test/BadPivot", "\"pivot\" needs 2 numbers"},
    };
    for (const Case& c : cases) {
        logs().Clear();
        auto sprite = SpriteLibrary::Load(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_TRUE(logs().ContainsSubstring(c.said)) << c.path;  // said as it is loaded
        EXPECT_FALSE(sprite->texture && sprite->texture->hasPixels()) << c.path;
    }
    // A sprite whose picture is missing has none, listed size or not.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Test/MissingSized")->texture, nullptr);
}

TEST_F(RenderSpritesTest, APictureIsDrawnTheRightWayUpAndFollowsItsTransform) {
    struct Case {
        float scaleX, rotation;
        Pixel topLeft, topRight, bottomLeft;
    };
    const Case cases[] = {
        {1, 0, kRed, kGreen, kBlue},
        {-1, 0, kGreen, kRed, kWhite},  // mirrored about its pivot
        {1, 180, kWhite, kBlue, kGreen},
        {1, 90, kGreen, kWhite, kRed},  // a quarter turn anticlockwise
    };
    auto* image = ImageBox("Picture", {540, 960}, {400, 400})->GetComponent<engine::ui::Image>();
    image->sprite = SpriteLibrary::Load("Sprites/Test/Blocks");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleX * 1000 + c.rotation);
        image->transform()->localScale = {c.scaleX, 1, 1};
        image->transform()->localRotation = c.rotation;
        engine::Image frame = Frame();
        // Near the texel centres; smoothing lets a little of the neighbours in.
        EXPECT_TRUE(Near(At(frame, 440, 1060), c.topLeft, 10));
        EXPECT_TRUE(Near(At(frame, 640, 1060), c.topRight, 10));
        EXPECT_TRUE(Near(At(frame, 440, 860), c.bottomLeft, 10));
        EXPECT_TRUE(Near(At(frame, 540, 1200), background()));
    }
}

TEST(AuthoredSpritesTest, EveryListedSpriteLoadsAndEveryNamedPictureHasPixels) {
    SpriteLibrary::Reset();
    engine::ScopedLogCapture logs;
    std::vector<std::string> paths = SpriteLibrary::ListedPaths();
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        auto sprite = SpriteLibrary::Load(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_GT(sprite->rect.width, 0) << path;
    }
    EXPECT_TRUE(logs->Entries().empty()) << logs->Entries().front().message;
    EXPECT_TRUE(SpriteLibrary::Load("Sprites/UI/RoundedPanel")->texture->hasPixels());
    SpriteLibrary::Reset();
}

TEST_F(RenderSpritesTest, ASlicedImageKeepsItsBordersAndMayLeaveItsMiddleOut) {
    // One sprite pixel per unit: each border is 100 canvas units wide at any rect size.
    auto* image = ImageBox("Frame", {540, 960}, {600, 300})->GetComponent<engine::ui::Image>();
    image->sprite = SpriteLibrary::Load("Sprites/Test/Frame");
    image->type = engine::ui::Image::Type::Sliced;
    engine::Image frame = Frame();
    EXPECT_TRUE(Near(At(frame, 250, 850), kRed));  // a corner, 100 x 100
    EXPECT_TRUE(Near(At(frame, 330, 1070), kRed));
    EXPECT_TRUE(Near(At(frame, 290, 960), kGreen));   // the left edge
    EXPECT_TRUE(Near(At(frame, 540, 1070), kGreen));  // the top edge
    EXPECT_TRUE(Near(At(frame, 420, 960), kBlue));    // the stretched middle
    EXPECT_TRUE(Near(At(frame, 660, 960), kBlue));
    image->fillCenter = false;
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 540, 960), background()));
    EXPECT_TRUE(Near(At(frame, 290, 960), kGreen));
}

}  // namespace
