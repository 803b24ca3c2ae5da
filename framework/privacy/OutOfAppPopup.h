#pragma once
// "You are about to leave the app": a panel that runs the caller's action
// when the player accepts. The action stays remembered until the next Show.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quorlin::VarnoxFramework {

class OutOfAppPopup : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.OutOfAppPopup")

    engine::Ref<engine::GameObject> panel;
    std::function<void()> callback;

    void Show(std::function<void()> onAccept);
    void Accept();
    void Cancel();

private:
    void SetPanel(bool value);
};

}  // namespace Quorlin::VarnoxFramework
