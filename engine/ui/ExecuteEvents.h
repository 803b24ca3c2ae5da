#pragma once
// Sends one event to the handlers on an object, or to the first object up
// the parents that has one. Only components that are active and enabled
// receive events; an exception escaping a handler is logged and the others
// still run.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(button, data);
//   GameObject* took = ExecuteEvents::ExecuteHierarchy<IDragHandler>(hit, data);

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine::ui {

class ExecuteEvents {
public:
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data) {
        if (!target) return false;
        std::vector<Ref<Component>> receivers;
        for (auto& owned : target->components())
            if (Receives<Handler>(owned.get())) receivers.emplace_back(owned.get());
        for (auto& ref : receivers) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<Handler*>(c);
            World::SafeCall(c, Handler::kEventName.data(),
                            [&] { Handler::Dispatch(handler, data); });
        }
        return !receivers.empty();
    }

    // Delivers to the first object at or above `root` with a handler; returns it (or none).
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, data);
        return target;
    }

    template <class Handler>
    static bool CanHandleEvent(const GameObject* object) {
        if (!object) return false;
        for (auto& owned : object->components())
            if (Receives<Handler>(owned.get())) return true;
        return false;
    }

    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

private:
    template <class Handler>
    static bool Receives(Component* c) {
        return c && dynamic_cast<Handler*>(c) && c->isActiveAndEnabled();
    }
};

}  // namespace engine::ui
