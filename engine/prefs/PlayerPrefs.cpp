/*
 * Holds the one store that the static preference calls go to, behind a mutex. Store() hands out
 * shared ownership, so a store replaced by Bind lives on until calls already using it return.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <mutex>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct Binding {
    std::mutex mutex;
    std::shared_ptr<PrefsStore> store;
};

// Built on first use, so it is ready even during static initialisation.
Binding& Bound() {
    static Binding binding;
    return binding;
}

// A new run starts unbound; its Application binds its own store.
const bool kResetRegistered = RegisterStaticReset([] { PlayerPrefs::Bind(nullptr); });

}  // namespace

void PlayerPrefs::Bind(std::shared_ptr<PrefsStore> store) {
    auto& binding = Bound();
    std::lock_guard lock(binding.mutex);
    binding.store = std::move(store);
}

std::shared_ptr<PrefsStore> PlayerPrefs::Store() {
    auto& binding = Bound();
    std::lock_guard lock(binding.mutex);
    if (!binding.store) binding.store = std::make_shared<PrefsStore>(PrefsStore::InMemoryTag{});
    return binding.store;
}

}  // namespace engine
