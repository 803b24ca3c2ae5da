#pragma once
// The first-visit tutorial runs of the three main scenes, authored against
// each scene's own controls. Each adds the tutorial's layer to a scene that
// is already built.

namespace engine {
class Scene;
}

namespace content::scenes {

// The three dress-up parts back to back: 3 steps, 14 steps, 9 steps.
void AddDressUpTutorial(engine::Scene& scene);
void AddBubbleTutorial(engine::Scene& scene);
void AddMergeTutorial(engine::Scene& scene);

}  // namespace content::scenes
