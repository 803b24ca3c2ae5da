#pragma once
// The pixels of pictures nothing shows any more, kept for a while so that
// showing one again (a panel opened a second time) needs no decoding: the
// most recently let go are kept, up to a budget in bytes, and what a scene
// let go goes when the next scene has been built (after that scene took back
// what it shows too). Each picture belongs to the scene's turn it was loaded
// in: pixels let go after their turn was dropped are not kept.
//
// Taken by the main thread as it loads a picture; kept from whichever thread
// lets a texture go (a deleter: a failed allocation there ends the program,
// as any failed allocation does), so both hold a lock.

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

class ReleasedPictures {
public:
    explicit ReleasedPictures(size_t budgetBytes) : budget_(budgetBytes) {}

    // The turn pictures loaded now belong to.
    uint64_t turn() const;
    // A new scene's turn starts; what earlier turns let go is still kept (and still
    // taken) until DropEarlierTurns, which drops it and keeps no more of it.
    void NextTurn();
    void DropEarlierTurns();

    // Keeps `rgba`, the width x height pixels of picture `key` (its file: `file`) loaded
    // under `turn`, dropping the longest kept beyond the budget (a picture larger than the
    // budget is not kept). A key is any address that stands for one picture while it is
    // kept.
    void Keep(const void* key, std::string file, int width, int height, uint64_t turn,
              std::vector<unsigned char> rgba);
    // Moves the kept pixels of picture `key` into `rgba` if they are of `file` at that
    // size; false when they aren't kept.
    bool Take(const void* key, const std::string& file, int width, int height,
              std::vector<unsigned char>& rgba);

    void SetBudget(size_t budgetBytes);
    size_t budget() const;
    size_t bytes() const;

private:
    struct Kept {
        const void* key = nullptr;
        std::string file;
        int width = 0, height = 0;
        uint64_t turn = 0;
        std::vector<unsigned char> rgba;
    };
    void Remove(std::list<Kept>::iterator at);
    void Trim();

    mutable std::mutex mutex_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t turn_ = 1;
    uint64_t keepFrom_ = 1;
    std::list<Kept> kept_;  // most recently kept first
    std::unordered_map<const void*, std::list<Kept>::iterator> byKey_;
};

}  // namespace engine::render
