// How a mascot line is cut into speaker, spoken segments and commands.
#include <gtest/gtest.h>

#include "tutorial/dialogue/DialogueFormatError.h"
#include "tutorial/dialogue/DialogueParser.h"

using DIALOGUE::DialogueParser;
using Signal = DL_DIALOGUE_DATA::DIALOGUE_SEGMENT::StartSignal;

namespace {

struct SplitCase {
    // Used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* line;
    const char* speaker;
    const char* dialogue;
    const char* commands;
};

class LineSplit : public testing::TestWithParam<SplitCase> {};

// Checks RipContent by itself, before speaker, segments or commands are parsed further; "" stands
// for a part the line lacks.
TEST_P(LineSplit, GivesSpeakerDialogueAndCommands) {
    const SplitCase& c = GetParam();
    DialogueParser::Content content = DialogueParser::RipContent(c.line);
    EXPECT_EQ(content.speaker, c.speaker);
    EXPECT_EQ(content.dialogue, c.dialogue);
    EXPECT_EQ(content.commands, c.commands);
}

// The cases fix which marker wins. A parenthesis directly after a letter starts a command, while
// one after a blank is text. In the case with Play(x) before the quote, the whole line becomes
// commands, speaker and quote included. A call inside the quotes stays dialogue, and a line with a
// single quote mark and no command is kept whole as dialogue.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSplit,
    testing::Values(
        SplitCase{"NameAndQuote", R"(Mascot "Hello there")", "Mascot", "Hello there", ""},
        SplitCase{"EscapedQuoteKept", R"(Mascot "Say \"hi\" now")", "Mascot", R"(Say "hi" now)",
                  ""},
        SplitCase{"BlankBeforeParenthesisIsText", "look (here) please", "", "look (here) please",
                  ""},
        SplitCase{"LetterBeforeParenthesisIsCommand", " Move(a) ", "", "", "Move(a)"},
        SplitCase{"CommandBeforeQuoteTakesLine", R"(Play(x) Mascot "Hi")", "", "",
                  R"(Play(x) Mascot "Hi")"},
        SplitCase{"CommandAfterQuoteSplitOff", R"(Mascot "Hi" Play(x)  )", "Mascot", "Hi",
                  "Play(x)"},
        SplitCase{"LoneQuoteIsDialogue", R"(Mascot "Hi)", "", R"(Mascot "Hi)", ""},
        SplitCase{"LoneQuoteAfterCommand", R"(Play(x) "Hi)", "", "", R"(Play(x) "Hi)"},
        SplitCase{"CallInsideQuotesIsText", R"("Press Play(x) now")", "", "Press Play(x) now", ""},
        SplitCase{"UnicodeWordBeforeParenthesis", "Saltá(1)", "", "", "Saltá(1)"}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(DialogueParser, PartsArePresentOnlyWhenNotBlank) {
    // The speaker, the quoted text and the tail consist only of blanks here, so all three parts
    // count as absent.
    DIALOGUE::DIALOGUE_LINE line = DialogueParser::Parse(R"(   "  " )");
    EXPECT_FALSE(line.hasSpeaker());
    EXPECT_FALSE(line.hasDialogue());
    EXPECT_FALSE(line.hasCommands());
    EXPECT_TRUE(DialogueParser::Parse("Move(a)").hasCommands());
    EXPECT_FALSE(DialogueParser::Parse("Move(a)").hasDialogue());
}

TEST(DialogueSpeaker, CastsNamePositionAndExpressions) {
    DIALOGUE::DL_SPEAKER_DATA speaker("enter Mascot as Cat at 0.5:1 [1:happy,sad]");
    EXPECT_TRUE(speaker.makeCharacterEnter);
    EXPECT_TRUE(speaker.isCastingPosition);
    EXPECT_EQ(speaker.name, "Mascot");
    EXPECT_EQ(speaker.castName, "Cat");
    EXPECT_EQ(speaker.displayname(), "Cat");
    // "0.5:1" is x, then y, separated by a colon.
    EXPECT_FLOAT_EQ(speaker.castPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(speaker.castPosition.y, 1.0f);
    ASSERT_EQ(speaker.CastExpressions.size(), 2u);
    EXPECT_EQ(speaker.CastExpressions[0], (std::pair<int32_t, std::string>{1, "happy"}));
    // An expression without a number goes to layer 0, so "sad" does not inherit the 1 given to
    // "happy".
    EXPECT_EQ(speaker.CastExpressions[1], (std::pair<int32_t, std::string>{0, "sad"}));
}

TEST(DialogueSpeaker, PlainNameAndLaterMarkersOverwrite) {
    DIALOGUE::DL_SPEAKER_DATA plain("Mascot");
    EXPECT_EQ(plain.displayname(), "Mascot");
    EXPECT_FALSE(plain.isCastingPosition);
    // With "as" given twice the later name wins, and the position is still read after it.
    DIALOGUE::DL_SPEAKER_DATA twice("Mascot as A as B at x:2");
    EXPECT_EQ(twice.castName, "B");
    EXPECT_FLOAT_EQ(twice.castPosition.x, 0.0f);  // not a number: 0
    EXPECT_FLOAT_EQ(twice.castPosition.y, 2.0f);
}

TEST(DialogueParser, MalformedCastsAndSignalsAreFormatErrors) {
    // In order: a position with no numbers, a layer that is not a number, a bracket that never
    // closes, and a tab between wc and its delay. A letter as a position reads as 0 in the test
    // above, but as a layer it is an error.
    for (const char* line : {R"(Mascot at : "Hi")", R"(Mascot [x:happy] "Hi")", R"(Mascot [ "Hi")",
                             "Mascot \"Hi{wc\t1}there\""}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(DialogueParser::Parse(line), DIALOGUE::DialogueFormatError);
    }
}

// A signal belongs to the text after it, so text before the first signal has NONE. Blanks around a
// signal are kept, as in " world". Text after {a} is appended, while text after {wc} is not.
TEST(DialogueSegments, SignalsCutTheTextIntoSegments) {
    DL_DIALOGUE_DATA data("Hello{a} world{wc 1.5}Bye");
    // ASSERT stops the test here, before a wrong count could lead to indexing past the end.
    ASSERT_EQ(data.segments.size(), 3u);
    EXPECT_EQ(data.segments[0].dialogue, "Hello");
    EXPECT_EQ(data.segments[0].startSignal, Signal::NONE);
    EXPECT_EQ(data.segments[1].dialogue, " world");
    EXPECT_EQ(data.segments[1].startSignal, Signal::A);
    EXPECT_TRUE(data.segments[1].appendText());
    EXPECT_EQ(data.segments[2].dialogue, "Bye");
    EXPECT_EQ(data.segments[2].startSignal, Signal::WC);
    EXPECT_FLOAT_EQ(data.segments[2].signalDelay, 1.5f);
    EXPECT_FALSE(data.segments[2].appendText());
}

// Code that walks the segments must accept an empty first one. Without a delay, {wc} is not a
// signal and remains in the text.
TEST(DialogueSegments, LeadingSignalGivesEmptyFirstSegmentAndBareWcStaysText) {
    DL_DIALOGUE_DATA leading("{c}Hi");
    ASSERT_EQ(leading.segments.size(), 2u);
    EXPECT_EQ(leading.segments[0].dialogue, "");
    EXPECT_EQ(leading.segments[1].startSignal, Signal::C);
    DL_DIALOGUE_DATA bare("a{wc}b");
    ASSERT_EQ(bare.segments.size(), 1u);
    EXPECT_EQ(bare.segments[0].dialogue, "a{wc}b");
}

TEST(DialogueCommands, NamesWaitFlagsAndArguments) {
    // The wait flag covers only the command it precedes, so Play does not wait.
    DIALOGUE::DL_COMMAND_DATA data("[WAIT]Move(a, b) Play(x)");
    ASSERT_EQ(data.commands.size(), 2u);
    EXPECT_EQ(data.commands[0].name, "Move");
    EXPECT_TRUE(data.commands[0].waitForCompletion);
    // Arguments are split at blanks, not commas, so the first one keeps its comma.
    EXPECT_EQ(data.commands[0].arguments, (std::vector<std::string>{"a,", "b"}));
    EXPECT_EQ(data.commands[1].name, "Play");
    EXPECT_FALSE(data.commands[1].waitForCompletion);
    EXPECT_EQ(data.commands[1].arguments, (std::vector<std::string>{"x"}));
    // Quotes hold "a b" together and are dropped; the second of the two blanks yields an empty
    // argument.
    EXPECT_EQ(DIALOGUE::DL_COMMAND_DATA::GetArgs(R"("a b"  c)"),
              (std::vector<std::string>{"a b", "", "c"}));
}

}  // namespace
