/*
 * Switches the dress-up scene between its screens by setting the active flag of each panel. There
 * is no central screen state: each method sets just the panels it names and leaves the others as
 * they were, so the result can depend on the screen before. Closing usually fires an animator
 * trigger first and hides the panel later, through Invoke or a routine. Scene changes are passed
 * on to the SceneGameManager found at that moment.
 */
#include "dressup/ui/UIManagerDressUp.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioManager.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/LevelPresenter.h"
#include "services/scenes/SceneGameManager.h"

using engine::GameObject;

namespace {

using Panel = UIManagerDressUp::Panel;

// An unassigned panel is skipped, so the methods below can list panels without checking each one.
void Show(const Panel& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// A missing panel counts as hidden.
bool Shown(const Panel& panel) {
    return panel && panel->activeSelf();
}

void Trigger(const Panel& panel, const char* trigger) {
    if (!panel) return;
    if (auto* animator = panel->GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger(trigger);
}

// Looked up on each call and may be null, which the callers check.
SceneGameManager* Switcher() {
    return engine::Object::FindObjectOfType<SceneGameManager>();
}

}  // namespace

void UIManagerDressUp::Awake() {
    // The first instance keeps the registration. A later one destroys its whole object and must
    // return before Claim.
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}

void UIManagerDressUp::Start() {
    esEditor = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->EstablecerMusica();
}

// Reads the panel itself, not esEditor, so it stays true while the panel plays its close animation
// and turns false when CerrarMulti hides it.
bool UIManagerDressUp::EsEditorEscena() const {
    return Shown(_panelPartesMulti);
}

// Hides the start panel, character list and room buttons for any `tipo`, then sets up the editor
// or the room. A string other than "editor" or "multi" gets only that first part and leaves
// esEditor unchanged.
void UIManagerDressUp::verEditorMulti(const std::string& tipo) {
    Show(_panelStart, false);
    Show(_panelContainerChar, false);
    Show(botonesMulti, false);
    if (tipo == "editor") {
        esEditor = true;
        Show(_panelPartesMulti, false);
        Show(_panelPartesEditor, true);
        Show(botonesEditor, true);
        Show(personaje, true);
        Show(personajes, false);
        Show(botonesColor, false);
        Show(_ScrollPersonajesEditarRoom, false);
    } else if (tipo == "multi") {
        esEditor = false;
        Show(_panelPartesMulti, true);
        Show(_panelPartesEditor, false);
        Show(botonesEditor, false);
        Show(botonesColor, false);
        Show(personaje, false);
        Show(personajes, true);
    }
}

// Leaves _panelStart and _panelContainerChar untouched; a caller coming from either must hide it
// separately.
void UIManagerDressUp::abrirDressupPersonajes() {
    esEditor = false;
    Show(_panelCurrencyUi, false);
    Show(_panelPartesEditor, false);
    Show(botonesEditor, false);
    Show(botonesColor, false);
    Show(personaje, false);
    Show(_btnVolver, true);
    Show(_panelPartesMulti, true);
    Show(botonesMulti, true);
    Show(personajes, true);
}

void UIManagerDressUp::AbrirStart() {
    esEditor = false;
    Show(_panelPartesEditor, false);
    Show(botonesEditor, false);
    Show(botonesColor, false);
    Show(personaje, false);
    Show(personajes, true);
    Show(botonesMulti, true);
    Show(_panelStart, true);
    // The room panel is still active on return; its hide comes 0.2 s later.
    CerrarPanelMultCompleto();
}

void UIManagerDressUp::CerrarPanelMultCompleto() {
    Trigger(_panelPartesMulti, "isClose");
    // The delay lets the close animation play before the panel goes inactive.
    Invoke("CerrarMulti", 0.2, [this] { CerrarMulti(); });
}

void UIManagerDressUp::CerrarMulti() {
    Show(_panelPartesMulti, false);
}

void UIManagerDressUp::abrirPanelMultAnim() {
    Trigger(_panelPartesMulti, "isOpen");
}

// Only plays the animation: the panel stays active, so EsEditorEscena still answers true and
// abrirPanelMultAnim can bring it back.
void UIManagerDressUp::CerrarPanelMult() {
    Trigger(_panelPartesMulti, "isClose");
}

void UIManagerDressUp::AbrirPanelPersonajes() {
    esEditor = false;
    Show(personajes, true);
    Show(_panelPartesEditor, false);
    Show(botonesEditor, false);
    Show(botonesColor, false);
    Show(personaje, false);
    // Works as a toggle for the list: a second call plays its "Close" animation. This method does
    // not deactivate the list itself.
    if (Shown(_panelContainerChar))
        Trigger(_panelContainerChar, "Close");
    else
        Show(_panelContainerChar, true);
}

void UIManagerDressUp::AbrirPanelPersonajeEditarRoom() {
    esEditor = false;
    Show(_ScrollPersonajesEditarRoom, true);
}

void UIManagerDressUp::desactivarScrollPersonajes() {
    // When the character scroll is not shown, the scene scroll must not be brought up either.
    if (!Shown(_ScrollPersonajesEditarRoom)) return;
    Show(_ScrollPersonajesEditarRoom, false);
    Show(_ScrollEscena, true);
}

// Shows one scroll or the other and hides neither; desactivarScrollPersonajes is the one that
// swaps them.
void UIManagerDressUp::activarPersonajePanel(bool b) {
    if (b)
        Show(_ScrollPersonajesEditarRoom, true);
    else
        Show(_ScrollEscena, true);
}

void UIManagerDressUp::ocultarMostrarBotonesMulti() {
    Show(botonesMulti, !Shown(botonesMulti));
}

void UIManagerDressUp::ocultarMostrarPanelColor(bool mostrar) {
    Show(botonesColor, mostrar);
}

// Toggles capture mode, using the overlay's own visibility as the state. Entering hides currency,
// level panel and room buttons; leaving shows them again, whether or not they were visible before.
// The room panel is only animated, never deactivated, so EsEditorEscena gives the same answer in
// both modes.
void UIManagerDressUp::mostrarParaCaptura() {
    LevelPresenter* level = LevelPresenter::InstanceOrNull();
    if (Shown(_panelParaCaptura)) {
        Show(_panelCurrencyUi, true);
        if (level) level->SetActiveLevelPanel(true);
        Show(_panelParaCaptura, false);
        Show(botonesMulti, true);
        Trigger(_panelPartesMulti, "isOpen");
    } else {
        if (level) level->SetActiveLevelPanel(false);
        Show(_panelCurrencyUi, false);
        Show(botonesMulti, false);
        Show(_panelParaCaptura, true);
        Trigger(_panelPartesMulti, "isClose");
    }
}

void UIManagerDressUp::AbrirSettings() {
    Show(_panelSettings, true);
}

void UIManagerDressUp::AbrirTermsOfService() {
    Show(_paneltermsOfService, true);
}

void UIManagerDressUp::abrirConfirmar() {
    Show(_panelConfirmar, true);
}

void UIManagerDressUp::abrirConfirmar(const std::string& titulo, const std::string& cuerpo) {
    Show(_panelConfirmar, true);
    // Entry 0 takes the title and entry 1 the body; an unassigned text is skipped.
    if (_textosConfirmar[0]) _textosConfirmar[0]->text = titulo;
    if (_textosConfirmar[1]) _textosConfirmar[1]->text = cuerpo;
}

void UIManagerDressUp::abrirConfirmacion() {
    Show(_panelConfirmacion, true);
}

void UIManagerDressUp::abrirConfirmacion(const std::string& titulo, const std::string& cuerpo) {
    Show(_panelConfirmacion, true);
    if (_textosConfirmacion[0]) _textosConfirmacion[0]->text = titulo;
    if (_textosConfirmacion[1]) _textosConfirmacion[1]->text = cuerpo;
}

void UIManagerDressUp::CerrarConfirmar() {
    Trigger(_panelConfirmar, "isClose");
    // The hide waits 0.5 s for the close animation.
    Invoke("CerrarConfirmarAnim", 0.5, [this] { CerrarConfirmarAnim(); });
}

void UIManagerDressUp::CerrarConfirmarAnim() {
    Show(_panelConfirmar, false);
}

void UIManagerDressUp::AbrirCerrarExtraMenuPanel() {
    // The menu counts as open until its delayed hide, so a call within 0.2 s of closing closes it
    // again instead of opening it.
    if (Shown(extraMenuPanel))
        CerrarExtraMenuPanel();
    else
        AbrirExtraMenuPanel();
}

void UIManagerDressUp::AbrirExtraMenuPanel() {
    Show(extraMenuPanel, true);
}

void UIManagerDressUp::CerrarExtraMenuPanel() {
    Trigger(extraMenuPanel, "isClose");
    StartCoroutine(RutinaCerrarExtraMenuPanel());
}

engine::Routine UIManagerDressUp::RutinaCerrarExtraMenuPanel() {
    // Gives the close animation its time; the hide must come after this wait.
    co_await engine::WaitForSeconds{0.2};
    Show(extraMenuPanel, false);
}

void UIManagerDressUp::abrirMiniJuegoBurbujas() {
    if (SceneGameManager* switcher = Switcher()) switcher->abrirMiniJuegoBurbujas();
}

void UIManagerDressUp::abrirMiniJuegoMerge() {
    if (SceneGameManager* switcher = Switcher()) switcher->abrirMiniJuegoMerge();
}

void UIManagerDressUp::RecargarEscena() {
    // The visit is counted before the scene reload is requested, and a missing ad manager does not
    // stop the reload.
    if (AdManager* ads = AdManager::InstanceOrNull()) ads->IncreaseCounterDressupForAds();
    if (SceneGameManager* switcher = Switcher()) switcher->recargarEscena();
}
