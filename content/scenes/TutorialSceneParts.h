#pragma once
// The tutorial's layer of a scene, on a canvas of its own above the scene's:
// the manager, the pointer (hole, overlay and hand), the text box, the
// talking mascot with its dialogue box, the picture panel and, for the
// dress-up scene, the closing congratulation panel. The scene then authors
// its steps against its own controls.

#include <functional>
#include <string_view>
#include <vector>

#include "data/neighbours/TutorialScene.h"
#include "tutorial/tutorial/TutorialStepWrapper.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace TUTORIAL {
class TutorialManager;
}

namespace content::scenes {

class TutorialSceneParts {
public:
    static constexpr int kSortingOrder = 40;

    static TUTORIAL::TutorialManager* Build(engine::Scene& scene, TutorialScene run,
                                            int startTextIndex, bool withFinalPanel = false);

    // An object of the scene by name (inactive ones too; the first made), or a
    // path "Name/Child/Grandchild" starting at such an object. None, logged,
    // when the scene has no such object.
    static engine::GameObject* Find(engine::Scene& scene, std::string_view path);

    // Authoring helpers for the step lists.
    static TUTORIAL::TutorialStepWrapper Point(engine::GameObject* target, bool hideHand = false);
    static TUTORIAL::TutorialStepWrapper PointAndLock(engine::GameObject* target,
                                                      std::vector<engine::GameObject*> locked);
    static TUTORIAL::TutorialStepWrapper PointThrough(engine::GameObject* target,
                                                      std::vector<engine::GameObject*> hidden = {});
    static TUTORIAL::TutorialStepWrapper Area(engine::GameObject* target,
                                              const std::string& triggeredText);
    static TUTORIAL::TutorialStepWrapper Talk();
    static TUTORIAL::TutorialStepWrapper WaitFor(engine::GameObject* triggerHolder,
                                                 std::vector<engine::GameObject*> locked = {});
    // A step that shows nothing and ends on the first frame `condition` holds
    // (checked every frame while the run lives under `host`).
    static TUTORIAL::TutorialStepWrapper WaitUntil(engine::GameObject* host,
                                                   std::function<bool()> condition,
                                                   std::vector<engine::GameObject*> locked = {});
    // Conditions for WaitUntil.
    static std::function<bool()> Shown(engine::GameObject* object);
    static std::function<bool()> Hidden(engine::GameObject* object);
};

}  // namespace content::scenes
