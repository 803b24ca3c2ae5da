#pragma once
// A loading screen: loads the scene named sceneToLoad in place of the current
// one, showing the progress as a percent label and a fill bar, and lets it
// activate once the load is ready. Starts on its first frame.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Loading : public engine::Component {
    ENGINE_COMPONENT("Loading")
public:
    // The load is ready to activate at this progress.
    static constexpr float kReadyProgress = 0.9f;

    std::string sceneToLoad;
    engine::Ref<engine::ui::Text> percentText;
    engine::Ref<engine::ui::Image> progressImage;

    // Bound to a control: starts the load again.
    void LoadNextScene();

    // The label for a progress below ready: the percent in its default text
    // form and "%", cut to 3 characters when that makes 5 or more.
    static std::string PercentText(float progress);

protected:
    void Start() override;

private:
    engine::Routine LoadScene();
    void Show(const std::string& label, float fill);
};
