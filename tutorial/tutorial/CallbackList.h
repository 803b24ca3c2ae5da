#pragma once
// Completion callbacks of a tutorial step, each under a key so that its owner
// can take it off again. Copies are independent lists.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TUTORIAL {

class CallbackList {
public:
    void Add(std::string key, std::function<void()> callback) {
        entries_.emplace_back(std::move(key), std::move(callback));
    }
    void Remove(const std::string& key) {
        std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
    }
    void AddAll(const CallbackList& other) {
        entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
    }
    bool Has(const std::string& key) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    }
    size_t size() const { return entries_.size(); }
    // Runs a copy of the list, so a callback may change it.
    void Invoke() const {
        auto snapshot = entries_;
        for (const auto& entry : snapshot) entry.second();
    }

private:
    std::vector<std::pair<std::string, std::function<void()>>> entries_;
};

}  // namespace TUTORIAL
