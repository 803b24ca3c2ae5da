#pragma once
// The level-up reward panel: a prize chest the player touches to receive
// the stars, then a close button. Actions added to inClosePanelAction run
// after every close, in the order added, and stay.

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TouchingGiftCoin;

class LevelRewardPresenter : public engine::Component {
    ENGINE_COMPONENT("LevelRewardPresenter")
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _levelRewardPanel;
    engine::Ref<engine::ui::Text> _levelRewardAmountText;
    engine::Ref<engine::ui::Button> _closeLRPanelButton;
    engine::Ref<TouchingGiftCoin> touchingGiftCoinLevelUp;
    float waitForAnimToEnd = 0.3f;

    engine::Event<> inClosePanelAction;

    // Shows the panel with a chest armed to pay `rewardAmount` stars; the
    // close button appears once the chest has paid.
    void OpenLevelReward(int rewardAmount);
    void CloseLRPanel();
    void ActivarBotonSiguiente();

protected:
    void Start() override;

private:
    engine::Routine Cerrar();
};
