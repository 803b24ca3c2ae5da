#pragma once
// A popup with a title, a message and an accept button whose press a
// derived popup may take over.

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

class ModalPopup : public NavigationItem {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ModalPopup")

    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _message;

    virtual void OnAcceptButton();
    void SetOnAccept(std::function<void()> onAccept) { _onAcceptButton = std::move(onAccept); }

    // Each warns when its label is missing.
    std::string title() const;
    void SetTitle(std::string_view text);
    std::string message() const;
    void SetMessage(std::string_view text);

protected:
    void Start() override;
    void OnDisable() override {}

    std::function<void()> _onAcceptButton;
};

}  // namespace Quorlin::VarnoxFramework
