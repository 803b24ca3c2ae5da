/*
 * Gives the modal popup its button wiring and text access. Start binds the accept button to the
 * virtual OnAcceptButton, so a derived override receives the press, and the base version runs the
 * stored callback if there is one. Text goes through the label helpers.
 */
#include "framework/popups/ModalPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupLabels.h"

namespace Quorlin::VarnoxFramework {

namespace {
constexpr const char* kNoTitle = "Title text not set, but its trying to access it!";
constexpr const char* kNoMessage = "Message text not set, but its trying to access it!";
}  // namespace

void ModalPopup::Start() {
    NavigationItem::Start();
    if (engine::ui::Button* accept = _acceptButton.get())
        accept->onClick.AddListener(Lifetime(), [this] { OnAcceptButton(); });
}

void ModalPopup::OnAcceptButton() {
    if (_onAcceptButton) _onAcceptButton();
}

// A missing label warns and still yields an empty string, so callers need no null check.
std::string ModalPopup::title() const {
    if (!_title) engine::Log::Warning(kNoTitle);
    return LabelText(_title);
}

void ModalPopup::SetTitle(std::string_view text) {
    if (!SetLabelText(_title, text)) engine::Log::Warning(kNoTitle);
}

std::string ModalPopup::message() const {
    if (!_message) engine::Log::Warning(kNoMessage);
    return LabelText(_message);
}

void ModalPopup::SetMessage(std::string_view text) {
    if (!SetLabelText(_message, text)) engine::Log::Warning(kNoMessage);
}

}  // namespace Quorlin::VarnoxFramework
