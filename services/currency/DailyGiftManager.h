#pragma once
// A second 24-hour timer over the same stored opening as ChestScript; it
// shows nothing itself, the scene reads TimeLeft. The first one of a scene is
// the Instance; a later one removes its own object.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class DailyGiftManager : public engine::Component {
    ENGINE_COMPONENT("DailyGiftManager")
public:
    static DailyGiftManager* Instance() { return Registration::Get(); }

    float msToWait = 86400000.0f;
    uint64_t lastChestOpen = 0;
    bool FreeChest = true;

    bool isChestReady() const;
    std::string TimeLeft() const;
    // Records an opening now.
    void ActualizarUltimoCofre();
    // Asks the ad dispatcher for an interstitial while the app has an ad facade.
    void TestInterstitial();

protected:
    using Registration = engine::SceneInstance<DailyGiftManager, engine::Wins::First>;
    void Awake() override;
    void Start() override;
};
