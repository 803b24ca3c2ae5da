#pragma once
// A "new items" badge: on the shop button it lights when the shop restocks
// and goes out when the clothing shop opens (remembered across runs); on the
// mini-game button it lights when the scene wires a ready event to
// ActivateAlert.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class StoreManager;

class AlertController : public engine::Component {
    ENGINE_COMPONENT("AlertController")
public:
    enum class TypeAlert : int32_t { Gameplay = 0, Store = 1 };

    engine::Ref<engine::GameObject> _objAlert;
    TypeAlert myType = TypeAlert::Store;
    engine::Ref<StoreManager> storeManager;

    void ActivateAlert();
    void DesactiveAlert();

protected:
    void Start() override;

private:
    void ShowBadge(bool shown);
};
