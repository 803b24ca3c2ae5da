#pragma once
// The registry of framework managers: when created it finds every active
// VarnoxToolManager in the loaded scenes, logs it, keeps it and calls Init.

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/VarnoxToolManager.h"

namespace Quorlin::CentrilizedManager {

class VarnoxManager : public engine::Component {
    ENGINE_COMPONENT("Quorlin.CentrilizedManager.VarnoxManager")

    static VarnoxManager* instance();

    template <class T>
    static T* GetManager() {
        VarnoxManager* registry = instance();
        if (!registry) return nullptr;
        for (auto& m : registry->_managers)
            if (T* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    const std::vector<engine::Ref<VarnoxFramework::VarnoxToolManager>>& managers() const {
        return _managers;
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<VarnoxFramework::VarnoxToolManager>> _managers;
};

}  // namespace Quorlin::CentrilizedManager
