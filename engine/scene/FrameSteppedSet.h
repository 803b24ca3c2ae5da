#pragma once
// The components an engine module steps once a frame (animators, sound
// sources, particle systems...). The Application calls the module's StepAll
// at its place in the frame; each new run starts with an empty set.
// Destroyed components drop out on their own.

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class T>
class FrameSteppedSet {
public:
    using Step = void (*)(T&);

    explicit FrameSteppedSet(Step step) : step_(step) {
        RegisterStaticReset([this] { items_.clear(); });
    }
    FrameSteppedSet(const FrameSteppedSet&) = delete;
    FrameSteppedSet& operator=(const FrameSteppedSet&) = delete;

    void Track(T* component) { items_.emplace_back(component); }

    void StepAll() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        // Components woken by a step during this pass are stepped from the next frame.
        std::vector<Ref<T>> snapshot = items_;
        for (const Ref<T>& ref : snapshot)
            if (T* item = ref.get()) step_(*item);
    }

    // Calls f for each live component, in the order they were tracked.
    template <class F>
    void ForEach(F f) const {
        for (const Ref<T>& ref : items_)
            if (T* item = ref.get()) f(*item);
    }

private:
    Step step_;
    std::vector<Ref<T>> items_;
};

}  // namespace engine
