#pragma once
// The item vocabulary of the editor: item names parsed back into category
// and index, and where an item's sprites are found. Static, so scenes
// without an editor (the bubble game's wardrobe) use it too; ControlJuego
// carries these operations as its own.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

class ControlJuegoItems {
public:
    // Digits left after removing every ASCII letter and "_"; 0 when they don't parse.
    static int obtenerIndiceCategoria(std::string_view nombreObjeto);
    // Without digits and "_", and without "Compra" when the name has it.
    static std::string obtenerNombreCategoria(std::string_view nombreObjeto);
    // The catalogue list "Sprites/c/cCompra" then "Sprites/c/cCompra_atlas_1".
    static std::vector<engine::ui::SpritePtr> ObtenerSpriteCompra(std::string_view categoria);
    // That list's sprite paths, without loading them.
    static std::vector<std::string> RutasCompra(std::string_view categoria);
    // The sprite paths a category's option panel shows: its free items, then that list.
    static std::vector<std::string> RutasPanel(std::string_view categoria);
    // Element `indice` of that list (none past its end), loading that sprite alone.
    static engine::ui::SpritePtr SpriteCompra(std::string_view categoria, int indice);
    // An item's sprite for icons; none when it doesn't load.
    static engine::ui::SpritePtr obtenerSpriteItem(std::string_view nombreObjeto);
    static engine::ui::SpritePtr obtenerSpriteItem(std::string_view categoria, int indice);
    // The sprites worn for item `indice` of `tema` (a category, plus "Compra" for a
    // catalogue item): two for a sweater or body, else one. Anything that doesn't
    // load is the blank sprite.
    static std::vector<engine::ui::SpritePtr> obtenerSprite(std::string_view tema, int indice);
    // The blank sprite, "mascara".
    static engine::ui::SpritePtr Mascara();
    // "Sprites/" + category + "/" + name, none when not listed.
    static engine::ui::SpritePtr CargarSprite(std::string_view categoria, std::string_view nombre);
};
