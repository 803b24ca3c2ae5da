#pragma once
// Multicast event: listeners add and remove themselves; invoking works on a
// copy of the list, so a listener may add or remove listeners while it runs.
// A listener tied to a lifetime token is skipped once the token is gone, and
// an exception escaping a listener is logged and the next listener still runs.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using ListenerId = std::uint64_t;

// Shared by every event: the error line for a listener that threw.
void LogListenerException(const char* what);

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(Handler handler) { return AddEntry(std::move(handler), {}, false); }

    // The listener is dropped once `lifetime` has expired (its owner is gone).
    ListenerId Add(std::weak_ptr<const void> lifetime, Handler handler) {
        return AddEntry(std::move(handler), std::move(lifetime), true);
    }

    void Remove(ListenerId id) {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

    // Exchanges the listeners of two events (a control's click actions put
    // aside and given back). Ids handed out later never repeat an id of either.
    void Swap(Event& other) {
        if (this == &other) return;
        std::scoped_lock lock(mutex_, other.mutex_);
        entries_.swap(other.entries_);
        ListenerId next = std::max(nextId_, other.nextId_);
        nextId_ = other.nextId_ = next;
    }

    bool HasListeners() const {
        std::lock_guard lock(mutex_);
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& e) { return !e.bound || !e.lifetime.expired(); });
    }

    size_t ListenerCount() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        for (const auto& entry : snapshot) {
            if (entry.bound && entry.lifetime.expired()) continue;
            if (!StillListening(entry.id)) continue;
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                LogListenerException(e.what());
            } catch (...) {
                LogListenerException("unknown exception");
            }
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        Handler handler;
        std::weak_ptr<const void> lifetime;
        bool bound;
    };

    ListenerId AddEntry(Handler handler, std::weak_ptr<const void> lifetime, bool bound) {
        std::lock_guard lock(mutex_);
        ListenerId id = ++nextId_;
        entries_.push_back({id, std::move(handler), std::move(lifetime), bound});
        return id;
    }

    // A listener removed by an earlier listener of the same call is not run.
    bool StillListening(ListenerId id) const {
        std::lock_guard lock(mutex_);
        return std::any_of(entries_.begin(), entries_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
