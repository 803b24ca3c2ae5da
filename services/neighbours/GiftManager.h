#pragma once
// The bubble game's gift hand-out, as far as the shared services call it:
// opening the gift box of an item prize. The mini-games' own GiftManager
// replaces this; until then opening a gift only adds its experience.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class GiftManager : public engine::Component {
    ENGINE_COMPONENT("GiftManager")
public:
    static constexpr int kExperiencePerGift = 50;

    // The scene's gift manager; none where the scene has no bubble game.
    static inline engine::Ref<GiftManager> Instance;

    void AbrirRegaloObtenidoItem();

protected:
    void Awake() override;
};
