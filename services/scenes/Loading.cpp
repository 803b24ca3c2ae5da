/*
 * Loads the next scene in the background and updates the label and bar each frame until it is
 * ready. Start and LoadNextScene both launch the same LoadScene routine.
 */
#include "services/scenes/Loading.h"

#include "engine/app/SceneManager.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Loading::Start() {
    StartCoroutine(LoadScene());
}

void Loading::LoadNextScene() {
    StartCoroutine(LoadScene());
}

std::string Loading::PercentText(float progress) {
    std::string text = engine::NumberText::FormatFloat(progress * 100) + "%";
    // 0.5 gives "50%", while 0.125 gives "12.5%", five characters, and is cut to "12.".
    return text.size() >= 5 ? text.substr(0, 3) : text;
}

void Loading::Show(const std::string& label, float fill) {
    if (percentText) percentText->text = label;
    if (progressImage) progressImage->SetFillAmount(fill);
}

engine::Routine Loading::LoadScene() {
    auto operation = engine::SceneManager::LoadSceneAsync(sceneToLoad);
    // Holds the new scene back so that "100%" and the full bar are set before it may take over.
    operation->allowSceneActivation = false;
    // A load that could not start reports done at once and never gets ready.
    while (operation->Progress() < kReadyProgress && !operation->IsDone()) {
        Show(PercentText(operation->Progress()), operation->Progress());
        co_await engine::NextFrame{};
    }
    if (operation->IsDone()) co_return;
    Show("100%", 1);
    operation->allowSceneActivation = true;
}
