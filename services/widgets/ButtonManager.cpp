/*
 * Controls the order of a button's click listeners by removing and adding them again. Each
 * registration is noted in added_ with the id the button gave it, because removal needs that id
 * while callers hold only the shared function object.
 */
#include "services/widgets/ButtonManager.h"

#include <algorithm>

#include "engine/core/Log.h"

void ButtonManager::AddListenerToExecuteLast(const Listener& listener) {
    engine::ui::Button* target = TargetButton();
    if (!target || !listener) return;
    lastExecuteAction = listener;
    Add(*target, listener);
}

void ButtonManager::AddListenerBeforeLast(const Listener& callback) {
    engine::ui::Button* target = TargetButton();
    if (!target || !callback) return;
    // Taking the last listener off and adding it back puts the new one ahead of it. With L as the
    // last one, adding A gives A, L, and adding B then gives A, B, L.
    if (lastExecuteAction) Remove(*target, lastExecuteAction);
    Add(*target, callback);
    if (lastExecuteAction) Add(*target, lastExecuteAction);
}

void ButtonManager::RemoveListener(const Listener& listener) {
    engine::ui::Button* target = TargetButton();
    if (!target || !listener) return;
    Remove(*target, listener);
    if (listener == lastExecuteAction) lastExecuteAction.reset();
}

engine::ui::Button* ButtonManager::TargetButton() const {
    engine::ui::Button* target = button.get();
    if (!target) engine::Log::Error("button es NULL :: Asignar en el inspector");
    return target;
}

void ButtonManager::Add(engine::ui::Button& target, const Listener& listener) {
    // The lambda holds its own shared pointer, so the function lives as long as the button may
    // call it.
    engine::ListenerId id = target.onClick.AddListener([listener] { (*listener)(); });
    added_.emplace_back(listener, id);
}

void ButtonManager::Remove(engine::ui::Button& target, const Listener& listener) {
    for (const auto& [held, id] : added_)
        if (held == listener) target.onClick.RemoveListener(id);
    // Erased only after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(added_, [&](const auto& entry) { return entry.first == listener; });
}
