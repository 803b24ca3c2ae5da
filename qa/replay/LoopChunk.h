#pragma once
// The blocks of a macro with "While n" and "End" lines, and the reader that
// plays them. Each "While" or "End" line opens a block holding the lines up
// to the next such line; the lines after the last one form a last block. A
// block whose "While" carries n plays n + 1 times; a "While" block directly
// followed by another plays the inner block's repetitions within each of its
// own, and play goes back to the first block once the last blocks (those
// that are no loop) are done, until the first block's count runs out.
//
// Where the plain block rules lose lines, this reader keeps them:
// - only lines whose first word is "While" or "End" open a block, and only
//   from the "While" line that starts block play on (earlier lines were
//   already played one by one);
// - a last "While" without "End" holds the lines after it (they would
//   otherwise not play at all);
// - the last block holds the lines up to the first empty line, also when an
//   empty line follows (a recorded macro always ends with one);
// - going back to the first block also happens from a block without lines,
//   so a loop closed by two "End" lines repeats its outer block.

#include <optional>
#include <string>
#include <vector>

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

struct LoopChunk {
    int index = 0;  // line number of the opening line
    int loops = 0;  // repetitions left
    int maxLoops = 0;
    std::vector<std::string> actions;
    bool isLoop = false;
    bool getBack = false;

    // "index: 1, actions: Wait 0.5, Tap 100 200"
    std::string ToString() const;
};

class LoopBlocks {
public:
    // The blocks of `lines` from the "While" line at `from` on.
    static std::vector<LoopChunk> FindWhile(const std::vector<std::string>& lines, int from);

    void Start(std::vector<LoopChunk> blocks);
    void Clear();
    bool Active() const { return !blocks_.empty(); }
    // The next line to play; none once play has run past the blocks.
    std::optional<std::string> ReadLoop();
    const std::vector<LoopChunk>& blocks() const { return blocks_; }

private:
    // Back to the first block from a finished last block; false when the
    // first block's count has run out.
    bool GetBack();

    std::vector<LoopChunk> blocks_;
    int whileLoopIndex_ = 0;
    int savedLoopIndex_ = -1;
    bool paso_ = false;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
