// The "AppExitPopup" popup template.

#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/popups/ConfirmationTemplate.h"

namespace content::prefabs {

engine::GameObject* BuildAppExitPopup(engine::Scene& scene) {
    return BuildConfirmationTemplate(
        scene, "AppExitPopup",
        {
            .title = "Leave already?",
            .message = "Do you want to close the game? Your friends will be waiting for you.",
            .accept = "Yes, close",
            .cancel = "Keep playing",
        });
}

}  // namespace content::prefabs
