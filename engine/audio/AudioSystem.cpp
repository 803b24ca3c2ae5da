#include "engine/audio/AudioSystem.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Registry {
    bool systemAdded = false;
    std::vector<Ref<AudioSource>> sources;
};

Registry& State() {
    static Registry registry;
    static bool reset = RegisterStaticReset([] { registry = Registry{}; });
    (void)reset;
    return registry;
}
}  // namespace

void AudioSystem::Track(AudioSource* source) {
    Registry& r = State();
    r.sources.emplace_back(source);
    Application* app = Application::Current();
    if (!r.systemAdded && app) {
        app->AddSystem(FramePhase::Animation, [] { StepAll(); });
        r.systemAdded = true;
    }
}

void AudioSystem::StepAll() {
    Registry& r = State();
    std::erase_if(r.sources, [](const Ref<AudioSource>& s) { return !s; });
    std::vector<Ref<AudioSource>> snapshot = r.sources;
    for (const Ref<AudioSource>& ref : snapshot)
        if (AudioSource* s = ref.get()) s->Step(Time::unscaledDeltaTime);
}

}  // namespace engine
