/*
 * Debounces the close button before running the stored close callback.
 */
#include "framework/popups/ModalWithClosePopup.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Quorlin::VarnoxFramework {

void ModalWithClosePopup::Start() {
    if (engine::ui::Button* close = _closeButton.get())
        close->onClick.AddListener(Lifetime(), [this] { OnCloseButton(); });
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    double now = engine::Time::time;
    // After a counted press at 10 s, one at 10.2 s is dropped without extending the window, and
    // one at 10.4 s counts.
    if (waitToClose >= 0 && now - waitToClose < kCloseDebounceSeconds) return;
    waitToClose = static_cast<float>(now);
    if (_onCloseButton) _onCloseButton();
}

}  // namespace Quorlin::VarnoxFramework
