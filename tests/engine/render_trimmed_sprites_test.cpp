// Pictures held at the size they are drawn: a picture stored trimmed to its
// drawn pixels ("trim" in the manifest) keeps its whole size and draws
// exactly what the whole picture draws; pictures are decoded when first
// drawn, not when loaded; once nothing shows a sprite its texture goes, its
// pixels kept for the scene within a budget.

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::Pixel;
using engine::render::SpriteLibrary;

// A 40x64 picture drawn in x 9..30, y 13..49 (rows from the top); the stored part keeps a
// clear pixel round it: x 8..31, y 12..50, so 24 x 39 pixels whose bottom row is row 51
// of 64, 13 rows above the bottom.
constexpr int kW = 40, kH = 64;
constexpr const char* kManifest = R"({"sprites": {
  "Sprites/Test/Whole": {"file": "Sprites/Test/whole.png"},
  "Sprites/Test/Trimmed": {"file": "Sprites/Test/trimmed.png", "size": [40, 64],
                           "trim": [8, 13, 24, 39]},
  "Sprites/Test/BadTrim": {"file": "Sprites/Test/trimmed.png", "trim": [8, 13, 24, 39]},
  "Sprites/Test/Other": {"file": "Sprites/Test/other.png", "size": [8, 8]}
}})";

engine::Image WholePicture() {
    engine::Image picture(kW, kH);
    for (int y = 13; y < 50; ++y)
        for (int x = 9; x < 31; ++x) {
            // Colours and soft alpha that change every pixel, so any shift shows.
            auto a = static_cast<uint8_t>(x == 9 || x == 30 || y == 13 || y == 49 ? 90 : 255);
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 4),
                              static_cast<uint8_t>((x * y) % 256), a});
        }
    return picture;
}

engine::Image Part(const engine::Image& picture, int x0, int y0, int w, int h) {
    engine::Image part(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) part.SetPixel(x, y, picture.GetPixel(x0 + x, y0 + y));
    return part;
}

class RenderTrimmedSpritesTest : public tofflins::test::SpriteFolderFixture {
protected:
    void SetUp() override {
        SpriteFolderFixture::SetUp();
        engine::Image whole = WholePicture();
        WritePicture("whole.png", whole);
        WritePicture("trimmed.png", Part(whole, 8, 12, 24, 39));
        WritePicture("other.png", Part(whole, 10, 14, 8, 8));
        UseManifest(kManifest);
    }

    static int Differences(const engine::Image& a, const engine::Image& b) {
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
        return differ;
    }
};

TEST_F(RenderTrimmedSpritesTest, ATrimmedPictureDrawsExactlyAsTheWholeOne) {
    struct Case {
        const char* what;
        engine::Vector2 center, size;
        float scaleX;
        bool preserveAspect;
    };
    // The fixture draws 4 canvas units a pixel: 160 x 256 units is the picture's own size.
    const Case cases[] = {
        {"at its size", {400, 800}, {160, 256}, 1, false},
        {"at twice its size", {500, 900}, {320, 512}, 1, false},
        {"mirrored", {400, 800}, {160, 256}, -1, false},
        {"kept to its aspect in a wider box", {540, 800}, {480, 256}, 1, true},
        {"at an odd place", {402, 806}, {160, 256}, 1, false},
    };
    auto* image = ImageBox("Layer", {0, 0}, {1, 1})->GetComponent<engine::ui::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = image->GetComponent<engine::ui::RectTransform>();
        rt->SetAnchoredPosition(c.center);
        rt->SetSizeDelta(c.size);
        image->transform()->localScale = {c.scaleX, 1, 1};
        image->preserveAspect = c.preserveAspect;
        image->sprite = SpriteLibrary::Load("Sprites/Test/Whole");
        engine::Image whole = Frame();
        image->sprite = SpriteLibrary::Load("Sprites/Test/Trimmed");
        engine::Image trimmed = Frame();
        EXPECT_GT(LitPixels(whole, c.center, c.size), 100);
        EXPECT_EQ(Differences(whole, trimmed), 0);
    }
}

TEST_F(RenderTrimmedSpritesTest, ATrimmedSpriteKeepsItsWholeSizeAndAFaultyTrimIsSaid) {
    auto trimmed = SpriteLibrary::Load("Sprites/Test/Trimmed");
    ASSERT_TRUE(trimmed && trimmed->texture);
    EXPECT_EQ(trimmed->rect, engine::ui::Rect(0, 0, kW, kH));
    EXPECT_EQ(trimmed->textureOffset, engine::Vector2(8, 13));
    EXPECT_EQ(trimmed->texture->width(), 24);
    EXPECT_EQ(trimmed->texture->height(), 39);

    // A trim without the whole size can't place the part: the file is then the whole picture.
    auto bad = SpriteLibrary::Load("Sprites/Test/BadTrim");
    EXPECT_TRUE(logs().ContainsSubstring("\"trim\" needs a \"size\""));
    EXPECT_EQ(bad->rect, engine::ui::Rect(0, 0, 24, 39));
}

