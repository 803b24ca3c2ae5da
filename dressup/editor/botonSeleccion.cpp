/*
 * Gives each category button its normal or selected image. The first instance registers itself and
 * survives scene changes, while a later one destroys its own object. A request loads both sprite
 * sheets if needed, turns the category name into an index and reads that index from the chosen
 * sheet, so both sheets must keep the same order.
 */
#include "dressup/editor/botonSeleccion.h"

#include <array>
#include <utility>

#include "engine/render/SpriteSheets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void botonSeleccion::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void botonSeleccion::Cargar() {
    if (loaded_) return;
    // Set before loading, so the sheets are requested once even if they come back empty.
    loaded_ = true;
    normales = engine::SpriteSheets::LoadAll("Sprites/botones/categoria");
    seleccionados = engine::SpriteSheets::LoadAll("Sprites/botones/categoriaSeleccion");
}

int botonSeleccion::categoriaR(std::string_view categoria) {
    // Positions in the sheets, matched by exact, case-sensitive name. Some categories share a
    // picture, such as "cachetes" and "blush" at 7; index 36 is not used.
    static constexpr std::array<std::pair<std::string_view, int>, 43> kIndex = {{
        {"alas", 0},          {"ojos", 1},      {"colitas", 2},    {"cabelloAtras", 3},
        {"cabelloFrente", 4}, {"orejas", 5},    {"nariz", 6},      {"cachetes", 7},
        {"blush", 7},         {"cejas", 8},     {"faldaLarga", 9}, {"falda", 10},
        {"boca", 11},         {"collar", 12},   {"lentes", 13},    {"gorro", 14},
        {"aretes", 15},       {"pantalon", 16}, {"zapatos", 17},   {"calcetines", 18},
        {"bufanda", 19},      {"sueter", 20},   {"mandil", 21},    {"camiseta", 22},
        {"vestido", 23},      {"mueble", 24},   {"estantes", 24},  {"bolsa", 25},
        {"usuario", 26},      {"sticker", 27},  {"texto", 28},     {"fondo", 29},
        {"extra", 30},        {"cuerpo", 31},   {"sillon", 32},    {"animal", 33},
        {"Pet", 33},          {"piso", 34},     {"personaje", 35}, {"ventana", 37},
        {"cuernos", 38},      {"objeto", 39},   {"comida", 40},
    }};
    for (const auto& [name, index] : kIndex)
        if (name == categoria) return index;
    // An unknown category gets index 0, the same picture as "alas".
    return 0;
}

engine::ui::SpritePtr botonSeleccion::devolverBotonSeleccionado(std::string_view categoria,
                                                                bool seleccionado) {
    // Makes a request work even before this component's first frame.
    Cargar();
    const auto& list = seleccionado ? seleccionados : normales;
    int index = categoriaR(categoria);
    // A short sheet gives null: "ventana" is 37, so a sheet of 37 sprites, ending at index 36, has
    // none for it.
    return index < static_cast<int>(list.size()) ? list[index] : nullptr;
}
