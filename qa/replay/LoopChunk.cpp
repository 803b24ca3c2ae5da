/*
 * Cuts a macro into blocks and plays them back line by line. LoopBlocks::FindWhile builds the
 * list, Start takes it over and each ReadLoop call returns one line. The position is a block index
 * plus a line index within it, and GetBack rewinds both for another outer pass.
 */
#include "qa/replay/LoopChunk.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "qa/replay/MacroText.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

// "While" or "End" as the line's first word: the keyword, else empty.
std::string Opener(const std::string& line) {
    auto words = MacroText::Words(line);
    if (words.empty() || (words[0] != "While" && words[0] != "End")) return "";
    return words[0];
}

int Count(const std::string& line, int number) {
    auto words = MacroText::Words(line);
    // A missing count means no repetitions, so the block plays once; a plain "End" lands here too.
    if (words.size() < 2) return 0;
    auto parsed = engine::NumberText::ParseInt32(words[1]);
    if (parsed) return *parsed;
    engine::Log::Warning("The macro line " + std::to_string(number + 1) + " counts \"" + words[1] +
                         "\", which is no whole number; its block plays once");
    return 0;
}

}  // namespace

std::string LoopChunk::ToString() const {
    std::string joined;
    for (size_t i = 0; i < actions.size(); ++i) joined += (i ? ", " : "") + actions[i];
    return "index: " + std::to_string(index) + ", actions: " + joined;
}

std::vector<LoopChunk> LoopBlocks::FindWhile(const std::vector<std::string>& lines, int from) {
    std::vector<LoopChunk> blocks;
    int size = static_cast<int>(lines.size());
    for (int i = std::max(0, from); i < size; ++i) {
        std::string opener = Opener(lines[static_cast<size_t>(i)]);
        if (opener.empty()) continue;
        LoopChunk block;
        block.index = i;
        block.loops = block.maxLoops = Count(lines[static_cast<size_t>(i)], i);
        block.isLoop = opener == "While";
        blocks.push_back(block);
    }
    if (blocks.empty()) return blocks;
    for (size_t b = 0; b + 1 < blocks.size(); ++b) {
        for (int i = blocks[b].index + 1; i < blocks[b + 1].index; ++i)
            blocks[b].actions.push_back(lines[static_cast<size_t>(i)]);
        // ReadLoop spends repetitions only on blocks that have lines, so an empty one gets a
        // harmless wait.
        if (blocks[b].actions.empty()) blocks[b].actions.push_back("Wait 0");
    }
    std::vector<std::string> tail;
    for (int i = blocks.back().index + 1; i < size && !lines[static_cast<size_t>(i)].empty(); ++i)
        tail.push_back(lines[static_cast<size_t>(i)]);
    LoopChunk& last = blocks.back();
    // An unclosed "While" takes the tail, leaving the closing block empty. After an "End" the tail
    // goes to that closing block: "While 2", "Tap 1 1", "End", "Wait 1" gives blocks with the tap,
    // nothing and the wait.
    if (last.isLoop) {
        last.actions = tail.empty() ? std::vector<std::string>{"Wait 0"} : tail;
        tail.clear();
    }
    LoopChunk rest;
    rest.index = last.index + 1;
    rest.actions = std::move(tail);
    blocks.push_back(std::move(rest));
    for (size_t b = 1; b < blocks.size(); ++b) {
        // Only the first pair of neighbouring non-loop blocks marks the turning point; in the
        // example above that is the block with the wait.
        if (!blocks[b].isLoop && !blocks[b - 1].isLoop) {
            blocks[b].getBack = true;
            break;
        }
    }
    return blocks;
}

void LoopBlocks::Start(std::vector<LoopChunk> blocks) {
    blocks_ = std::move(blocks);
    whileLoopIndex_ = 0;
    savedLoopIndex_ = -1;
    paso_ = false;
}

void LoopBlocks::Clear() {
    Start({});
}

bool LoopBlocks::GetBack() {
    // Inner blocks get their full counts back for the next pass; the first keeps its own, which
    // measures the passes.
    for (size_t b = 1; b < blocks_.size(); ++b) blocks_[b].loops = blocks_[b].maxLoops;
    int from = whileLoopIndex_;
    // Set to 0, not -1, because ReadLoop has already incremented when it calls this.
    savedLoopIndex_ = 0;
    whileLoopIndex_ = 0;
    paso_ = false;
    if (--blocks_[0].loops >= 0) return true;
    // With the count spent, play resumes after the block it came from.
    whileLoopIndex_ = from + 1;
    return false;
}

std::optional<std::string> LoopBlocks::ReadLoop() {
    ++savedLoopIndex_;
    int count = static_cast<int>(blocks_.size());
    // Every pass either plays a line, moves to a later block or spends one
    // repetition, so this ends.
    while (whileLoopIndex_ >= 0 && whileLoopIndex_ < count) {
        LoopChunk& block = blocks_[static_cast<size_t>(whileLoopIndex_)];
        int actions = static_cast<int>(block.actions.size());
        if (block.getBack && savedLoopIndex_ >= actions && whileLoopIndex_ > 0) {
            // The result can be ignored: both outcomes leave a position the loop condition checks.
            GetBack();
            continue;
        }
        if (savedLoopIndex_ < actions) return block.actions[static_cast<size_t>(savedLoopIndex_)];
        savedLoopIndex_ = 0;
        if (actions > 0 && block.loops > 0) {
            bool nextIsLoop = whileLoopIndex_ + 1 < count &&
                              blocks_[static_cast<size_t>(whileLoopIndex_ + 1)].isLoop;
            // The first loop met with another right behind it steps inward without spending a
            // repetition; GetBack counts its passes. Once paso_ is set, blocks repeat on the spot.
            if (!nextIsLoop || paso_) {
                --block.loops;
            } else {
                paso_ = true;
                ++whileLoopIndex_;
            }
            continue;
        }
        ++whileLoopIndex_;
    }
    // The blocks stay loaded, so Active remains true until Clear.
    return std::nullopt;
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
