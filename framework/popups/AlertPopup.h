#pragma once
// A popup with a title, a message and one accept button.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/popups/NavigationItem.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Quorlin::VarnoxFramework {

class AlertPopup : public NavigationItem {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AlertPopup")

    // Set in the popup's template.
    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _message;
    engine::Ref<engine::ui::Text> _acceptTitle;

    // Runs the accept callback when one is set (it stays set).
    void OnAcceptButton();
    void SetOnAccept(std::function<void()> onAccept) { _onAcceptButton = std::move(onAccept); }

    std::string title() const;
    void SetTitle(std::string_view text);
    std::string message() const;
    void SetMessage(std::string_view text);
    std::string acceptTitle() const;
    void SetAcceptTitle(std::string_view text);

protected:
    void Start() override;

    std::function<void()> _onAcceptButton;
};

}  // namespace Quorlin::VarnoxFramework
