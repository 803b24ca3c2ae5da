/*
 * Fills the popup from its data, then lets the open mode pick the coroutine that follows the wait.
 * One mode reveals the accept button, another calls the caller's command, and the remaining two
 * start no timer.
 */
#include "framework/popups/NotificationPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/popups/PopupLabels.h"

namespace Quorlin::VarnoxFramework {

namespace {
// Whether the token was ever given an owner (an empty one never expires meaningfully).
bool IsBound(const std::weak_ptr<const void>& token) {
    std::weak_ptr<const void> none;
    // Neither ordering holds only when both share an owner or are both empty, so this spots an
    // empty token. expired() can't, as it is true for an empty token too.
    return token.owner_before(none) || none.owner_before(token);
}
}  // namespace

void NotificationPopup::Configure(const NotificationData& data) {
    SetLabelText(_message, data.localizedText);
    if (engine::ui::Image* icon = iconRenderer.get()) {
        icon->sprite = data.icon;
        // Without a sprite the whole icon object is hidden.
        icon->gameObject()->SetActive(data.icon != nullptr);
    }
    callerCommand = data.command;
    callerLifetime_ = data.commandLifetime;
    callerBound_ = IsBound(data.commandLifetime);
    switch (data.openMode) {
        case StoryAlertOpenMode::waitToCloseByUserInput:
            SetAcceptShown(false);
            StartCoroutine(ShowAcceptAfter(data.waitTime));
            break;
        case StoryAlertOpenMode::waitToAutoClose:
            SetAcceptShown(false);
            StartCoroutine(FinishAfter(data.waitTime));
            break;
        case StoryAlertOpenMode::wait:
        case StoryAlertOpenMode::close:
            break;
    }
}

void NotificationPopup::SetAcceptShown(bool shown) {
    if (engine::ui::Button* accept = _acceptButton.get()) accept->gameObject()->SetActive(shown);
}

engine::Routine NotificationPopup::ShowAcceptAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetAcceptShown(true);
}

engine::Routine NotificationPopup::FinishAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The raw command pointer may dangle once its owner is gone, so this check has to come before
    // the call.
    if (callerBound_ && callerLifetime_.expired()) co_return;  // its owner is gone
    if (callerCommand) callerCommand->OnPopupFinish();
}

}  // namespace Quorlin::VarnoxFramework
