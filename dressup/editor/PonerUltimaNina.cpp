/*
 * Rebuilds a saved character on a base rig whose layers are found by name. The first frame fetches
 * the last saved character, if there is one, and hands it to Poner. Poner first sorts the layers,
 * then goes through the saved parts and applies flip, sprites, colours and position to each part's
 * layer. Sweater and body are each split over two layers, so they take two sprites, and the hands
 * layer follows the sweater's sprite and the body's colour.
 */
#include "dressup/editor/PonerUltimaNina.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/editor/ItemText.h"
#include "dressup/rig/LayerFlip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

void PonerSprite(engine::GameObject* capa, const engine::ui::SpritePtr& sprite) {
    if (!capa) return;
    if (auto* image = capa->GetComponent<engine::ui::Image>()) image->sprite = sprite;
}

void Tenir(engine::GameObject* capa, const engine::Color& color) {
    if (!capa) return;
    if (auto* image = capa->GetComponent<engine::ui::Image>()) image->color = color;
}

// Looks at direct children only. A null parent gives null, so calls can be nested without checks
// in between.
engine::GameObject* Hijo(engine::GameObject* padre, const std::string& nombre) {
    if (!padre) return nullptr;
    for (engine::Transform* child : padre->transform()->children())
        if (child->gameObject()->name == nombre) return child->gameObject();
    return nullptr;
}

// Counts the given object itself plus all its descendants at any depth.
int Objetos(engine::GameObject* raiz) {
    int n = 1;
    for (engine::Transform* child : raiz->transform()->children())
        n += Objetos(child->gameObject());
    return n;
}

}  // namespace

void PonerUltimaNina::Start() {
    std::optional<Personaje> ultimo = ManejadorDatos::Instance().ObtenerUltimoPersonaje();
    if (ultimo) Poner(*ultimo);
}

engine::GameObject* PonerUltimaNina::Capa(const std::string& nombre) const {
    engine::GameObject* base = _personajeBase.get();
    if (nombre == "sueter_0") return Hijo(Hijo(base, "sueter"), nombre);
    if (nombre == "cuerpo_1") return Hijo(Hijo(base, "cuerpo"), nombre);
    return Hijo(base, nombre);
}

void PonerUltimaNina::Ordenar(const std::vector<std::string>& orden) {
    engine::GameObject* base = _personajeBase.get();
    // Objetos also counts the base and the nested layers. With 30 direct layers plus "sueter_0"
    // and "cuerpo_1", it returns 33 and n is 30, the number of direct children.
    int n = Objetos(base) - 3;
    for (int k = 0; k < n && k < static_cast<int>(orden.size()); ++k) {
        engine::Log::Info(orden[k]);
        // The entry is skipped but k still advances, so later layers keep the index of their place
        // in the saved list.
        if (orden[k] == "cabeza") continue;
        if (engine::GameObject* capa = Hijo(base, orden[k])) capa->transform()->SetSiblingIndex(k);
    }
}

void PonerUltimaNina::Vestir(const std::string& categoria, const std::string& nombreDado) {
    // A name containing "manosBASE" is handled as the blank item.
    std::string nombre = dressup::Contains(nombreDado, "manosBASE") ? "mascara" : nombreDado;
    engine::GameObject* capa = Capa(categoria);
    if (nombre == "mascara") {
        PonerSprite(capa, _Mascara);
        // Blanking the sweater must also clear its nested layer and bring back the plain hands, or
        // parts of the former sweater would stay visible.
        if (categoria == "sueter") {
            PonerSprite(Capa("sueter_0"), _Mascara);
            PonerSprite(Capa("manos"), _ManosSimples);
        }
        return;
    }
    std::string infix = dressup::Contains(nombre, "Compra") ? "Compra" : "";
    std::string base = dressup::RemoveAll(categoria, "Compra");
    // For category "falda" and name "faldaCompra_12" the infix is "Compra", the prefix
    // "faldaCompra_" and the index 12, so the sprites come from obtenerSprite("faldaCompra", 12).
    // A name without the prefix gives index 0.
    std::string prefijo = base + infix + "_";
    size_t at = nombre.find(prefijo);
    int indice =
        at == std::string::npos ? 0 : dressup::ParseInt32OrZero(nombre.substr(at + prefijo.size()));
    std::vector<engine::ui::SpritePtr> sprites =
        ControlJuegoItems::obtenerSprite(base + infix, indice);
    // Missing sprites become the blank one here, before the sweater branch looks at sprites[1] to
    // choose the hands.
    for (auto& sprite : sprites)
        if (!sprite || sprite->name == "mascara") sprite = _Mascara;
    // The order differs by category: a sweater's main layer takes sprites[1] and its nested layer
    // sprites[0], while a body's main layer takes sprites[0].
    if (base == "sueter" && sprites.size() > 1) {
        PonerSprite(capa, sprites[1]);
        PonerSprite(Capa("sueter_0"), sprites[0]);
        bool sinPiel = !sprites[1] || sprites[1]->name == "mascara";
        PonerSprite(Capa("manos"), sinPiel ? _ManosSimples : _ManosMedias);
    } else if (base == "cuerpo" && sprites.size() > 1) {
        PonerSprite(capa, sprites[0]);
        PonerSprite(Capa("cuerpo_1"), sprites[1]);
    } else if (!sprites.empty()) {
        PonerSprite(capa, sprites[0]);
    }
}

void PonerUltimaNina::Poner(const Personaje& personaje) {
    if (!_personajeBase) return;
    if (personaje.ordenPartes) Ordenar(*personaje.ordenPartes);
    // The saved order has been applied by now, even for a character without parts.
    if (!personaje.elementos) return;
    for (const Elemento& parte : *personaje.elementos) {
        const std::string categoria = TextOrEmpty(parte.categoria);
        engine::GameObject* capa = Capa(categoria);
        if (!capa) continue;
        if (parte.rotado) dressup::PonerGiro(capa->transform(), true);
        if (categoria != "base") Vestir(categoria, TextOrEmpty(parte.nombre));
        if (categoria != "fondo" && parte.color) {
            const std::vector<engine::Color>& colores = *parte.color;
            if (categoria == "sueter") {
                // Colours follow the same order as the sweater's sprites: the second for the main
                // layer, the first for "sueter_0".
                if (colores.size() > 1) Tenir(capa, colores[1]);
                if (!colores.empty()) Tenir(Capa("sueter_0"), colores[0]);
            } else if (!colores.empty()) {
                Tenir(capa, colores[0]);
                // Hands and ears share the body's colour. A part listed later with its own colour
                // for one of these layers overrides it.
                if (categoria == "cuerpo") {
                    Tenir(Capa("manos"), colores[0]);
                    Tenir(Capa("orejas"), colores[0]);
                }
            }
        }
        // A saved position of exactly (0, 0, 0) leaves the layer where the rig placed it; the
        // background is not moved at all.
        bool enOrigen = parte.posicion.x == 0 && parte.posicion.y == 0 && parte.posicion.z == 0;
        if (!enOrigen && categoria != "fondo") capa->transform()->localPosition = parte.posicion;
    }
}
