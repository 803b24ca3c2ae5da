#pragma once
// A chest that opens once every 24 hours. While it waits it costs
// `precioReal` and its countdown text shows the time left. The first chest of
// a scene is the Instance; a later one removes its own object.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Text.h"

class ChestScript : public engine::Component {
    ENGINE_COMPONENT("ChestScript")
public:
    static constexpr int kWaitingPrice = 30;

    // The first chest; reads as none once it is destroyed.
    static ChestScript* Instance() { return Registration::Get(); }

    float msToWait = 86400000.0f;
    uint64_t lastChestOpen = 0;
    // While true the timer does nothing.
    bool Freechest = true;
    int precioReal = 0;
    engine::Ref<engine::ui::Text> chestTimer;  // set by the scene

    bool isChestReady() const;
    // Records an opening now.
    void clickButton();

protected:
    using Registration = engine::SceneInstance<ChestScript, engine::Wins::First>;
    void Awake() override;
    void Start() override;
    void Update() override;
};
