#pragma once
// The world's background behind the bubble game, and the lock overlay over a
// locked world.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/Singleton.h"

class FondoGameplayController
    : public Quorlin::VarnoxFramework::Singleton<FondoGameplayController> {
    ENGINE_COMPONENT("FondoGameplayController")
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::ui::Image>> _imgsMundoFondo;  // three layers
    engine::Ref<engine::Animator> _animFondo;
    engine::Ref<engine::GameObject> _MascaraBloqueo;
    engine::Ref<engine::ui::Image> _imgFondoBloqueo;

    const std::vector<engine::Ref<engine::ui::Image>>& ImgsMundoFondo() const {
        return _imgsMundoFondo;
    }
    void CambiarFondo(const std::string& nombreMundo, bool unlocked);
    void CambiarFondoSinAnim(const std::string& nombreMundo);
    void cambiarFondoTransicion();

private:
    void Poner(size_t layer, const engine::ui::SpritePtr& sprite);
};
