#pragma once
// A modal popup with a close button. Presses of the close button closer than
// 0.3 s of scene time to the last one that counted are ignored, so a double
// tap closes once.

#include <functional>

#include "framework/popups/ModalPopup.h"

namespace Quorlin::VarnoxFramework {

class ModalWithClosePopup : public ModalPopup {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ModalWithClosePopup")

    static constexpr double kCloseDebounceSeconds = 0.3;

    engine::Ref<engine::ui::Button> _closeButton;
    // Scene time of the last close press that counted; -1 before any.
    float waitToClose = -1;

    virtual void OnCloseButton();
    void SetonClose(std::function<void()> onClose) { _onCloseButton = std::move(onClose); }

protected:
    void Start() override;

    std::function<void()> _onCloseButton;
};

}  // namespace Quorlin::VarnoxFramework
