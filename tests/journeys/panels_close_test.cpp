// Every panel of every game scene gives back the screen it covered when its
// close button is tapped: shown over the scene, closed by a finger, the
// scene's centre answers the touch as it did before the panel was shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlMap.h"
#include "engine/ui/RectTransform.h"
#include "tests/journeys/boot_fixture.h"

namespace tofflins::test {
namespace {

engine::GameObject* TopmostAt(engine::Vector2 screen) {
    return engine::ui::ControlMap::TopmostAt(screen);
}

std::string PathOf(engine::GameObject* object) {
    return object ? object->Path() : "<nothing>";
}

bool IsClose(const std::string& name) {
    for (const char* word : {"Close", "Cerrar", "cerrar"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

class PanelsClose : public BootFixture {
protected:
    // The close buttons of the scene's hidden panels, as paths from their roots.
    static std::vector<std::string> HiddenCloseButtons() {
        std::vector<std::string> out;
        for (engine::GameObject* o : engine::World::Current()->AllObjects(true))
            if (IsClose(o->name) && o->GetComponent<engine::ui::Button>() &&
                !o->activeInHierarchy())
                out.push_back(PathOf(o));
        return out;
    }
    static engine::GameObject* ByPath(const std::string& path) {
        for (engine::GameObject* o : engine::World::Current()->AllObjects(true))
            if (PathOf(o) == path) return o;
        return nullptr;
    }
};

TEST_F(PanelsClose, EveryPanelsCloseGivesTheScreenBack) {
    ReturningPlayer(3);
    const int scenes[] = {content::scenes::kDressUpScene, content::scenes::kGameplayLoopScene,
                          content::scenes::kMergeGameScene, content::scenes::kBalloonScene};
    int checked = 0;
    for (int index : scenes) {
        LoadScene(index);
        StepSeconds(3);
        std::string name = engine::SceneManager::GetActiveScene()->name();
        engine::Vector2 centre{static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2};
        for (const std::string& path : HiddenCloseButtons()) {
            SCOPED_TRACE(name + ": " + path);
            engine::Ref<engine::GameObject> close(ByPath(path));
            if (!close) continue;
            engine::GameObject* bare = TopmostAt(centre);
            // Every hidden object from the button up; the innermost is the panel the button
            // closes, the outer ones the screen it opens over (a shop's own popup).
            std::vector<engine::Ref<engine::GameObject>> shown;
            for (engine::Transform* t = close->transform(); t; t = t->parent())
                if (!t->gameObject()->activeSelf()) shown.emplace_back(t->gameObject());
            for (auto it = shown.rbegin(); it + 1 != shown.rend(); ++it)
                if (*it) (*it)->SetActive(true);
            StepFrames(2);
            engine::GameObject* before = TopmostAt(centre);
            if (shown.front()) shown.front()->SetActive(true);
            StepFrames(2);
            if (!close || !close->activeInHierarchy()) continue;  // the scene hides it itself
            TapObject(app(), close.get());
            StepSeconds(1.5);
            if (engine::SceneManager::GetActiveScene()->name() != name) {
                LoadScene(index);  // that close leaves the scene; nothing left behind here
                StepSeconds(3);
                continue;
            }
            // The screen it opened over, or the bare scene when the close goes further back.
            engine::GameObject* after = TopmostAt(centre);
            EXPECT_TRUE(after == before || after == bare) << "covered by " << PathOf(after);
            ++checked;
            for (auto& o : shown)
                if (o && o->activeSelf() && o.get() != close.get()) o->SetActive(false);
            StepFrames(1);
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace tofflins::test
