// The saved colour palette of the editor's colour picker.

#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "data/smallvalues/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kPalette = "Colores_addded_new";

// The stored palette; none when it is there but doesn't read.
std::optional<std::vector<ColorPanel>> Palette() {
    if (!engine::PlayerPrefs::HasKey(kPalette)) {
        StoredValue::Write(kPalette, std::vector<ColorPanel>{});
        return std::vector<ColorPanel>{};
    }
    auto stored = StoredValue::Read<std::vector<ColorPanel>>(kPalette);
    if (!stored) engine::Log::Error("The colour palette doesn't read; it is left as it is");
    return stored;
}

}  // namespace

std::vector<ColorPanel> ManejadorDatos::ObtenerColores() {
    return Palette().value_or(std::vector<ColorPanel>{});
}

bool ManejadorDatos::agregarColor(const ColorPanel& color) {
    auto palette = Palette();
    if (!palette) return false;
    palette->push_back(color);
    StoredValue::Write(kPalette, *palette);
    return true;
}

bool ManejadorDatos::borrarColor(const ColorPanel& color) {
    auto palette = Palette();
    if (!palette) return false;
    auto found = std::find(palette->begin(), palette->end(), color);
    if (found == palette->end()) return false;
    palette->erase(found);
    StoredValue::Write(kPalette, *palette);
    return true;
}
