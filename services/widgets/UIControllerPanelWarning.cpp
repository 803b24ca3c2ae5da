/*
 * Opening activates the panel, writes the text and starts a coroutine that deactivates the panel
 * after a delay.
 */
#include "services/widgets/UIControllerPanelWarning.h"

#include "engine/core/Log.h"

void UIControllerPanelWarning::abrirWarningPanel(const std::string& texto) {
    engine::GameObject* panel = _PanelwarningText.get();
    if (!panel) {
        engine::Log::Error("_PanelwarningText es NULL :: Asignar en el inspector");
        return;
    }
    panel->SetActive(true);
    if (engine::ui::Text* text = _warningText.get()) {
        text->text = texto;
        text->resizeTextForBestFit = true;
    } else {
        engine::Log::Error("_warningText es NULL :: Asignar en el inspector");
    }
    // Started even without a text object, so the panel activated above is still hidden again.
    StartCoroutine(OcultarPanel());
}

engine::Routine UIControllerPanelWarning::OcultarPanel() {
    co_await engine::WaitForSeconds(kShownSeconds);
    // Fetched again, since the pointer held by the opening call predates the wait.
    if (engine::GameObject* panel = _PanelwarningText.get()) panel->SetActive(false);
}
