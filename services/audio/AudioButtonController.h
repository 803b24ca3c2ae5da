#pragma once
// The sound of one button, chosen by its kind. A panel's component plays
// the panel sound whenever the panel is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AudioManager;

enum class AudtioType { Button = 0, Tab = 1, close = 2, Panel = 3 };

class AudioButtonController : public engine::Component {
    ENGINE_COMPONENT("AudioButtonController")

    engine::Ref<AudioManager> audioM;
    AudtioType type = AudtioType::Button;

    // Bound to the button.
    void PlaySound();

protected:
    void Start() override;
    void OnEnable() override;

private:
    AudioManager* Service() const;
};
