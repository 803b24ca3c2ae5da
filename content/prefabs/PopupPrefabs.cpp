/*
 * Links four "Popups/" paths to their builder functions; callers must request a popup by exactly
 * the string registered here.
 */
#include "content/prefabs/PopupPrefabs.h"

#include "engine/scene/Prefabs.h"

namespace content::prefabs {

void RegisterPopupPrefabs() {
    engine::Prefabs::Register("Popups/AppExitPopup", BuildAppExitPopup);
    engine::Prefabs::Register("Popups/GDPR_OptOut", BuildGdprOptOutPopup);
    engine::Prefabs::Register("Popups/CCPA_OptOut", BuildCcpaOptOutPopup);
    engine::Prefabs::Register("Popups/IOS14PopUp", BuildIos14Popup);
}

}  // namespace content::prefabs
