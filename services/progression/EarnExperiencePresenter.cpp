/*
 * Plays the feedback for gained experience as one routine per call. AddEarnedExperienceAnim only
 * starts Mostrar, which spawns the icons one by one, then triggers the panel and shows the amount
 * for a while. Awake hides the text beforehand and looks up the panel's animator once.
 */
#include "services/progression/EarnExperiencePresenter.h"

#include "engine/scene/Prefabs.h"
#include "services/audio/AudioManager.h"
#include "services/currency/MonedaController.h"

void EarnExperiencePresenter::Awake() {
    if (engine::ui::Text* text = _EarnedExperienceText.get()) text->gameObject()->SetActive(false);
    if (engine::GameObject* panel = _experiencePanel.get()) {
        panelAnimator = panel->GetComponent<engine::Animator>();
    }
}

int EarnExperiencePresenter::normalizeExperiencePoints(int experience) {
    // Both divisions drop the remainder: 230 gives 23, then 11, which is still above 10, then 5. A
    // result of 0 skips the icons, but the panel and the text still play.
    int icons = experience / 10;
    while (icons > 10) icons /= 2;
    return icons;
}

void EarnExperiencePresenter::AddEarnedExperienceAnim(int experience) {
    StartCoroutine(Mostrar(experience));
}

engine::Routine EarnExperiencePresenter::Mostrar(int experience) {
    int icons = normalizeExperiencePoints(experience);
    for (int i = 0; i < icons; ++i) {
        co_await engine::WaitForSeconds(waitBtwnUpdates);
        engine::GameObject* icon = engine::Prefabs::Instantiate(experienceIconPrefab, transform());
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoExperiencePoint();
        auto* flying = icon ? icon->GetComponent<MonedaController>() : nullptr;
        if (flying) {
            engine::GameObject* to = _experiencePanel.get();
            engine::GameObject* from = _originalPostion.get();
            flying->startMoving(to ? to->transform() : nullptr,
                                from ? from->transform() : transform());
        }
    }
    if (engine::Animator* animator = panelAnimator.get()) animator->SetTrigger("Receive");
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoFillingExperienceBar();
    engine::ui::Text* text = _EarnedExperienceText.get();
    if (!text) co_return;
    text->gameObject()->SetActive(true);
    text->text = "+" + std::to_string(experience);
    co_await engine::WaitForSeconds(_secondsAnim);
    // Asks the Ref again because the pointer was taken before the wait, and the text may be gone
    // by now.
    if ((text = _EarnedExperienceText.get())) text->gameObject()->SetActive(false);
}
