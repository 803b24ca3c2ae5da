#pragma once
// The balloon game's falling items, made once and reused: a free item is one
// not active in the scene.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class ObjectPool : public engine::Component {
    ENGINE_COMPONENT("ObjectPool")
public:
    using Pool = std::vector<engine::Ref<engine::GameObject>>;

    // Set by the scene: templates are prefab paths.
    engine::Ref<engine::GameObject> parent;
    Pool flamePool;
    std::string flameTemplate;
    int flamePoolAmount = 0;
    Pool coinPool;
    std::string coinTemplate;
    int coinPoolAmount = 0;
    Pool diamondPool;
    std::string diamondTemplate;
    int diamondPoolAmount = 0;

    static ObjectPool* Instance() { return Registration::Get(); }
    engine::GameObject* GetFlameFromPool() { return Free(flamePool, flamePoolAmount); }
    engine::GameObject* GetCoinFromPool() { return Free(coinPool, coinPoolAmount); }
    engine::GameObject* GetDiamondFromPool() { return Free(diamondPool, diamondPoolAmount); }
    void desactivarItems();

protected:
    void Awake() override { Registration::Claim(this); }
    void Start() override;

private:
    using Registration = engine::SceneInstance<ObjectPool, engine::Wins::Last>;

    static engine::GameObject* Free(const Pool& pool, int amount);
    void Llenar(Pool& pool, const std::string& plantilla, int amount);
};
