// The "AppExitPopup" popup template.

#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/popups/ConfirmationTemplate.h"

namespace content::prefabs {

// Passes language-table keys instead of texts. With keys true the template builds all four labels
// through LocalizedLabel; if it were left out, keys would default to false and the player would
// read APP_EXIT_TITLE.
engine::GameObject* BuildAppExitPopup(engine::Scene& scene) {
    return BuildConfirmationTemplate(scene, "AppExitPopup",
                                     {
                                         .title = "APP_EXIT_TITLE",
                                         .message = "APP_EXIT_MESSAGE",
                                         .accept = "APP_EXIT_ACCEPT",
                                         .cancel = "APP_EXIT_CANCEL",
                                         .keys = true,
                                     });
}

}  // namespace content::prefabs
