#pragma once
// Keeps the background-music object alive across scene loads; a later copy
// (the next scene's own) removes itself so the music never restarts. Put it
// before the music's source on the object, so a copy silences its source
// before that source would start.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class BgMusicManager : public engine::Component {
    ENGINE_COMPONENT("BgMusicManager")

    static BgMusicManager* instance();

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<BgMusicManager, engine::Wins::Last>;
};
