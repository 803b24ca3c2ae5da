#pragma once
// The bubble game's "another panel lies over the game" flag, as the shared
// panels reach it without depending on the game. While the flag is set the
// game neither starts a round on touch nor updates its countdown.
//
// The bubble game's GameplayManager derives from this class, sets its own
// otrosPanelesActivos field in SetOtrosPanelesActivos, and calls
// Register(this, *this) in its Awake. Current() is then that manager
// while it lives, and none once it is destroyed (or before any registered).

#include "engine/scene/SceneInstance.h"

class OtrosPanelesActivosHolder {
public:
    virtual ~OtrosPanelesActivosHolder() = default;
    virtual void SetOtrosPanelesActivos(bool value) = 0;

    // The registration lasts while the component `owner` does.
    static void Register(OtrosPanelesActivosHolder* holder, const engine::Component& owner) {
        Registration::Claim(holder, owner);
    }
    static OtrosPanelesActivosHolder* Current() { return Registration::Get(); }

private:
    using Registration = engine::SceneInstance<OtrosPanelesActivosHolder, engine::Wins::Last>;
};
