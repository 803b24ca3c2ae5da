// The saved colour palette of the editor's colour picker.

#include <algorithm>
#include <utility>

#include "data/smallvalues/ManejadorDatos.h"
#include "data/smallvalues/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kPalette = "Colores_addded_new";

bool paletaNueva = false;  // a damaged palette was replaced, the player not told yet

// The stored palette. A damaged one is set aside and an empty one started.
std::vector<ColorPanel> Palette() {
    if (engine::PlayerPrefs::HasKey(kPalette)) {
        if (auto stored = StoredValue::Read<std::vector<ColorPanel>>(kPalette))
            return std::move(*stored);
        StoredValue::KeepAside(kPalette, "The colour palette");
        paletaNueva = true;
    }
    StoredValue::Write(kPalette, std::vector<ColorPanel>{});
    return {};
}

}  // namespace

std::vector<ColorPanel> ManejadorDatos::ObtenerColores() {
    return Palette();
}

bool ManejadorDatos::agregarColor(const ColorPanel& color) {
    auto palette = Palette();
    palette.push_back(color);
    return StoredValue::Write(kPalette, palette);
}

bool ManejadorDatos::borrarColor(const ColorPanel& color) {
    auto palette = Palette();
    auto found = std::find(palette.begin(), palette.end(), color);
    if (found == palette.end()) return false;
    palette.erase(found);
    return StoredValue::Write(kPalette, palette);
}

bool ManejadorDatos::TomarAvisoPaletaNueva() {
    return std::exchange(paletaNueva, false);
}
