/*
 * Turns an item name into a category and an index, and turns those into sprite paths under
 * "Sprites/". Lookups by position go through RutasCompra, so the order of its list decides what an
 * index means; lookups by name go through CargarSprite. The class keeps no state of its own, and
 * lists are built afresh on each call. Icon lookups may return null, while obtenerSprite fills its
 * gaps with the blank sprite.
 */
#include "dressup/editor/ControlJuegoItems.h"

#include "dressup/editor/ItemText.h"
#include "dressup/editor/ManosController.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheets.h"

using engine::ui::SpritePtr;

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Path(std::string_view categoria, std::string_view nombre) {
    return "Sprites/" + std::string(categoria) + "/" + std::string(nombre);
}

}  // namespace

int ControlJuegoItems::obtenerIndiceCategoria(std::string_view nombreObjeto) {
    std::string digits;
    // Separate runs of digits are joined: "sueterCompra_12" gives 12, but "ojos_1_1" gives 11. The
    // result is an index only for names that hold a single number.
    for (char c : nombreObjeto)
        if (!IsAsciiLetter(c) && c != '_') digits += c;
    return dressup::ParseInt32OrZero(digits);
}

std::string ControlJuegoItems::obtenerNombreCategoria(std::string_view nombreObjeto) {
    std::string categoria;
    for (char c : nombreObjeto)
        if (!(c >= '0' && c <= '9') && c != '_') categoria += c;
    if (dressup::Contains(nombreObjeto, "Compra"))
        categoria = dressup::RemoveAll(categoria, "Compra");
    return categoria;
}

std::vector<std::string> ControlJuegoItems::RutasCompra(std::string_view categoria) {
    std::string family = Path(categoria, std::string(categoria) + "Compra");
    std::vector<std::string> paths = engine::SpriteSheets::ListedPaths(family);
    // An empty first list ends the search, even if the "_atlas_1" list has entries. Otherwise
    // indices run on across both lists: with 40 paths in the first, index 40 is the first path of
    // the second.
    if (paths.empty()) return paths;
    for (std::string& more : engine::SpriteSheets::ListedPaths(family + "_atlas_1"))
        paths.push_back(std::move(more));
    return paths;
}

std::vector<std::string> ControlJuegoItems::RutasPanel(std::string_view categoria) {
    std::vector<std::string> paths = engine::SpriteSheets::ListedPaths(Path(categoria, categoria));
    for (std::string& compra : RutasCompra(categoria)) paths.push_back(std::move(compra));
    return paths;
}

std::vector<SpritePtr> ControlJuegoItems::ObtenerSpriteCompra(std::string_view categoria) {
    std::vector<SpritePtr> list;
    for (const std::string& path : RutasCompra(categoria))
        list.push_back(engine::render::SpriteLibrary::Load(path));
    return list;
}

SpritePtr ControlJuegoItems::SpriteCompra(std::string_view categoria, int indice) {
    std::vector<std::string> paths = RutasCompra(categoria);
    if (indice < 0 || indice >= static_cast<int>(paths.size())) return nullptr;
    return engine::render::SpriteLibrary::Load(paths[static_cast<size_t>(indice)]);
}

SpritePtr ControlJuegoItems::obtenerSpriteItem(std::string_view nombreObjeto) {
    std::string categoria = obtenerNombreCategoria(nombreObjeto);
    // For these two the number is a position in the catalogue list, so "aretesCompra_3" is element
    // 3 whatever that picture is called.
    if (categoria == "sueter" || categoria == "aretes")
        return SpriteCompra(categoria, obtenerIndiceCategoria(nombreObjeto));
    return CargarSprite(categoria, nombreObjeto);
}

SpritePtr ControlJuegoItems::obtenerSpriteItem(std::string_view categoria, int indice) {
    // Only "sueter" goes by position here; "aretes" with 3 loads the name "aretesCompra_3". Both
    // routes lead to catalogue items, so a free item needs the overload that takes a name.
    if (categoria == "sueter") return SpriteCompra(categoria, indice);
    return CargarSprite(categoria, std::string(categoria) + "Compra_" + std::to_string(indice));
}

std::vector<SpritePtr> ControlJuegoItems::obtenerSprite(std::string_view tema, int indice) {
    // With "sueterCompra" and 3, the folder is "sueter", the picture "sueterCompra_3" and the
    // second layer "sueterCompra_3_1".
    std::string base = dressup::RemoveAll(std::string(tema), "Compra");
    std::string infix = dressup::Contains(tema, "Compra") ? "Compra" : "";
    std::string nombre = base + infix + "_" + std::to_string(indice);
    std::vector<SpritePtr> sprites{CargarSprite(base, nombre)};
    if (base == "sueter" || base == "cuerpo") {
        sprites.push_back(ManosController::NollevaPiel(tema, indice)
                              ? Mascara()
                              : CargarSprite(base, nombre + "_1"));
    }
    // A picture that did not load is drawn as nothing, never as a bare rectangle.
    for (SpritePtr& sprite : sprites)
        if (!sprite) sprite = Mascara();
    return sprites;
}

SpritePtr ControlJuegoItems::Mascara() {
    if (auto* refs = ReferenciasGraficasManager::Instance()) return refs->Mascara();
    // Scenes without the editor's references (the bubble game's prize panel) take the drawn
    // blank, so an empty layer shows nothing rather than a white square.
    return engine::render::SpriteLibrary::Load("Sprites/botones/mascara");
}

SpritePtr ControlJuegoItems::CargarSprite(std::string_view categoria, std::string_view nombre) {
    return engine::render::SpriteLibrary::Load(Path(categoria, nombre));
}
