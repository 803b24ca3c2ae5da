#pragma once
// The scene's currency events. Every grant and every charge of a shop, a
// reward or a price is raised here, and the manager applies it to the stored
// balance itself, exactly once, before any other listener hears of it: the
// balance labels only show the change. So a scene with no label, or with two
// labels of one currency, still changes each balance once per event.

#include "data/records/CoinType.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

class CurrencyManager : public Quorlin::VarnoxFramework::Singleton<CurrencyManager> {
    ENGINE_COMPONENT("CurrencyManager")
public:
    // (amount, currency) of a grant and of a charge.
    engine::Event<int, CoinType> addingCoins;
    engine::Event<int, CoinType> removingCoins;

    void AddCoins(int amount, CoinType coin) { addingCoins.Invoke(amount, coin); }
    void RemoveCoins(int amount, CoinType coin) { removingCoins.Invoke(amount, coin); }

    void Init() override;
};
