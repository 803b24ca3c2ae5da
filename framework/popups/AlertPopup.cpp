/*
 * Connects the accept button to a replaceable callback and passes the three texts through to their
 * labels. Start hooks up the button once; the texts go through the shared label helpers.
 */
#include "framework/popups/AlertPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupLabels.h"

namespace Quorlin::VarnoxFramework {

void AlertPopup::Start() {
    NavigationItem::Start();
    engine::ui::Button* accept = _acceptButton.get();
    if (!accept) {
        engine::Log::Warning("No Accept button attached to " + Describe());
        // Without a button the popup still starts, but no click can accept it.
        return;
    }
    accept->onClick.AddListener(Lifetime(), [this] { OnAcceptButton(); });
}

void AlertPopup::OnAcceptButton() {
    // The callback is looked up at each click, so it may be set or replaced after Start.
    if (_onAcceptButton) _onAcceptButton();
}

std::string AlertPopup::title() const {
    return LabelText(_title);
}

void AlertPopup::SetTitle(std::string_view text) {
    SetLabelText(_title, text);
}

std::string AlertPopup::message() const {
    return LabelText(_message);
}

void AlertPopup::SetMessage(std::string_view text) {
    SetLabelText(_message, text);
}

std::string AlertPopup::acceptTitle() const {
    return LabelText(_acceptTitle);
}

void AlertPopup::SetAcceptTitle(std::string_view text) {
    SetLabelText(_acceptTitle, text);
}

}  // namespace Quorlin::VarnoxFramework
