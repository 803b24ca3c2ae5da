/*
 * Checks what comes back for a key: the text or its fallback, the tokens replaced in repeated
 * rounds, the arguments formatted in, and the breaks put into long texts. Several tests start from
 * Spanish, whose table has gaps that English fills. The log counts as part of the result, so it is
 * cleared before the calls whose messages matter. Global variables from the save system feed the
 * {$name} tokens.
 */
#include <gtest/gtest.h>

#include "framework/save/SaveManager.h"
#include "services/localisation/Localization.h"
#include "tests/services/localisation_fixture.h"

namespace tofflins::test {
namespace {

using Lexiwell::Localization;

class LocalisationLookupTest : public LocalisationFixture {
protected:
    // Clears the log after the switch, so a test sees only what its own lookups write. It uses
    // EXPECT because gtest's ASSERT macros need a function that returns void.
    Localization& Spanish() {
        Localization* core = Localization::Instance();
        EXPECT_NE(core, nullptr);
        core->SelectLanguage(1);
        logs().Clear();
        return *core;
    }
};

TEST_F(LocalisationLookupTest, MissingTextFallsBackWithItsWarning) {
    Localization& core = Spanish();

    EXPECT_EQ(core.Get("GREETING"), "Hola");
    EXPECT_EQ(core.Get("ONLY_EN"), "Only English");
    EXPECT_TRUE(logs().Contains(
        engine::LogLevel::Warning,
        "Could not find key ONLY_EN for current language 1. Falling back to 0 with Only English"));

    logs().Clear();
    // With true as second argument the fallback language answers directly: "Hello" although
    // Spanish has "Hola", and no warning.
    EXPECT_EQ(core.Get("GREETING", true, {}), "Hello");
    EXPECT_TRUE(logs().Entries().empty());

    // No table has a text for this key, so the warning ends with an empty fallback text and the
    // key itself comes back in square brackets.
    EXPECT_EQ(core.Get("MISSING"), "[MISSING]");
    EXPECT_TRUE(
        logs().Contains("Could not find key MISSING for current language 1. "
                        "Falling back to 0 with "));
    EXPECT_EQ(core.Get("NO_SUCH_KEY"), "[NO_SUCH_KEY]");
}

TEST_F(LocalisationLookupTest, TokensAreReplaced) {
    Localization& core = Spanish();
    Quorlin::VarnoxFramework::SaveManager::SetGlobalVar<std::string>("playerName", "Lía");
    struct Case {
        const char* input;
        Localization::Variables variables;
        const char* expected;
    };
    // Positions count from 1, so with two variables {$0} and {$3} are both out of range. A token
    // that can't be resolved changes its braces to square brackets, which keeps later rounds from
    // finding it again. {%NESTED} first becomes "Hola {$2}" and then "Hola y". Unlike Get, a
    // {%KEY} token doesn't fall back to English.
    const Case cases[] = {
        {"plain text", {}, "plain text"},
        {"{$1}", {}, "[$1]"},
        {"{$0} {$3}", {"a", "b"}, "[$0] [$3]"},
        {"{$1} and {$2} and {$1}", {"a", "b"}, "a and b and a"},
        {"{%GREETING}!", {}, "Hola!"},
        {"<{%ONLY_EN}>", {}, "<>"},           // no text in this language: removed
        {"{%NOPE}", {}, "[%NOPE]"},           // no such key
        {"{%NESTED}", {"x", "y"}, "Hola y"},  // expanded in the second round
        {"{$playerName} {$nobody}", {}, "Lía [$nobody]"},
        {"{$Wallet:Hearts} {$Wallet:Stars}", {}, "300 [$Wallet:Stars]"},
        {"{$0f8fad5b-d9cb-469f-a165-70867728950e}", {}, "300"},
        {"{$00000000-0000-0000-0000-000000000001}", {}, "[$00000000-0000-0000-0000-000000000001]"},
        {"{$ spaced} {%} {$}", {}, "{$ spaced} {%} {$}"},  // not tokens
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core.SubstituteVariables(c.input, c.variables), c.expected) << c.input;
    }
    // successMatch is class-wide and reflects the latest call, so a call without tokens goes right
    // before the check.
    core.SubstituteVariables("plain text", {});
    EXPECT_FALSE(Localization::successMatch);
    // Unresolved tokens write nothing to the log.
    EXPECT_TRUE(logs().Entries().empty());
}

TEST_F(LocalisationLookupTest, TextsThatLeadBackToThemselvesStopAfterSixteenRounds) {
    Localization& core = Spanish();

    std::string text = core.Get("SELF");

    // Get starts from "otra vez {%SELF}", and each of the 16 rounds swaps the token for the same
    // text. That makes 17 times "otra vez" with one token left at the end.
    std::string expected = "otra vez";
    for (int i = 0; i < Localization::maxSubstitutionRounds; ++i) expected += " otra vez";
    EXPECT_EQ(text, expected + " {%SELF}");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "Stopped replacing the tokens of \"otra vez {%SELF}\" after 16 "
                                "rounds"));
    // A variable that holds its own token comes back unchanged once the rounds run out.
    EXPECT_EQ(core.SubstituteVariables("{$1}", {"{$1}"}), "{$1}");
}

