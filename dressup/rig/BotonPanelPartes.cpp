/*
 * Switches between category item lists and changes the active layer's direction. Opening a panel
 * relies on the control currently selected in the event system: the list and button remembered
 * from the previous call are reset first, then the new ones are shown and remembered. Turning
 * works on the layer whose name is taken from the object tagged "panel".
 */
#include "dressup/rig/BotonPanelPartes.h"

#include <cmath>
#include <string>

#include "dressup/editor/EncontrarObjetoInactivo.h"
#include "dressup/editor/ItemText.h"
#include "dressup/rig/LayerFlip.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "services/audio/AudioManager.h"

namespace {

engine::GameObject* Seleccionado() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

void Mostrar(engine::GameObject* objeto, bool shown) {
    if (objeto) objeto->SetActive(shown);
}

}  // namespace

void BotonPanelPartes::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoClick();
}

void BotonPanelPartes::MostrarPanel(const std::string& nombrePanel) {
    engine::GameObject* seleccionado = Seleccionado();
    // The click sound and the turn button belong to the panel's own button, for example "Btnfalda"
    // for panel "falda".
    if (seleccionado && seleccionado->name == "Btn" + nombrePanel) {
        Click();
        if (btngirar && !btngirar->activeSelf()) btngirar->SetActive(true);
    }
    // The old list and button are reset before the new ones are set, so choosing the same category
    // again still ends with its list shown and its button marked.
    Mostrar(panelAnterior.get(), false);
    if (!nombreBotonAnterior.empty() && nombreBotonAnterior != "btnConfirmar")
        cambiarImagen(false, nombreBotonAnterior);
    if (seleccionado && !dressup::Contains(seleccionado->name, "Comprar") &&
        !dressup::Contains(seleccionado->name, "Confirmar"))
        cambiarImagen(true, seleccionado->name);
    engine::GameObject* opciones = engine::GameObject::Find("PanelOpciones");
    engine::GameObject* lista =
        EncontrarObjetoInactivo::EncontrarObjeto(opciones, "ScrollRectOpciones" + nombrePanel);
    Mostrar(lista, true);
    // The panel name is searched for inside the joined list, so a fragment such as "cabello"
    // matches too.
    if (dressup::Contains(itemsColor, nombrePanel)) {
        Mostrar(btnColor.get(), true);
    } else {
        Mostrar(btnColor.get(), false);
        Mostrar(btninfoColor.get(), false);
    }
    if (!seleccionado) {
        panelAnterior = nullptr;
        nombreBotonAnterior.clear();
        return;
    }
    panelAnterior = lista;
    // A purchase button is remembered as empty because its image was not changed, so the next call
    // has nothing to restore.
    nombreBotonAnterior =
        dressup::Contains(seleccionado->name, "Comprar") ? "" : seleccionado->name;
}

void BotonPanelPartes::cambiarImagen(bool activo, const std::string& nombre) {
    engine::GameObject* objeto = engine::GameObject::Find(nombre);
    auto* image = objeto ? objeto->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    auto sheet =
        engine::SpriteSheets::LoadAll(activo ? "Sprites/fondo/fondo" : "Sprites/botones/botones");
    // The selected look is sprite 3 of one sheet and the normal look sprite 53 of another. A sheet
    // too short for its index leaves the image as it was.
    size_t indice = activo ? 3 : 53;
    if (indice < sheet.size()) image->sprite = sheet[indice];
}

void BotonPanelPartes::rotarObjetoActivo() {
    Click();
    engine::GameObject* panel = engine::GameObject::FindWithTag("panel");
    // The layer name follows a five-character prefix: "PANELfalda" gives "falda".
    if (!panel || panel->name.size() < 5) return;
    const std::string capaNombre = panel->name.substr(5);
    engine::GameObject* capa = engine::GameObject::Find(capaNombre);
    if (!capa) return;
    engine::Transform* t = capa->transform();
    if (capaNombre != "sostener") {
        dressup::PonerGiro(t, !dressup::EstaGirado(t));
        return;
    }
    // The held object is moved to the mirrored x and swung, instead of being flipped like other
    // layers.
    t->localPosition = {-t->localPosition.x, t->localPosition.y, 0};
    // Brings the angle into 0 to 360 before the comparison, so -30 counts as 330. The swing then
    // goes back and forth: 60 becomes 180, and 180 becomes 60 again.
    float angulo = std::fmod(std::fmod(t->localRotation, 360.0f) + 360.0f, 360.0f);
    engine::Log::Info(std::to_string(angulo));
    t->localRotation += angulo > 121 ? -120.0f : 120.0f;
}
