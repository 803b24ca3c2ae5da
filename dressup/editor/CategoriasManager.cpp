/*
 * Holds the category lists and answers which class a category belongs to. The lists are static and
 * built on first use, so the queries work without a scene instance. Each class is flattened into
 * one text for substring tests, while the drag class also stays a list because nombreCategoriaDrag
 * needs its separate members and their order.
 */
#include "dressup/editor/CategoriasManager.h"

#include <initializer_list>

#include "engine/scene/World.h"

namespace {

// Every member gets the separator, the last one too: "alas" and "cuernos" become "alas_cuernos_".
std::string Joined(std::initializer_list<const char*> members) {
    std::string text;
    for (const char* member : members) text += std::string(member) + "_";
    return text;
}

}  // namespace

const std::vector<std::string>& CategoriasManager::Wearable() {
    static const std::vector<std::string> categorias = {
        "cuerpo",     "boca",    "cejas",  "blush",    "cabelloFrente", "cabelloAtras",
        "colitas",    "ojos",    "orejas", "camiseta", "vestido",       "falda",
        "pantalon",   "aretes",  "lentes", "gorro",    "collar",        "sueter",
        "calcetines", "zapatos", "bolsa",  "alas",     "cuernos",
    };
    return categorias;
}

void CategoriasManager::Awake() {
    // The first instance keeps the registration; a later one destroys its whole game object, not
    // just this component.
    if (Registration::Get())
        engine::Object::Destroy(gameObject());
    else
        Registration::Claim(this);
}

const CategoriasManager::Textos& CategoriasManager::Clases() {
    static const Textos textos = [] {
        Textos t;
        t._itemsDragArray = {"sticker", "mueble", "ventana", "estantes", "extra", "animal",
                             "comida",  "texto",  "Pet",     "sillon",   "objeto"};
        t._itemsCara = Joined({"cuerpo", "boca", "cejas", "blush", "cabelloFrente", "gorro",
                               "collar", "cachetes", "aretes", "orejas", "cuernos", "nariz"});
        t._itemsNoP = Joined({"sticker", "piel", "letras", "fondo", "piso", "extra", "animal",
                              "personaje", "Personaje", "comida", "texto", "base", "cuerpo"});
        // Built from the array, so the list and the text of the drag class can't drift apart.
        for (const auto& member : t._itemsDragArray) t._itemsDrag += member + "_";
        t._itemsColor = Joined(
            {"cejas", "cuernos", "alas", "cabelloFrente", "cabelloAtras", "colitas", "cuerpo"});
        t._itemsPorComprar = Joined({"alas", "cuernos"});
        t._itemsEscena = Joined({"fondo", "piso", "base", "extra", "animal", "Letras", "Letras",
                                 "mueble", "sillon", "comida", "objeto", "estantes", "ventana",
                                 "sticker", "texto", "Pet"});
        t._itemsSinBlanco =
            Joined({"fondo", "base", "extra", "animal", "Letras", "Letras", "muebles", "estantes",
                    "ventana", "sticker", "texto", "Pet", "ojos", "cuerpo", "comida"});
        t._itemsFondo = Joined({"fondo", "piso", "base"});
        t._itemsFurniture = Joined({"fondo", "piso", "mueble", "muebles", "comida", "objeto",
                                    "estantes", "ventana", "sillon"});
        return t;
    }();
    return textos;
}

bool CategoriasManager::EsUnaCategoria(std::string_view categoria) {
    std::string plain(categoria);
    // The search restarts from the beginning after each removal, so a "btn" formed by joining the
    // remains goes too: "bbtntn" becomes "btn" and then empty.
    for (size_t at; (at = plain.find("btn")) != std::string::npos;) plain.erase(at, 3);
    for (const auto& c : Wearable())
        if (c == plain) return true;
    // The wearable test above needs the whole name, but this one accepts parts: "btnmueb" becomes
    // "mueb" and passes through "mueble". A text of just "btn" becomes empty and passes as well.
    return EsUnaCategoriaDrag(plain);
}

std::string CategoriasManager::nombreCategoriaDrag(std::string_view idDrag) {
    std::string found;
    // The loop doesn't stop at a match, so list order decides between several: "extra_mueble"
    // gives "extra", which is listed after "mueble". Reordering the array changes such results.
    for (const auto& member : Clases()._itemsDragArray)
        if (idDrag.find(member) != std::string_view::npos) found = member;
    return found;
}