TEST_F(RenderTrimmedSpritesTest, PicturesAreDecodedWhenFirstDrawnAndOnce) {
    auto sprite = SpriteLibrary::Load("Sprites/Test/Trimmed");
    auto again = SpriteLibrary::Load("Sprites/Test/Whole");
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 0u);  // loaded, laid out, not yet shown
    EXPECT_TRUE(sprite->texture->pixelsPending());

    auto* image = ImageBox("Layer", {400, 800}, {160, 256})->GetComponent<engine::ui::Image>();
    image->sprite = sprite;
    Frame();
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 1u);
    EXPECT_FALSE(sprite->texture->pixelsPending());
    Frame();
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 1u);
    // Read for its pixels: decoded then, the right way up.
    EXPECT_EQ(again->texture->GetPixel(9, kH - 1 - 13).a, 90.0f / 255);
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 2u);
}

TEST_F(RenderTrimmedSpritesTest, WhatNothingShowsAnyMoreIsLetGoWithItsTexture) {
    auto& textures = engine::render::OffscreenRenderer::Shared().textures();
    Frame();
    size_t before = textures.size();
    engine::GameObject* layer = ImageBox("Layer", {400, 800}, {160, 256});
    layer->GetComponent<engine::ui::Image>()->sprite = SpriteLibrary::Load("Sprites/Test/Trimmed");
    engine::Image shown = Frame();
    EXPECT_EQ(SpriteLibrary::HeldCount(), 1u);
    EXPECT_EQ(textures.size(), before + 1);
    std::weak_ptr<engine::ui::Texture2D> pixels =
        layer->GetComponent<engine::ui::Image>()->sprite->texture;

    engine::Object::Destroy(layer);  // as a scene's objects go with it
    Frame();
    Frame();
    EXPECT_EQ(SpriteLibrary::HeldCount(), 0u);
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(textures.size(), before);
    // Its pixels are kept a while: shown again in this scene, it is not decoded again.
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 24u * 39 * 4);
    size_t decoded = SpriteLibrary::DecodedCount();
    layer = ImageBox("Layer", {400, 800}, {160, 256});
    layer->GetComponent<engine::ui::Image>()->sprite = SpriteLibrary::Load("Sprites/Test/Trimmed");
    EXPECT_EQ(Differences(Frame(), shown), 0);
    EXPECT_EQ(SpriteLibrary::DecodedCount(), decoded);
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 0u);  // in use again, not kept twice
}

TEST_F(RenderTrimmedSpritesTest, KeptPixelsGoWithTheSceneAndWithinTheirBudget) {
    auto showAndLetGo = [&](const char* path) {
        engine::GameObject* layer = ImageBox("Layer", {400, 800}, {160, 256});
        layer->GetComponent<engine::ui::Image>()->sprite = SpriteLibrary::Load(path);
        Frame();
        engine::Object::Destroy(layer);
        Frame();
        Frame();
    };
    constexpr size_t kTrimmed = 24 * 39 * 4, kWhole = kW * kH * 4;

    // Over the budget, the longest kept goes first.
    SpriteLibrary::SetKeptBudget(kTrimmed + kWhole - 1);
    showAndLetGo("Sprites/Test/Trimmed");
    showAndLetGo("Sprites/Test/Whole");
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kWhole);
    size_t decoded = SpriteLibrary::DecodedCount();
    showAndLetGo("Sprites/Test/Trimmed");
    EXPECT_EQ(SpriteLibrary::DecodedCount(), decoded + 1);
    SpriteLibrary::SetKeptBudget(SpriteLibrary::kReleasedBudgetBytes);

    // Pixels written over are not the file's any more: not kept.
    auto written = SpriteLibrary::Load("Sprites/Test/Trimmed");
    written->texture->SetPixel(0, 0, {1, 0, 0, 1});
    size_t kept = SpriteLibrary::KeptBytes();
    written.reset();
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kept);
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Test/Trimmed")->texture->GetPixel(0, 0).a, 0.0f);

    // The next scene takes back what it shows, kept or still shown; the rest goes once it
    // is built. What the scene before lets go only after that (as the last frame's drawing
    // list lets its pictures go) is kept only if the new scene shows it too.
    auto lingering = SpriteLibrary::Load("Sprites/Test/Trimmed");
    auto carried = SpriteLibrary::Load("Sprites/Test/Other");
    ASSERT_TRUE(lingering->texture->hasPixels() && carried->texture->hasPixels());
    showAndLetGo("Sprites/Test/Whole");
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kWhole);
    auto shown = std::make_shared<std::vector<engine::ui::SpritePtr>>();
    engine::SceneManager::Register(98, "NextScene", [shown](engine::Scene&) {
        shown->push_back(SpriteLibrary::Load("Sprites/Test/Whole"));
        shown->push_back(SpriteLibrary::Load("Sprites/Test/Other"));
    });
    decoded = SpriteLibrary::DecodedCount();
    engine::SceneManager::LoadSceneNow(98, engine::LoadSceneMode::Single);
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 0u);
    EXPECT_FALSE(shown->front()->texture->pixelsPending());  // its kept pixels
    lingering.reset();
    carried.reset();
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 0u);
    shown->clear();
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kWhole + 8 * 8 * 4);
    EXPECT_TRUE(SpriteLibrary::Load("Sprites/Test/Trimmed")->texture->hasPixels());
    EXPECT_EQ(SpriteLibrary::DecodedCount(), decoded + 1);  // read afresh
}

}  // namespace
