#include "content/ContentRegistry.h"

#include "content/scenes/Scenes.h"

namespace content {

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    scenes::RegisterBootScene();
}

}  // namespace content
