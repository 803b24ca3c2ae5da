/*
 * Runs the registration functions of the scenes and prefab groups, guarded so that the work
 * happens on the first call and later calls return at once.
 */
#include "content/ContentRegistry.h"

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/CrossPromoPrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/QaPrefabs.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/Scenes.h"

namespace content {

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrars run, so a call made from inside one of them would return
    // immediately instead of registering everything twice.
    registered = true;
    scenes::RegisterBootScene();
    scenes::RegisterDressUpScene();
    scenes::RegisterGameplayLoopScene();
    scenes::RegisterMergeGameScene();
    scenes::RegisterBalloonScene();
    prefabs::RegisterPrivacyPrefabs();
    prefabs::RegisterQaPrefabs();
    prefabs::RegisterWidgetPrefabs();
    prefabs::RegisterPopupPrefabs();
    prefabs::RegisterAudioPrefabs();
    prefabs::RegisterProgressionPrefabs();
    prefabs::RegisterCrossPromoPrefabs();
}

}  // namespace content
