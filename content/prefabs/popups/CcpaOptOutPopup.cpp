// The "CCPA_OptOut" popup template.

#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/popups/ConfirmationTemplate.h"

namespace content::prefabs {

// Leaves keys at its default of false, so the four strings go on screen exactly as written and are
// not looked up in the language tables.
engine::GameObject* BuildCcpaOptOutPopup(engine::Scene& scene) {
    return BuildConfirmationTemplate(
        scene, "CCPA_OptOut",
        {
            .title = "Do not sell my data",
            .message = "Your data will not be sold or shared for advertising. You can change this "
                       "in the settings at any time.",
            .accept = "OK",
            .cancel = "Close",
        });
}

}  // namespace content::prefabs
