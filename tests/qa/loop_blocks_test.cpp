// Macro blocks: what a macro with "While" and "End" lines plays, line by
// line, from its first "While" on.

#include <gtest/gtest.h>

#include "qa/replay/LoopChunk.h"
#include "qa/replay/MacroText.h"

namespace {

using Quorlin::VarnoxFramework::ReplayInputsSystem::LoopBlocks;
using Quorlin::VarnoxFramework::ReplayInputsSystem::MacroText;

// The lines played, joined by "|".
std::string Played(const std::string& macro) {
    LoopBlocks reader;
    reader.Start(LoopBlocks::FindWhile(MacroText::Lines(macro), 0));
    std::string played;
    for (int guard = 0; guard < 200; ++guard) {
        auto line = reader.ReadLoop();
        if (!line) break;
        played += (played.empty() ? "" : "|") + *line;
    }
    return played;
}

TEST(LoopBlocksTest, BlocksPlayAsTheyAreNested) {
    const struct {
        const char* name;
        const char* macro;
        const char* played;
    } cases[] = {
        {"While 2 plays its block three times", "While 2\na\nEnd\n", "a|a|a"},
        {"While 0 plays once", "While 0\na\nEnd\n", "a"},
        {"a While without a count plays once", "While\na\nEnd\n", "a"},
        {"a count that is no number plays once", "While x\na\nEnd\n", "a"},
        {"an empty block plays a zero wait", "While 1\nEnd\n", "Wait 0|Wait 0"},
        {"lines after the End play once", "While 1\na\nEnd\nb\n", "a|a|b"},
        // The End line between them opens a block of no lines: a zero wait.
        {"two blocks one after the other", "While 1\na\nEnd\nWhile 2\nb\nEnd\nc\n",
         "a|a|Wait 0|b|b|b|c"},
        // A While without End takes the rest of the macro as its block.
        {"an outer While without End repeats everything after it",
         "While 1\na\nWhile 1\nb\nEnd\nc\n", "a|b|b|c|a|b|b|c"},
        {"a While without End loops its lines", "While 2\na\n", "a|a|a"},
        // Closed by two End lines, the outer block repeats the inner one.
        {"nested blocks closed by two End lines multiply", "While 1\nWhile 1\na\nEnd\nEnd\n",
         "Wait 0|a|a|Wait 0|Wait 0|a|a|Wait 0"},
        // The last block runs to the first empty line.
        {"an empty line ends the last block", "While 1\na\nEnd\nb\n\nc\n", "a|a|b"},
        // Only a first word opens a block.
        {"End inside a text opens no block", "While 1\nField The End\nEnd\n",
         "Field The End|Field The End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Played(c.macro), c.played);
    }
}

TEST(LoopBlocksTest, BlocksStartAtTheWhileBeingPlayedAndPrintTheirLines) {
    auto lines = MacroText::Lines("End\na\nWhile 1\nb\nEnd\n");
    auto blocks = LoopBlocks::FindWhile(lines, 2);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0].index, 2);
    EXPECT_EQ(blocks[0].ToString(), "index: 2, actions: b");
    LoopBlocks reader;
    reader.Start(blocks);
    EXPECT_EQ(reader.ReadLoop(), "b");
    EXPECT_EQ(reader.ReadLoop(), "b");
    EXPECT_EQ(reader.ReadLoop(), std::nullopt);
}

}  // namespace
