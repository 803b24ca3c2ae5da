#pragma once
// What a notification popup shows and who hears that it finished.

#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "framework/popups/IPopupHandler.h"
#include "framework/popups/StoryAlertOpenMode.h"

namespace Quorlin::VarnoxFramework {

struct NotificationData {
    std::string localizedText;
    engine::ui::SpritePtr icon;  // may be none
    float waitTime = 0;          // seconds
    IPopupHandler* command = nullptr;
    // The command's owner (a component's Lifetime()); once it has expired the
    // command is no longer called. Left empty, the command is trusted to outlive the popup.
    std::weak_ptr<const void> commandLifetime;
    StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

}  // namespace Quorlin::VarnoxFramework
