#pragma once
// The components an engine module steps once a frame (animators, sound
// sources, particle systems...). The first Track in a run adds the module's
// step to the running Application in the given phase; each new run starts
// with an empty set. Destroyed components drop out on their own.

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class T>
class FrameSteppedSet {
public:
    using Step = void (*)(T&);

    FrameSteppedSet(FramePhase phase, Step step) : phase_(phase), step_(step) {}
    FrameSteppedSet(const FrameSteppedSet&) = delete;
    FrameSteppedSet& operator=(const FrameSteppedSet&) = delete;

    void Track(T* component) {
        if (!resetRegistered_) {
            resetRegistered_ = true;
            RegisterStaticReset([this] {
                items_.clear();
                systemAdded_ = false;
            });
        }
        items_.emplace_back(component);
        Application* app = Application::Current();
        if (!systemAdded_ && app) {
            app->AddSystem(phase_, [this] { StepAll(); });
            systemAdded_ = true;
        }
    }

    void StepAll() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        // Components woken by a step during this pass are stepped from the next frame.
        std::vector<Ref<T>> snapshot = items_;
        for (const Ref<T>& ref : snapshot)
            if (T* item = ref.get()) step_(*item);
    }

private:
    FramePhase phase_;
    Step step_;
    std::vector<Ref<T>> items_;
    bool systemAdded_ = false;
    bool resetRegistered_ = false;
};

}  // namespace engine
