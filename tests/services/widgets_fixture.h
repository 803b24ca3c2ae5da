#pragma once
// Widgets are tried on scenes built the way the game's scene builders build
// them: objects and references first, then every object wakes at once.

#include <functional>

#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

class WidgetsFixture : public AppFixture {
protected:
    // Build indices of the widget tests' scenes; the number does not matter elsewhere.
    static constexpr int kWidgetScene = 70;

    engine::Scene* LoadBuiltScene(std::function<void(engine::Scene&)> builder,
                                  int buildIndex = kWidgetScene) {
        engine::SceneManager::Register(buildIndex, "WidgetScene", std::move(builder));
        return LoadScene(buildIndex);
    }
};

}  // namespace tofflins::test
