/*
 * Runs the reward panel from opening to closing. OpenLevelReward arms the chest and hides the
 * close button; the chest's activarBtnSiguiente brings the button back, and pressing it starts
 * Cerrar. Start makes both connections.
 */
#include "services/progression/LevelRewardPresenter.h"

#include <string>

#include "services/progression/TouchingGiftCoin.h"

void LevelRewardPresenter::Start() {
    if (engine::ui::Button* close = _closeLRPanelButton.get()) {
        close->onClick.AddListener(Lifetime(), [this] { CloseLRPanel(); });
    }
    if (TouchingGiftCoin* chest = touchingGiftCoinLevelUp.get()) {
        chest->activarBtnSiguiente.Add(Lifetime(), [this] { ActivarBotonSiguiente(); });
    }
}

void LevelRewardPresenter::OpenLevelReward(int rewardAmount) {
    if (engine::GameObject* panel = _levelRewardPanel.get()) panel->SetActive(true);
    if (TouchingGiftCoin* chest = touchingGiftCoinLevelUp.get()) {
        // A second level-up in the same scene gets a chest that can be touched again.
        chest->setNotTouchedYet();
        // Must be set before the chest pays, because the chest grants whatever amount it holds at
        // that moment.
        chest->RewardAmount(rewardAmount);
    }
    // Hidden so that the player cannot close the panel with it before the chest has paid.
    if (engine::ui::Button* close = _closeLRPanelButton.get())
        close->gameObject()->SetActive(false);
    if (engine::ui::Text* text = _levelRewardAmountText.get()) {
        text->text = "+" + std::to_string(rewardAmount);
    }
}

void LevelRewardPresenter::ActivarBotonSiguiente() {
    if (engine::ui::Button* close = _closeLRPanelButton.get()) close->gameObject()->SetActive(true);
}

void LevelRewardPresenter::CloseLRPanel() {
    StartCoroutine(Cerrar());
}

engine::Routine LevelRewardPresenter::Cerrar() {
    co_await engine::WaitForSeconds(waitForAnimToEnd);
    if (engine::GameObject* panel = _levelRewardPanel.get()) panel->SetActive(false);
    // Runs after the panel is hidden, so the added actions find it already closed.
    inClosePanelAction.Invoke();
}
