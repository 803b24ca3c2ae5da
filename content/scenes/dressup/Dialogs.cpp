// The question dialog and the information dialog.

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Builds two dialogs, both hidden: one that asks a question, with an optional name field, and one
// that only informs. Each is a shaded screen with a window inside, and hiding the screen hides the
// window with it. The shell receives the text labels it fills in, while the returned struct gives
// the caller the screens, the name field and the two buttons that depend on the question being
// asked.
Dialogs BuildDialogs(engine::Scene& scene, GameObject* canvas, const Controllers& c) {
    auto* shell = c.shell;
    auto* cj = c.cj;
    auto life = cj->Lifetime();
    auto shellLife = shell->Lifetime();

    // The question dialog (its texts are "texto1" and "texto2") and the information dialog.
    GameObject* confirmar = UiParts::Screen(scene, "PanelConfirmar", canvas, UiParts::kShade);
    GameObject* ventana = Panel(scene, "Ventana", confirmar, {0, 0}, {880, 760});
    Animated(ventana, "QuestionDialog", {{"isClose", "Closing", 0.5f, true}});
    // The order fixes the indices: 0 is the heading and 1 the longer text below it. The
    // information dialog's list has the same order.
    shell->_textosConfirmar = {
        UiParts::Label(UiParts::Box(scene, "texto1", ventana, {0, 280}, {800, 110}), "", 54),
        UiParts::Label(UiParts::Box(scene, "texto2", ventana, {0, 130}, {800, 180}), "", 40)};
    GameObject* inputObject = UiParts::Box(scene, "InputNombre", ventana, {0, -40}, {640, 110});
    UiParts::Picture(inputObject, UiParts::kLight, true);
    auto* input = inputObject->AddComponent<engine::ui::InputField>();
    input->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", inputObject), "", 44);
    input->placeholder = UiParts::LocalizedLabel(UiParts::Fill(scene, "Placeholder", inputObject),
                                                 "DRESSUP_CONTEXT_6", 40, UiParts::kTrack);
    // The name field and the rename button start hidden, so a plain question shows neither unless
    // they are switched on.
    inputObject->SetActive(false);
    GameObject* rename = Button(scene, "btnRename", ventana, {-300, -220}, {220, 120},
                                "DRESSUP_EDITOR_RENAME", life, [cj] { cj->renamePersonaje(); });
    rename->SetActive(false);
    // The click handler is empty on purpose of reuse: one button serves different questions, so
    // its action has to come from outside, through the object returned below.
    GameObject* confirmObject = Button(
        scene, "btnConfirmar", ventana, {0, -220}, {260, 120}, "DRESSUP_EDITOR_OK", life, [] {},
        UiParts::kGold);
    // Cancel goes through the shell's CerrarConfirmar, whereas the information dialog's button
    // simply hides its own screen.
    Button(scene, "btnCancelar", ventana, {300, -220}, {220, 120}, "DRESSUP_EDITOR_CANCEL",
           shellLife, [shell] { shell->CerrarConfirmar(); });
    confirmar->SetActive(false);

    GameObject* confirmacion = UiParts::Screen(scene, "PanelConfirmacion", canvas, UiParts::kShade);
    GameObject* info = Panel(scene, "Ventana", confirmacion, {0, 0}, {820, 620});
    shell->_textosConfirmacion = {
        UiParts::Label(UiParts::Box(scene, "Titulo", info, {0, 190}, {760, 110}), "", 56),
        UiParts::Label(UiParts::Box(scene, "Cuerpo", info, {0, 30}, {760, 200}), "", 40)};
    Button(
        scene, "btnCerrar", info, {0, -200}, {260, 120}, "DRESSUP_EDITOR_OK", shellLife,
        [confirmacion] { confirmacion->SetActive(false); }, UiParts::kGold);
    confirmacion->SetActive(false);
    // The values are matched to the struct's fields by position, so their order must follow its
    // declaration.
    return {confirmar, confirmacion, input, rename, confirmObject};
}

}  // namespace content::scenes::dressup
