#pragma once
// A prize chest that can be touched once. The touch plays its opening
// animation, whose event calls RecibirMonedas: coin icons fly to
// positionMoneda one every 0.1 s, then the prize is granted (stars for a
// level prize; hearts, after 50 experience, for a gameplay prize) and
// activarBtnSiguiente runs. setNotTouchedYet arms it again.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TouchingGiftCoin : public engine::Component {
    ENGINE_COMPONENT("TouchingGiftCoin")
public:
    enum class PrizeType { GameplayPrize = 0, LevelPrize = 1 };
    static constexpr int kGameplayExperience = 50;

    // Set by the scene.
    PrizeType prizeType = PrizeType::GameplayPrize;
    int numberOfCoins = 5;
    std::string coinPrefab;  // a flying icon carrying a MonedaController
    engine::Ref<engine::GameObject> positionMoneda;
    engine::Ref<engine::GameObject> originalPosition;

    int rewardAmount = 0;
    bool wasNotTouched = true;
    float waitBtwnUpdates = 0.1f;
    engine::Event<> activarBtnSiguiente;

    std::string isChestString;
    static constexpr const char* kResettingPremium = "ResettingPremium";
    static constexpr const char* kIsTouched = "isTouched";
    static constexpr const char* kOpeningChest = "OpeningChest";
    static constexpr const char* kOpeningChestPremium = "OpeningChestPremium";

    int RewardAmount() const { return rewardAmount; }
    void RewardAmount(int amount) { rewardAmount = amount; }

    virtual void touchGift();
    void RecibirMonedas();
    void touching();
    void setNotTouchedYet() { wasNotTouched = true; }

protected:
    void Start() override;

private:
    void TakeAnimator();
    engine::Routine Pagar();
    engine::Routine Tocado();

    engine::Ref<engine::Animator> myAnim;
};
