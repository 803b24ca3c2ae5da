#pragma once
// An alert that shows a text and an icon, and after a wait either lets the
// player close it or reports back to whoever opened it.

#include <memory>

#include "engine/routine/Routine.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/NotificationData.h"

namespace engine::ui {
class Image;
}

namespace Quorlin::VarnoxFramework {

class NotificationPopup : public AlertPopup {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.NotificationPopup")

    engine::Ref<engine::ui::Image> iconRenderer;
    IPopupHandler* callerCommand = nullptr;

    void Configure(const NotificationData& data);

private:
    void SetAcceptShown(bool shown);
    engine::Routine ShowAcceptAfter(float seconds);
    engine::Routine FinishAfter(float seconds);

    std::weak_ptr<const void> callerLifetime_;
    bool callerBound_ = false;
};

}  // namespace Quorlin::VarnoxFramework
