/*
 * Declares the one object through which other code reaches the dress-up scene's panels. The panels
 * are public references, which the methods test before use. Two different questions tell the
 * screens apart: esEditor is a flag the screen methods set, while EsEditorEscena and EnModoCaptura
 * read whether a panel is active. Other code gets the object from Instance, which is set during
 * Awake.
 */
#pragma once
// The dress-up scene's screen switcher: shows and hides the scene's panels
// for the start screen, the saved-character list, the room, the editor,
// settings and dialogs, plays their open and close animations, fills the
// dialogs' texts and starts the scene changes.

#include <array>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

class UIManagerDressUp : public engine::Component {
    ENGINE_COMPONENT("UIManagerDressUp")
public:
    // Null until an instance has claimed the registration in Awake, so early callers must check.
    static UIManagerDressUp* Instance() { return Registration::Get(); }

    using Panel = engine::Ref<engine::GameObject>;
    Panel _panelStart;
    // Closes with the trigger "Close", where the other animated panels use "isClose".
    Panel _panelContainerChar;
    // Its active flag is what EsEditorEscena reports.
    Panel _panelPartesMulti;
    Panel botonesMulti;
    // Methods of this class show it but none hides it.
    Panel _ScrollEscena;
    Panel _ScrollPersonajesEditarRoom;
    Panel _btnVolver;
    Panel _panelPartesEditor;
    Panel botonesEditor;
    Panel botonesColor;
    // The single character being edited. Each method here that sets it gives `personajes` the
    // opposite state, so the two are not on screen together.
    Panel personaje;
    Panel personajes;
    Panel _panelSettings;
    Panel _paneltermsOfService;
    Panel _panelConfirmar;
    // 0 title, 1 body, as in _textosConfirmacion.
    std::array<engine::Ref<engine::ui::Text>, 2> _textosConfirmar;
    Panel _panelConfirmacion;
    std::array<engine::Ref<engine::ui::Text>, 2> _textosConfirmacion;
    Panel _panelCurrencyUi;
    Panel extraMenuPanel;
    // Its active flag is the capture-mode state; mostrarParaCaptura toggles on it.
    Panel _panelParaCaptura;
    Panel _btnBorrar;
    // The option containers of the editor and the room, and the two list containers.
    Panel contenedorEditor;
    Panel contenedorEscena;
    Panel contenedorPersonajesEditor;
    Panel contenedorPersonajesEscena;
    // Within this class only verEditorMulti("editor") sets it; the start screen, the list and the
    // room clear it.
    bool esEditor = false;

    engine::GameObject* ScrollEscena() const { return _ScrollEscena.get(); }
    engine::GameObject* Personaje() const { return personaje.get(); }
    engine::GameObject* Personajes() const { return personajes.get(); }
    engine::GameObject* PanelConfirmar() const { return _panelConfirmar.get(); }
    engine::GameObject* PanelConfirmacion() const { return _panelConfirmacion.get(); }
    engine::GameObject* BtnBorrar() const { return _btnBorrar.get(); }
    bool EsEditor() const { return esEditor; }
    bool EsEditorEscena() const;
    // The capture mode's overlay is shown.
    bool EnModoCaptura() const { return _panelParaCaptura && _panelParaCaptura->activeSelf(); }

    void verEditorMulti(const std::string& tipo);
    // Opens the room, not the single-character editor, so esEditor ends up false.
    void AbrirEditorRoom() { verEditorMulti("multi"); }
    void abrirDressupPersonajes();
    void AbrirStart();
    void CerrarPanelMultCompleto();
    void CerrarMulti();
    void abrirPanelMultAnim();
    void CerrarPanelMult();
    void AbrirPanelPersonajes();
    void AbrirPanelPersonajeEditarRoom();
    void desactivarScrollPersonajes();
    // True shows the character scroll, false the scene scroll; the other one is not hidden.
    void activarPersonajePanel(bool b);
    void ocultarMostrarBotonesMulti();
    void ocultarMostrarPanelColor(bool mostrar);
    void mostrarParaCaptura();
    void AbrirSettings();
    void AbrirTermsOfService();
    void abrirConfirmar();
    void abrirConfirmar(const std::string& titulo, const std::string& cuerpo);
    void abrirConfirmacion();
    void abrirConfirmacion(const std::string& titulo, const std::string& cuerpo);
    void CerrarConfirmar();
    void CerrarConfirmarAnim();
    void AbrirCerrarExtraMenuPanel();
    void AbrirExtraMenuPanel();
    void CerrarExtraMenuPanel();
    void abrirMiniJuegoBurbujas();
    void abrirMiniJuegoMerge();
    void RecargarEscena();
    void DestruirAds() {}

protected:
    void Awake() override;
    void Start() override;

private:
    // Must be run through StartCoroutine, since it waits before hiding the menu.
    engine::Routine RutinaCerrarExtraMenuPanel();
    using Registration = engine::SceneInstance<UIManagerDressUp, engine::Wins::First>;
};
