// The "IOS14PopUp" popup template.

#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/popups/ConfirmationTemplate.h"

namespace content::prefabs {

// Only lays out the popup, with fixed texts since keys stays false. Nothing here asks the device
// for permission; whoever shows the popup has to act on the answer.
engine::GameObject* BuildIos14Popup(engine::Scene& scene) {
    return BuildConfirmationTemplate(
        scene, "IOS14PopUp",
        {
            .title = "Allow tracking?",
            .message = "Next, your device will ask whether this game may use your data to show ads "
                       "that suit you better.",
            .accept = "Continue",
            .cancel = "Not now",
        });
}

}  // namespace content::prefabs
