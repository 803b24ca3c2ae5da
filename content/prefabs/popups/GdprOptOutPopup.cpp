// The "GDPR_OptOut" popup template.

#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/popups/ConfirmationTemplate.h"

namespace content::prefabs {

// These are finished texts, not keys: keys stays false, so a change to a string here is what the
// player reads, whatever language the game is set to.
engine::GameObject* BuildGdprOptOutPopup(engine::Scene& scene) {
    return BuildConfirmationTemplate(
        scene, "GDPR_OptOut",
        {
            .title = "Your privacy",
            .message = "You have chosen not to share your data. We will not use it to personalise "
                       "the game or its ads.",
            .accept = "OK",
            .cancel = "Close",
        });
}

}  // namespace content::prefabs
