#pragma once
// The bubble game's gift hand-out, as the shared services call it: the gift
// box of an item prize has opened. The game's own gift manager (in games/)
// derives from this class and registers itself as Instance when created;
// scenes without a bubble game have none.

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class GiftManager : public engine::Component {
    ENGINE_COMPONENT("GiftManager")
public:
    static constexpr int kExperiencePerGift = 50;

    // The scene's gift manager; none where the scene has no bubble game.
    static GiftManager* Instance() { return Registration::Get(); }

    virtual void AbrirRegaloObtenidoItem() = 0;

protected:
    // The first one registers itself; a later one destroys its own object.
    using Registration = engine::SceneInstance<GiftManager, engine::Wins::First>;
    void Awake() override;
};
