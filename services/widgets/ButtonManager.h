#pragma once
// Keeps one click listener of a button last: callbacks added later through
// AddListenerBeforeLast run before it. Listeners are shared function objects
// so that the same one can be found again to remove it.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class ButtonManager : public engine::Component {
    ENGINE_COMPONENT("ButtonManager")
public:
    using Listener = std::shared_ptr<const std::function<void()>>;
    static Listener MakeListener(std::function<void()> call) {
        return std::make_shared<const std::function<void()>>(std::move(call));
    }

    engine::Ref<engine::ui::Button> button;
    Listener lastExecuteAction;

    void AddListenerToExecuteLast(const Listener& listener);
    void AddListenerBeforeLast(const Listener& callback);
    // Removes every registration of `listener`; forgets it when it was the last one.
    void RemoveListener(const Listener& listener);

private:
    engine::ui::Button* TargetButton() const;
    void Add(engine::ui::Button& target, const Listener& listener);
    void Remove(engine::ui::Button& target, const Listener& listener);

    std::vector<std::pair<Listener, engine::ListenerId>> added_;
};
