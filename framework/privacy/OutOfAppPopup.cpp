/*
 * Show stores the action before opening the panel; Accept runs it, if one is set, before closing,
 * while Cancel only closes.
 */
#include "framework/privacy/OutOfAppPopup.h"

namespace Quorlin::VarnoxFramework {

void OutOfAppPopup::Show(std::function<void()> onAccept) {
    callback = std::move(onAccept);
    SetPanel(true);
}

void OutOfAppPopup::Accept() {
    if (callback) callback();
    SetPanel(false);
}

void OutOfAppPopup::Cancel() {
    SetPanel(false);
}

void OutOfAppPopup::SetPanel(bool value) {
    if (panel) panel->SetActive(value);
}

}  // namespace Quorlin::VarnoxFramework