TEST_F(LocalisationLookupTest, TextsThatReferToThemselvesTwiceStopBeforeGrowingPastTheBound) {
    // The core stays in English because Spanish has no text for TWICE, and its token would simply
    // be removed.
    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    // Doubles like TWICE, but through a global variable: 7 bytes become 14, then 28.
    Quorlin::VarnoxFramework::SaveManager::SetGlobalVar<std::string>("echo", "{$echo}{$echo}");
    for (const char* input : {"{%TWICE}", "{$echo}", "a {%TWICE} b {$echo}"}) {
        logs().Clear();
        std::string text = core->SubstituteVariables(input, {});
        EXPECT_LE(text.size(), Localization::maxSubstitutedLength) << input;
        // Each round at most doubles the text, so one stopped just short of the limit is still
        // about half as long. A quarter leaves some room and still catches a stop that comes too
        // early.
        EXPECT_GT(text.size(), Localization::maxSubstitutedLength / 4) << input;
        // The message quotes the original input, not the grown text, and must appear exactly once
        // per call.
        EXPECT_EQ(logs().Count(std::string("Stopped replacing the tokens of \"") + input +
                               "\": the text would grow past " +
                               std::to_string(Localization::maxSubstitutedLength) + " bytes"),
                  1u)
            << input;
    }
}

TEST_F(LocalisationLookupTest, FormatsFillArgumentsAndSurviveMalformedTexts) {
    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetFormat("FORMAT", {int64_t{3}, std::string("ten")}), "3 of ten");
    // Without arguments the text comes back with its placeholders, not as an error.
    EXPECT_EQ(core->GetFormat("FORMAT", {}), "{0} of {1}");

    core->SelectLanguage(1);
    // A malformed text is returned as it stands and the failure is logged, so a bad translation
    // still shows something.
    EXPECT_EQ(core->GetFormat("FORMAT", {int64_t{3}, std::string("diez")}), "{0} de {1");
    EXPECT_TRUE(logs().ContainsSubstring("Could not format the text of FORMAT"));
}

TEST_F(LocalisationLookupTest, CompositeFormatCases) {
    using Lexiwell::CompositeFormat;
    struct Case {
        const char* format;
        const char* expected;  // nullptr: malformed
    };
    const CompositeFormat::Arguments args{int64_t{7}, 2.5, std::string("cat")};
    // "{{" and "}}" stand for single braces, so "{{{0}}}" reads as "{", 7, "}". A width of 5 puts
    // two spaces before "cat", and -5 puts them after it. An index past the last argument, such as
    // {3} with three arguments, counts as malformed too.
    const Case cases[] = {
        {"{0} {1} {2}", "7 2.5 cat"},
        {"{{{0}}}", "{7}"},
        {"[{2,5}]", "[  cat]"},
        {"[{2,-5}]", "[cat  ]"},
        {"{1:F2}", "2.50"},
        {"{0:00}", "07"},
        {"{3}", nullptr},
        {"{0", nullptr},
        {"}", nullptr},
        {"{a}", nullptr},
    };
    for (const auto& c : cases) {
        auto result = CompositeFormat::Format(c.format, args);
        if (c.expected) {
            EXPECT_EQ(result, std::optional<std::string>(c.expected)) << c.format;
        } else {
            EXPECT_EQ(result, std::nullopt) << c.format;
        }
    }
}

TEST_F(LocalisationLookupTest, WithoutSettingsEveryUseSaysSo) {
    // This has to happen before the first Instance() call, which loads the settings.
    std::filesystem::remove(engine::Resources::Root() / "Localization.json");

    // The failure isn't remembered: two calls give null twice and log the message twice.
    EXPECT_EQ(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Instance(), nullptr);

    EXPECT_EQ(logs().Count("Could not load Localization Settings from Resources"), 2u);
    // The static form takes the core as a pointer and accepts null, leaving the key in square
    // brackets.
    EXPECT_EQ(Localization::SubstituteVariables("{%GREETING}", nullptr, {}), "[%GREETING]");
    EXPECT_TRUE(logs().Contains("No existe un archivo de configuracion de Lexiwell!!!!!"));
}

TEST_F(LocalisationLookupTest, LongTextsGetInvisibleBreaks) {
    const std::string zw = "\u200B";
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("short", 10), "short");
    // The space gives way to a break, and the six letters after it are split into 3 and 3 to stay
    // within 4.
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("ab cdefgh", 4),
              "ab" + zw + "cde" + zw + "fgh");
    // A token is never split, even though this one has 13 characters against a limit of 4, because
    // a break inside it would stop it from being recognised.
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("a {$long_token}", 4),
              "a" + zw + "{$long_token}");
}

}  // namespace
}  // namespace tofflins::test
