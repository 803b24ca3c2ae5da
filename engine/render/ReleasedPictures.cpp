/*
 * Holds released pixel buffers in a list, newest first, with a map from key to list node so one
 * can be found or removed without a search. bytes_ is the sum of the buffers' sizes and changes
 * together with both containers under one mutex, which Remove and Trim expect their caller to
 * hold. NextTurn only raises the turn number; DropEarlierTurns makes it the floor for what stays
 * and for what Keep accepts afterwards.
 */
#include "engine/render/ReleasedPictures.h"

namespace engine::render {

uint64_t ReleasedPictures::turn() const {
    std::lock_guard lock(mutex_);
    return turn_;
}

void ReleasedPictures::NextTurn() {
    std::lock_guard lock(mutex_);
    ++turn_;
}

void ReleasedPictures::DropEarlierTurns() {
    std::lock_guard lock(mutex_);
    keepFrom_ = turn_;
    for (auto at = kept_.begin(); at != kept_.end();) {
        // Found before Remove erases the current node and ends its iterator.
        auto next = std::next(at);
        if (at->turn < keepFrom_) Remove(at);
        at = next;
    }
}

void ReleasedPictures::Keep(const void* key, std::string file, int width, int height, uint64_t turn,
                            std::vector<unsigned char> rgba) {
    std::lock_guard lock(mutex_);
    // With keepFrom_ at 3, pixels loaded under turn 2 are refused here however late they are let
    // go.
    if (turn < keepFrom_ || rgba.empty() || rgba.size() > budget_) return;
    // Without this the older node would stay in the list with its bytes counted, and dropping it
    // later would erase the newer entry's key.
    if (auto found = byKey_.find(key); found != byKey_.end()) Remove(found->second);
    bytes_ += rgba.size();
    kept_.push_front({key, std::move(file), width, height, turn, std::move(rgba)});
    byKey_[key] = kept_.begin();
    Trim();
}

bool ReleasedPictures::Take(const void* key, const std::string& file, int width, int height,
                            std::vector<unsigned char>& rgba) {
    std::lock_guard lock(mutex_);
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return false;
    const Kept& kept = *found->second;
    // A mismatch leaves the entry kept.
    if (kept.file != file || kept.width != width || kept.height != height) return false;
    std::vector<unsigned char> pixels = std::move(found->second->rgba);
    bytes_ -= pixels.size();
    kept_.erase(found->second);
    byKey_.erase(found);
    rgba = std::move(pixels);
    return true;
}

void ReleasedPictures::SetBudget(size_t budgetBytes) {
    std::lock_guard lock(mutex_);
    budget_ = budgetBytes;
    Trim();
}

size_t ReleasedPictures::budget() const {
    std::lock_guard lock(mutex_);
    return budget_;
}

size_t ReleasedPictures::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

void ReleasedPictures::Remove(std::list<Kept>::iterator at) {
    bytes_ -= at->rgba.size();
    // The key is read from the node, so the map entry goes first.
    byKey_.erase(at->key);
    kept_.erase(at);
}

// With a budget of 100 and buffers of 40, 40 and 30 bytes, newest first, the 30 goes and 80
// remain.
void ReleasedPictures::Trim() {
    while (bytes_ > budget_ && !kept_.empty()) Remove(std::prev(kept_.end()));
}

}  // namespace engine::render
