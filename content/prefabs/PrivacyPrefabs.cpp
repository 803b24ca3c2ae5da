/*
 * Links four "Privacy/" paths to their builders; plain "AgeGate" means the numpad version, while
 * the slider has its own path.
 */
#include "content/prefabs/PrivacyPrefabs.h"

#include "engine/scene/Prefabs.h"

namespace content::prefabs {

void RegisterPrivacyPrefabs() {
    engine::Prefabs::Register("Privacy/GDPRPopUp", BuildGDPRPopUp);
    engine::Prefabs::Register("Privacy/AgeGate", BuildAgeGateNumpad);
    engine::Prefabs::Register("Privacy/AgeGateSlider", BuildAgeGateSlider);
    engine::Prefabs::Register("Privacy/OutOfAppPopup", BuildOutOfAppPopup);
}

}  // namespace content::prefabs
