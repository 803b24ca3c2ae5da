/*
 * Keeps a name index of the character's layers and reads or changes their sibling order.
 * ConstruirCapas walks the tree once and fills layers, capasActuales and nombrelayer, which share
 * the same positions; the methods that need the index call it first, so it is built on demand if
 * Start has not run. Lookups by name go through obtenerItem, either on the indexed editor
 * character or on the direct children of a given root. Saving reads the order with
 * ObtenerOrdenCapas, and ordenarCapas applies such a list again.
 */
#include "dressup/rig/moverCapa.h"

#include <functional>

#include "dressup/editor/ItemText.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

// Leaves out the root and the sub-parts, which obtenerItem reaches through their parent layer
// instead of the index.
bool EsCapa(const std::string& name) {
    return !dressup::Contains(name, "Personaje") && !dressup::Contains(name, "_0") &&
           !dressup::Contains(name, "_1") && name != "cabeza" && name != "Gorro1";
}

}  // namespace

void moverCapa::Awake() {
    Registration::Claim(this);
}

void moverCapa::ConstruirCapas() {
    // Without a character built_ stays false, so a later call tries again.
    if (built_ || !personaje) return;
    built_ = true;
    layers.clear();
    // The root and its active descendants, root first, depth first.
    std::function<void(GameObject*)> walk = [&](GameObject* object) {
        // An inactive object is skipped with its whole subtree, and since the index is built once,
        // activating it later does not add it. An object that is active but not a layer still has
        // its children visited.
        if (!object->activeSelf()) return;
        if (EsCapa(object->name)) layers.emplace_back(object);
        for (engine::Transform* child : object->transform()->children()) walk(child->gameObject());
    };
    walk(personaje.get());
    capasActuales.clear();
    nombrelayer.clear();
    for (size_t i = 0; i < layers.size(); ++i) {
        capasActuales.push_back(layers[i]->name);
        // If two layers share a name, the later index replaces the earlier one.
        nombrelayer[layers[i]->name] = static_cast<int>(i);
    }
}

GameObject* moverCapa::obtenerItem(std::string_view nombre) {
    ConstruirCapas();
    if (nombre == "fondo") return fondo.get();
    if (nombre == "piso") return piso.get();
    if (nombre == "cuerpo_0" || nombre == "cuerpo_1" || nombre == "cabeza")
        return Child(obtenerItem("cuerpo"), nombre);
    // For "sueter_0" the suffix is removed, the layer "sueter" is looked up, and its child
    // "sueter_0" is returned.
    if (dressup::Contains(nombre, "_0"))
        return Child(obtenerItem(dressup::RemoveAll(std::string(nombre), "_0")), nombre);
    auto found = nombrelayer.find(nombre);
    if (found == nombrelayer.end() || found->second >= static_cast<int>(layers.size()))
        return nullptr;
    return layers[found->second].get();
}

// Searches by parent and child names under raiz rather than in the index, so it also works for a
// room character. The background is the shared one whatever the root.
GameObject* moverCapa::obtenerItem(std::string_view nombre, GameObject* raiz) {
    if (nombre == "fondo") return fondo.get();
    if (nombre == "cuerpo_1") return Child(Child(raiz, "cuerpo"), "cuerpo_1");
    if (dressup::Contains(nombre, "_0"))
        return Child(Child(raiz, dressup::RemoveAll(std::string(nombre), "_0")), nombre);
    return Child(raiz, nombre);
}

GameObject* moverCapa::Raiz(std::string_view nombre) const {
    if (nombre == "Personaje") return personaje.get();
    return Child(personajesEscena.get(), nombre);
}

std::vector<std::string> moverCapa::ObtenerOrdenCapas() {
    ConstruirCapas();
    // The list is addressed by sibling index: a layer at sibling 2 goes to orden[2]. Slots that no
    // layer claims stay empty, and an index beyond the list is dropped.
    std::vector<std::string> orden(capasActuales.size());
    for (const std::string& nombre : capasActuales) {
        GameObject* capa = obtenerItem(nombre);
        if (!capa) continue;
        int index = capa->transform()->GetSiblingIndex();
        if (index >= 0 && index < static_cast<int>(orden.size())) orden[index] = nombre;
    }
    return orden;
}

void moverCapa::ordenarCapas(const std::vector<std::string>& orden, std::string_view nombreRaiz) {
    ordenarCapas(orden, Raiz(nombreRaiz));
}

void moverCapa::ordenarCapas(const std::vector<std::string>& orden, GameObject* raiz) {
    ConstruirCapas();
    if (!raiz) return;
    // A record shorter than the layer list, or naming a missing layer, places what it can.
    size_t n = std::min(capasActuales.size(), orden.size());
    // Going upwards matters: while no name is skipped, the object moved to slot k comes from k or
    // later, so those already placed below k keep their slots.
    for (size_t k = 0; k < n; ++k) {
        if (orden[k] == "cabeza") continue;
        if (GameObject* capa = Child(raiz, orden[k]))
            capa->transform()->SetSiblingIndex(static_cast<int>(k));
    }
}

// Moves through the editor do not alter capasActuales, so this brings back the order found when
// the index was built.
void moverCapa::ReestablecerCapas() {
    ConstruirCapas();
    for (size_t k = 0; k < capasActuales.size(); ++k)
        if (GameObject* capa = obtenerItem(capasActuales[k]))
            capa->transform()->SetSiblingIndex(static_cast<int>(k));
}

GameObject* moverCapa::CapaDelPanel() const {
    GameObject* panel = GameObject::FindWithTag("panel");
    // The first five characters are cut off to get the category, so a panel named "panelsueter"
    // gives "sueter"; a shorter name gives no layer.
    if (!panel || panel->name.size() < 5) return nullptr;
    return const_cast<moverCapa*>(this)->obtenerItem(panel->name.substr(5));
}

void moverCapa::moverCapaAbajo() {
    GameObject* capa = CapaDelPanel();
    if (!capa) return;
    int index = capa->transform()->GetSiblingIndex();
    capa->transform()->SetSiblingIndex(index > 0 ? index - 1 : 0);
    engine::Log::Info(capa->name);
}

void moverCapa::moverCapaArriba() {
    GameObject* capa = CapaDelPanel();
    if (!capa) return;
    int index = capa->transform()->GetSiblingIndex();
    // The last indexed position is the upper limit, so a layer already there does not move.
    if (index != static_cast<int>(layers.size()) - 1) capa->transform()->SetSiblingIndex(index + 1);
}

void moverCapa::mostrarMenu() {
    if (menu) menu->SetActive(!menu->activeSelf());
}

void moverCapa::mostrarMenuPos() {
    if (menuPos) menuPos->SetActive(!menuPos->activeSelf());
}
