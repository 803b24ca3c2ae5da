#pragma once
// Extra hats on a character: copies of a hat template under a hat holder.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}

class MultipleHatsController : public engine::Component {
    ENGINE_COMPONENT("MultipleHatsController")
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // The instance of the scene loaded last (one left behind by an earlier
    // scene would hold that scene's destroyed holder); none once destroyed.
    static MultipleHatsController* Instance() { return Registration::Get(); }

    Template gorro;                         // the hat template
    engine::Ref<engine::GameObject> padre;  // the holder of the copies
    int max = 3;
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> gorros;

    // A new copy of the hat template under the holder; none without either.
    engine::GameObject* poneUnGorro();

protected:
    void Awake() override { Registration::Claim(this); }

private:
    using Registration = engine::SceneInstance<MultipleHatsController, engine::Wins::Last>;
};
