#pragma once
// Where the dress-up screens hear which world the bubble game's chooser
// shows, without depending on the game. The chooser derives from this class
// and calls Register(this, *this) when it is created; Current() is then
// that chooser while it lives, and none once it is gone.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneInstance.h"

class WorldAnnouncer {
public:
    virtual ~WorldAnnouncer() = default;
    // `listener` hears each world shown while `lifetime` lasts.
    virtual void AddWorldListener(std::weak_ptr<const void> lifetime,
                                  std::function<void(const std::string&)> listener) = 0;

    // The registration lasts while the component `owner` does.
    static void Register(WorldAnnouncer* announcer, const engine::Component& owner) {
        Registration::Claim(announcer, owner);
    }
    static WorldAnnouncer* Current() { return Registration::Get(); }

private:
    using Registration = engine::SceneInstance<WorldAnnouncer, engine::Wins::Last>;
};
