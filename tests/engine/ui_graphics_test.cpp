// What the canvases draw: fill amounts, colours as stored and as drawn, and
// labels' rich-text runs with a visible-character limit.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RichTextParser;
using engine::ui::Text;
using engine::ui::TextRun;

class GraphicsTest : public tofflins::test::UiFixture {};

TEST_F(GraphicsTest, FillAmountIsClampedWhenSetAndReadsBackClamped) {
    struct Case {
        float set, expected;
    };
    // NaN is in the table because it compares false with everything, so a clamp made of two
    // comparisons could let it through; here it has to read back as 0.
    const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {NAN, 0}};
    auto* image = ImageBox("Bar", {100, 100}, {100, 20})->GetComponent<Image>();
    for (const Case& c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->fillAmount(), c.expected) << c.set;
    }
    // Adding to a full bar stays full, so "full" compares equal to 1.
    image->SetFillAmount(0.9f);
    image->SetFillAmount(image->fillAmount() + 0.3f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(GraphicsTest, ColourIsStoredAsGivenAndClampedOnlyWhenDrawnWithGroupAlpha) {
    GameObject* outer = Box("Outer", {540, 960}, {500, 500});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Box("Inner", {250, 250}, {100, 100}, outer);
    auto* group = inner->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* image = ImageBox("Swatch", {50, 50}, {10, 10}, inner)->GetComponent<Image>();
    image->color = {2, -1, 0.5f, 1.5f};

    EXPECT_EQ(image->color, Color(2, -1, 0.5f, 1.5f));
    // Drawing clamps each channel first and multiplies alpha by the groups afterwards: 1.5 becomes
    // 1, then 1 * 0.5 * 0.5 = 0.25. Multiplying before the clamp would give 0.375.
    Color drawn = image->DrawColor();
    EXPECT_EQ(drawn.r, 1);
    EXPECT_EQ(drawn.g, 0);
    EXPECT_EQ(drawn.b, 0.5f);
    EXPECT_FLOAT_EQ(drawn.a, 0.25f);  // both groups multiply

    // Inner still applies its own alpha but Outer above it drops out, leaving 1 * 0.5.
    group->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);
}

TEST(RichTextParserTest, TagsSplitTextIntoStyledRunsAndAnythingElseStaysText) {
    RichTextParser::Style base;
    base.size = 20;
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* text;
        std::string visible;
        size_t runs;
    };
    // Tags with no text between them add no run, so nested tags around one word give a single run.
    // A colour with bad hex digits stays visible as text, while its closer vanishes like a stray
    // one. A line break becomes a newline inside the run it stands in, and a tag between noparse
    // tags is kept as written.
    const Case cases[] = {
        {"plain", "plain", 1},
        {"a<b>b</b>c", "abc", 3},
        {"<b><i>both</i></b>", "both", 1},
        {"x <3 y > z", "x <3 y > z", 1},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad", 1},
        {"</b>stray closer", "stray closer", 1},
        {"<unknown>kept", "<unknown>kept", 1},
        {"a<br>b", "a\nb", 1},
        {"<noparse><b></noparse>", "<b>", 1},
        {"<wave>hi</wave> there", "hi there", 2},
        {"unclosed <b", "unclosed <b", 1},
    };
    for (const Case& c : cases) {
        auto runs = RichTextParser::Parse(c.text, base);
        std::string visible;
        for (const TextRun& r : runs) visible += r.text;
        EXPECT_EQ(visible, c.visible) << c.text;
        EXPECT_EQ(runs.size(), c.runs) << c.text;
    }

    // A closer brings back the style from before its tag, so 50% is taken of the base size 20 and
    // gives 10, not 20 from the 40 just closed. Alpha 80 in hex is 128 of 255.
    auto styled = RichTextParser::Parse(
        "<color=red>R</color><color=#00FF0080>G</color>"
        "<size=40>S</size><size=50%>h</size><b><i>BI</i></b>",
        base);
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(styled[0].color, red);
    EXPECT_NEAR(styled[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(styled[2].size, 40);
    EXPECT_EQ(styled[3].size, 10);
    EXPECT_TRUE(styled[4].bold && styled[4].italic);
    EXPECT_EQ(RichTextParser::Parse("<wave>w</wave>", base)[0].effects,
              std::vector<std::string>{"wave"});
}

TEST_F(GraphicsTest, VisibleCharacterLimitCountsCharactersNotTagsOrBytes) {
    auto* label = Box("Label", {540, 960}, {600, 100})->AddComponent<Text>();
    label->text = "<b>Hello</b> <color=#FF0000>wörld</color>";
    EXPECT_EQ(label->characterCount(), 11);
    // Eight characters are the five of Hello, the space, and then w and ö. In UTF-8 ö takes two
    // bytes, so a limit counted in bytes would split it.
    label->maxVisibleCharacters = 8;
    EXPECT_EQ(label->VisibleText(), "Hello wö");
    auto runs = label->Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[2].text, "wö");
    label->maxVisibleCharacters = 0;
    EXPECT_EQ(label->VisibleText(), "");

    // With rich text off the tags are ordinary characters, and the limit is raised from 0 far past
    // the length so that it hides nothing.
    label->supportRichText = false;
    label->maxVisibleCharacters = 99999;
    EXPECT_EQ(label->VisibleText(), label->text);
}

TEST_F(GraphicsTest, RichLabelAlignmentCodesMapToTheNineAnchors) {
    auto* label = Box("Rich", {540, 960}, {600, 100})->AddComponent<engine::ui::RichText>();
    using engine::ui::TextAnchor;
    // The codes tested here split into a row part plus a column part: 260 is 256 + 4 for upper
    // right, 514 is 512 + 2 for middle centre, and 1025 is 1024 + 1 for lower left.
    label->SetAlignmentCode(260);
    EXPECT_EQ(label->alignment, TextAnchor::UpperRight);
    EXPECT_EQ(label->alignmentCode(), 260);
    label->alignment = TextAnchor::LowerLeft;  // set as an anchor: the code follows
    EXPECT_EQ(label->alignmentCode(), 1025);
    label->SetAlignmentCode(514);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
}

}  // namespace
