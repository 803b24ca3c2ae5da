#pragma once
// The bubble kinds: five templates per world, world by world, and the two
// currency bubbles. Templates are prefab paths.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class BurbujasController : public engine::Component {
    ENGINE_COMPONENT("BurbujasController")
public:
    static constexpr int kCoin = 0;
    static constexpr int kDiamond = 1;

    // Set by the scene: the kinds of world w at 5w .. 5w + 4.
    std::vector<std::string> _burbujas;
    std::vector<std::string> _burbujasSpawnCurrencyPool;  // coin, diamond
    int _numBurbujas = 5;
    int _indiceMundo = 0;

    // The current world's kinds (fewer when the table runs short).
    std::vector<std::string> ObtenerBurbujas() const;
    const std::vector<std::string>& BurbujasSpawnCurrencyPool() const {
        return _burbujasSpawnCurrencyPool;
    }
};
