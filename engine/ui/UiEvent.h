#pragma once
// The event of a UI control (a button's click, a slider's value change).
// Listeners wired by a scene builder are persistent: they run first and
// RemoveAllListeners leaves them, as calls set up in a scene file would be.
// Listeners added by code run after them and are removed by id, or all at
// once. Exceptions escaping a listener are logged and the next one runs.

#include <memory>
#include <utility>

#include "engine/core/Event.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    ListenerId AddListener(Handler handler) { return runtime_.Add(std::move(handler)); }
    // Dropped once `lifetime` expires (its owner is gone).
    ListenerId AddListener(std::weak_ptr<const void> lifetime, Handler handler) {
        return runtime_.Add(std::move(lifetime), std::move(handler));
    }
    void RemoveListener(ListenerId id) { runtime_.Remove(id); }
    void RemoveAllListeners() { runtime_.Clear(); }

    // A call wired by the scene; kept by RemoveAllListeners.
    ListenerId AddPersistentListener(Handler handler) {
        return persistent_.Add(std::move(handler));
    }
    ListenerId AddPersistentListener(std::weak_ptr<const void> lifetime, Handler handler) {
        return persistent_.Add(std::move(lifetime), std::move(handler));
    }
    void RemovePersistentListener(ListenerId id) { persistent_.Remove(id); }
    size_t GetPersistentEventCount() const { return persistent_.ListenerCount(); }
    size_t ListenerCount() const { return persistent_.ListenerCount() + runtime_.ListenerCount(); }

    // Exchanges every listener, persistent ones included, with `other`.
    void Swap(UiEvent& other) {
        persistent_.Swap(other.persistent_);
        runtime_.Swap(other.runtime_);
    }

    void Invoke(Args... args) const {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine::ui
