/*
 * Takes a chest from touch to payout. touchGift closes the wasNotTouched gate and triggers the
 * opening; RecibirMonedas then starts Pagar, which sends the icons, grants the prize and fires
 * activarBtnSiguiente last. prizeType decides the animation trigger, the currency and whether
 * experience is added.
 */
#include "services/progression/TouchingGiftCoin.h"

#include "engine/scene/Prefabs.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/currency/MonedaController.h"
#include "services/progression/LevelPresenter.h"

void TouchingGiftCoin::Start() {
    TakeAnimator();
    if (prizeType == PrizeType::LevelPrize && myAnim) myAnim->SetTrigger(kResettingPremium);
}

// Also on a touch before the first frame (a chest shown and touched at once).
void TouchingGiftCoin::TakeAnimator() {
    if (!myAnim) myAnim = GetComponent<engine::Animator>();
    isChestString = prizeType == PrizeType::LevelPrize ? "isChestPremium" : "isChest";
}

void TouchingGiftCoin::touchGift() {
    AudioManager* audio = AudioManager::Instance();
    if (!wasNotTouched) {
        if (audio) audio->sonidoBurbujaErronea();
        return;
    }
    // Cleared before the animation starts, so a second touch during the opening cannot trigger it
    // again.
    wasNotTouched = false;
    TakeAnimator();
    if (audio) audio->sonidoBurbujaCorrecta();
    if (ParticleSystemManager* particles = ParticleSystemManager::Instance()) {
        particles->mostrarEstrellas(transform()->position());
    }
    if (engine::Animator* animator = myAnim.get()) animator->SetTrigger(isChestString);
}

void TouchingGiftCoin::RecibirMonedas() {
    if (prizeType == PrizeType::GameplayPrize) {
        // Experience is added at once, while the coins wait for the icons in Pagar.
        if (LevelPresenter* level = LevelPresenter::Instance()) {
            level->AddExperience(kGameplayExperience);
        }
    }
    StartCoroutine(Pagar());
}

engine::Routine TouchingGiftCoin::Pagar() {
    // With the defaults the five icons take about 0.5 s, and the prize follows the last one. With
    // numberOfCoins at 0 the prize is granted without any icon.
    for (int counter = 0; counter < numberOfCoins; ++counter) {
        co_await engine::WaitForSeconds(waitBtwnUpdates);
        engine::GameObject* icon = engine::Prefabs::Instantiate(coinPrefab, transform());
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoCoins();
        auto* coin = icon ? icon->GetComponent<MonedaController>() : nullptr;
        if (coin) {
            engine::GameObject* to = positionMoneda.get();
            engine::GameObject* from = originalPosition.get();
            coin->startMoving(to ? to->transform() : nullptr,
                              from ? from->transform() : transform());
        }
    }
    CoinType currency =
        prizeType == PrizeType::LevelPrize ? CoinType::PremiumCurrency : CoinType::StandardCurrency;
    // rewardAmount is read only here, after the waits, so a change made while the icons are flying
    // still counts.
    if (CurrencyManager* manager = CurrencyManager::Instance())
        manager->AddCoins(rewardAmount, currency);
    // Fires even when there is no CurrencyManager, so a panel waiting for it can still show its
    // close button.
    activarBtnSiguiente.Invoke();
}

void TouchingGiftCoin::touching() {
    StartCoroutine(Tocado());
}

engine::Routine TouchingGiftCoin::Tocado() {
    if (engine::Animator* animator = myAnim.get()) {
        // If the chest is still playing an opening clip, the trigger is held back for one second;
        // otherwise it is set at once.
        auto clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && (clips.front().clip.name == kOpeningChest ||
                               clips.front().clip.name == kOpeningChestPremium)) {
            co_await engine::WaitForSeconds(1);
        }
    }
    if (engine::Animator* animator = myAnim.get()) animator->SetTrigger(kIsTouched);
}
