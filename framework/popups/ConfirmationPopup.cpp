/*
 * Adds the cancel button to what the alert already does, with the same pattern of one listener and
 * an optional callback.
 */
#include "framework/popups/ConfirmationPopup.h"

#include "engine/ui/Button.h"
#include "framework/popups/PopupLabels.h"

namespace Quorlin::VarnoxFramework {

void ConfirmationPopup::Start() {
    // The base Start hooks up the accept button; without this call its clicks would do nothing.
    AlertPopup::Start();
    // A missing cancel button is passed over without a warning.
    if (engine::ui::Button* cancel = _cancelButton.get())
        cancel->onClick.AddListener(Lifetime(), [this] { OnCancelButton(); });
}

void ConfirmationPopup::OnCancelButton() {
    if (_onCancelButton) _onCancelButton();
}

std::string ConfirmationPopup::cancelTitle() const {
    return LabelText(_cancelTitle);
}

void ConfirmationPopup::SetCancelTitle(std::string_view text) {
    SetLabelText(_cancelTitle, text);
}

}  // namespace Quorlin::VarnoxFramework
