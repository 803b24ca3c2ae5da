#pragma once
// The sprites the editor screen shares: the blank sprite, the plain option
// button's image, the arms by hand type, the purchase badges, the zoom and
// skin-colour button looks and the "Pet" panel's add button. Set by the
// scene; the first instance of a scene registers itself.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Sprite.h"

class ReferenciasGraficasManager : public engine::Component {
    ENGINE_COMPONENT("ReferenciasGraficasManager")
public:
    static constexpr int NO_HANDS = 0;
    static constexpr int HALF_HAND = 1;
    static constexpr int FULL_HAND = 2;
    // Badges of purchasable option buttons.
    static constexpr int kBadgeLocked = 0;
    static constexpr int kBadgeOffered = 1;
    static constexpr int kBadgeWorld = 2;

    static ReferenciasGraficasManager* Instance() { return Registration::Get(); }

    engine::ui::SpritePtr _mascara;
    engine::ui::SpritePtr _btnElementoFondo;
    std::array<engine::ui::SpritePtr, 3> _manosRef;
    std::array<engine::ui::SpritePtr, 3> _btnCompraItem;
    engine::ui::SpritePtr _btnCuerpo;
    engine::ui::SpritePtr _btnCara;
    std::array<engine::ui::SpritePtr, 2> _btnSkinColor;
    engine::ui::SpritePtr _btnAdd;

    const engine::ui::SpritePtr& Mascara() const { return _mascara; }
    const engine::ui::SpritePtr& BtnElementoFondo() const { return _btnElementoFondo; }
    const engine::ui::SpritePtr& ManosRef() const { return _manosRef[FULL_HAND]; }
    engine::ui::SpritePtr GetManos(int tipo) const {
        return tipo >= 0 && tipo < 3 ? _manosRef[tipo] : _manosRef[FULL_HAND];
    }
    engine::ui::SpritePtr BtnCompraItem(int badge) const {
        return badge >= 0 && badge < 3 ? _btnCompraItem[badge] : nullptr;
    }

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<ReferenciasGraficasManager, engine::Wins::First>;
};
