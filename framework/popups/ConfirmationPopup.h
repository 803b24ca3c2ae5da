/*
 * Declares an alert that can also be declined: the cancel button, its label and its callback stand
 * beside the inherited accept ones and work independently of them.
 */
#pragma once
// An alert with a second, cancel button.

#include <functional>
#include <string>
#include <string_view>

#include "framework/popups/AlertPopup.h"

namespace Quorlin::VarnoxFramework {

class ConfirmationPopup : public AlertPopup {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ConfirmationPopup")

    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Text> _cancelTitle;

    void OnCancelButton();
    // Replaces the earlier callback; an empty function makes cancel clicks do nothing.
    void SetOnCancel(std::function<void()> onCancel) { _onCancelButton = std::move(onCancel); }

    std::string cancelTitle() const;
    void SetCancelTitle(std::string_view text);

protected:
    void Start() override;

    std::function<void()> _onCancelButton;
};

}  // namespace Quorlin::VarnoxFramework
