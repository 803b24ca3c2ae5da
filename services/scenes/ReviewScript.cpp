/*
 * Asks ManejadorDatos at start whether the review prompt is due, and only then shows the panel and
 * wires its two buttons. Both answers are passed back to ManejadorDatos and hide the panel.
 */
#include "services/scenes/ReviewScript.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "services/scenes/ManejadorURL.h"

void ReviewScript::Start() {
    needReview = ManejadorDatos::Instance().mostrarParaEnviarReview();
    if (!needReview) return;
    if (reviewPanel) reviewPanel->SetActive(true);
    if (btnCerrar) btnCerrar->onClick.AddListener(Lifetime(), [this] { preguntarDenuevo20(); });
    if (btnAceptar) btnAceptar->onClick.AddListener(Lifetime(), [this] { PedirReview(); });
    engine::Log::Info("can i ask for review " + engine::NumberText::FormatBool(needReview));
}

void ReviewScript::HidePanel() {
    if (reviewPanel) reviewPanel->SetActive(false);
}

void ReviewScript::preguntarDenuevo20() {
    HidePanel();
    // With the listeners gone, another click cannot raise the counter a second time.
    if (btnCerrar) btnCerrar->onClick.RemoveAllListeners();
    ManejadorDatos::Instance().aumentarcontadorReview();
}

void ReviewScript::PedirReview() {
    // The answer is recorded before the link is tried and the link's result is ignored, so it
    // counts even when the page does not open.
    ManejadorDatos::Instance().NpMostrarEnviarReview();
    ManejadorURL::OpenSetting(kStorePageSetting);
    HidePanel();
}
