#pragma once
// A dictionary that lists its entries in slot order: a new key takes the
// slot most recently freed by a removal, or else goes after the last one.
// So removing a key and adding it again puts it back where it was, and the
// room's characters keep the order the game has always shown them in.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class SlotDictionary {
public:
    using Entry = std::pair<Key, Value>;

    size_t Count() const { return index_.size(); }
    bool ContainsKey(const Key& key) const { return index_.contains(key); }

    // False (nothing changed) when the key is already there.
    bool Add(const Key& key, Value value) {
        if (ContainsKey(key)) return false;
        size_t slot = slots_.size();
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return true;
    }

    // Replaces the value in place, or adds the key.
    void Set(const Key& key, Value value) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            Add(key, std::move(value));
        } else {
            slots_[it->second]->second = std::move(value);
        }
    }

    bool Remove(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        slots_[it->second].reset();
        free_.push_back(it->second);
        index_.erase(it);
        return true;
    }

    const Value* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    void Clear() {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    // The entries in slot order.
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        entries.reserve(Count());
        for (const auto& slot : slots_) {
            if (slot) entries.push_back(*slot);
        }
        return entries;
    }

    bool operator==(const SlotDictionary& other) const { return Entries() == other.Entries(); }

private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> free_;
    std::unordered_map<Key, size_t> index_;
};
