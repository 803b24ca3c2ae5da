#pragma once
// What the scene switcher asks of the merge scene's board manager: write the
// whole board when the player leaves the merge scene. The merge game's
// EspaciosManager derives from this; the last one created is the scene's,
// and it reads as none once its object is gone.

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class EspaciosManagerBase : public engine::Component {
    ENGINE_COMPONENT("EspaciosManagerBase")
public:
    static EspaciosManagerBase* Instance() { return Registration::Get(); }

    // One slot record per board slot, in slot order, replacing the stored board.
    virtual void guardarEspacios() = 0;

protected:
    void Awake() override { Registration::Claim(this); }

private:
    using Registration = engine::SceneInstance<EspaciosManagerBase, engine::Wins::Last>;
};
