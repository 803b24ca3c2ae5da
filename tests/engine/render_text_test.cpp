// Labels as drawn and as measured: text lights pixels inside its rect in its
// colours, every script finds a face, a visible-character limit reveals text
// without moving it, and the installed measurer gives real sizes.

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::Text;

class RenderTextTest : public tofflins::test::RenderFixture {
protected:
    void TearDown() override {
        engine::render::TextMeasurer::Uninstall();  // other tests expect the estimate
        RenderFixture::TearDown();
    }

    Text* Label(const std::string& text, Vector2 center, Vector2 size, int fontSize = 80) {
        auto* label = Box("Label", center, size)->AddComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->color = {1, 1, 1, 1};
        label->alignment = engine::ui::TextAnchor::MiddleCenter;
        return label;
    }

    // The rightmost column (surface pixels) with a lit pixel in the label's rect.
    int RightmostLit(const engine::Image& frame) {
        int right = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!(frame.GetPixel(x, y) == background())) right = std::max(right, x);
        return right;
    }
};

TEST_F(RenderTextTest, TextLightsPixelsInsideItsRectInEveryScript) {
    const char* texts[] = {"Hello", "Привет", "مرحبا", "你好", "こんにちは"};
    Text* label = Label("", {540, 960}, {900, 200});
    auto& fonts = engine::render::FontLibrary::Shared();
    for (const char* text : texts) {
        // A face that holds the characters, not a row of empty boxes.
        for (char32_t c : engine::ui::Utf8::Decode(text))
            EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.FontFor({}, c, 20), c)) << text;
        label->text = text;
        engine::Image frame = Frame();
        EXPECT_GT(LitPixels(frame, {540, 960}, {900, 200}), 60) << text;
        EXPECT_EQ(LitPixels(frame, {540, 960}, {1080, 1920}),
                  LitPixels(frame, {540, 960}, {900, 200}))
            << text;
    }
}

TEST_F(RenderTextTest, RichColoursAreDrawnAndTheVisibleLimitRevealsWithoutMoving) {
    Text* label = Label("<color=#FF0000>Red</color> text", {540, 960}, {900, 200});
    engine::Image frame = Frame();
    bool red = false;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            engine::Pixel p = frame.GetPixel(x, y);
            red = red || (p.r > 200 && p.g < 90 && p.b < 90);
        }
    EXPECT_TRUE(red);

    int fullRight = RightmostLit(frame);
    int fullLit = LitPixels(frame, {540, 960}, {900, 200});
    label->maxVisibleCharacters = 3;
    frame = Frame();
    int partLit = LitPixels(frame, {540, 960}, {900, 200});
    EXPECT_GT(partLit, 0);
    EXPECT_LT(partLit, fullLit);
    EXPECT_LT(RightmostLit(frame), fullRight - 10);  // "Red" stays where it was, at the left
    label->maxVisibleCharacters = 0;
    EXPECT_EQ(LitPixels(Frame(), {540, 960}, {1080, 1920}), 0);
}

TEST_F(RenderTextTest, TheMeasurerGivesLabelsTheirRealSizes) {
    Text* narrow = Label("iiiiiiii", {540, 960}, {2000, 100}, 40);
    Text* wide = Label("WWWWWWWW", {540, 760}, {2000, 100}, 40);
    EXPECT_EQ(narrow->preferredWidth(), wide->preferredWidth());  // the estimate can't tell

    ASSERT_TRUE(engine::render::TextMeasurer::Install());
    EXPECT_LT(narrow->preferredWidth() * 2.5f, wide->preferredWidth());
    Text* one = Label("Hello", {540, 560}, {2000, 100}, 40);
    Text* two = Label("Hello Hello", {540, 360}, {2000, 100}, 40);
    EXPECT_NEAR(two->preferredWidth() / one->preferredWidth(), 2.2f, 0.15f);
    float line = one->preferredHeight();
    EXPECT_GT(line, 40);
    EXPECT_LT(line, 60);
    // Wrapped in a rect narrower than the text: two lines.
    engine::ui::RectTransform::Of(two->gameObject())
        ->SetSizeDelta({one->preferredWidth() + 5, 100});
    EXPECT_NEAR(two->preferredHeight(), 2 * line, 1);
}

}  // namespace

TEST_F(RenderTextTest, BestFitShrinksAWordTooWideForItsBoxRatherThanCuttingIt) {
    Text* label = Label("Compartiendo", {540, 960}, {200, 400});
    label->alignment = engine::ui::TextAnchor::UpperLeft;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = 80;
    engine::Image frame = Frame();
    EXPECT_GT(LitPixels(frame, {540, 1060}, {200, 200}), 0);  // the word, on one line at the top
    EXPECT_EQ(LitPixels(frame, {540, 860}, {200, 200}), 0);   // no second half of it below
}
