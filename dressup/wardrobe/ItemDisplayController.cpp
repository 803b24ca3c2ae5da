/*
 * Shows one clothing item on a preview of the body part it belongs to. ColocarItem takes the
 * category from the sprite's name, turns it into an index into `data`, and from that entry sets
 * the base picture, sizes and positions. Sweaters need extra work: two layers, a tint and a base
 * chosen by how much of the hands they leave visible. The chosen images and the last sizes and
 * positions stay in members between calls.
 */
#include "dressup/wardrobe/ItemDisplayController.h"

#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/editor/ManosController.h"
#include "engine/ui/RectTransform.h"

namespace {

struct BaseParaCategorias {
    const char* categorias;
    const char* tipo;
};

// Each row joins its category names with underscores and is searched as plain text.
constexpr BaseParaCategorias kBases[] = {
    {"boca_cejas_blush_ojos_aretes_lentes", "Face"},
    {"cabelloFrente_gorro", "Head"},
    {"sueter_bolsa_alas", "UpperBody"},
    {"zapatos_calcetines", "Leg"},
    {"falda_pantalon", "LowerBody"},
    {"collar", "Neck"},
};

// The order matters: a position here is the number used to index `data`. The category lookup never
// yields the last two, 7 and 8; ObtenerBaseCorrectaSueter picks those for sweaters.
constexpr const char* kTipos[] = {"Face",
                                  "Head",
                                  "UpperBody",
                                  "Leg",
                                  "LowerBody",
                                  "Neck",
                                  "Other",
                                  "UpperBodyNoArms",
                                  "UpperBodyHalfArms"};

void Colocar(engine::ui::Image* image, engine::Vector2 position, engine::Vector2 size) {
    if (!image) return;
    auto* rect = engine::ui::RectTransform::Of(image->gameObject());
    rect->transform()->localPosition = {position.x, position.y, 0};
    rect->SetSizeDelta(size);
}

}  // namespace

std::string ItemDisplayController::ObtenerTipoBaseParaCategoria(std::string_view categoria) {
    // The first row containing the text wins: "falda" gives "LowerBody". Part of a name matches as
    // well, and an empty category matches the first row, "Face".
    for (const auto& base : kBases)
        if (std::string_view(base.categorias).find(categoria) != std::string_view::npos)
            return base.tipo;
    return "Other";
}

int ItemDisplayController::ObtenerTipoSegunCategoria(std::string_view categoria) const {
    std::string tipo = ObtenerTipoBaseParaCategoria(categoria);
    // For example "collar" gives "Neck", which is position 5.
    for (int i = 0; i < static_cast<int>(std::size(kTipos)); ++i)
        if (tipo == kTipos[i]) return i;
    return static_cast<int>(TipoBase::Other);
}

int ItemDisplayController::ObtenerTipoIndexSegunTipoBase(int tipo) const {
    // Anything outside 1 to 8 falls back to entry 0, the face.
    return tipo >= 1 && tipo <= 8 ? tipo : 0;
}

void ItemDisplayController::SetImageAsset(const DisplayContainer& container) {
    assetBase = container.baseAsset;
    asset = container.asset;
    assetDouble = container.assetDouble;
}

void ItemDisplayController::ColocarItem(const engine::ui::SpritePtr& spriteItem, int AssetTipo) {
    // With an index out of range, the images chosen by an earlier call are used again.
    if (AssetTipo >= 0 && AssetTipo < static_cast<int>(displayers.size()))
        SetImageAsset(displayers[AssetTipo]);
    std::string nombre = spriteItem ? spriteItem->name : std::string();
    std::string categoria = ControlJuegoItems::obtenerNombreCategoria(nombre);
    int index = ObtenerTipoIndexSegunTipoBase(ObtenerTipoSegunCategoria(categoria));
    // Leaves the pictures as they are, although the container may already have been switched
    // above.
    if (index >= static_cast<int>(data.size())) return;
    const DataForDisplay& entry = data[index];
    baseSize = entry.baseSize;
    basePosition = entry.basePosition;
    for (size_t i = 0; i < entry.categories.size(); ++i) {
        // If no category matches, assetSize and assetPosition keep the values they had; if several
        // match, the last one wins.
        if (entry.categories[i] != categoria) continue;
        if (i < entry.sizes.size()) assetSize = entry.sizes[i];
        if (i < entry.positions.size()) assetPosition = entry.positions[i];
    }
    engine::ui::Image* base = assetBase.get();
    engine::ui::Image* item = asset.get();
    engine::ui::Image* second = assetDouble.get();
    if (base) base->sprite = entry.Base;
    if (item) item->sprite = spriteItem;
    Colocar(base, basePosition, baseSize);
    Colocar(item, assetPosition, assetSize);
    // The sweater's own picture goes to the second image, while the item image takes the tinted
    // skin layer and the base is replaced.
    if (categoria == sueter) {
        auto layers = ObtenerSpriteSueter(nombre);
        if (second) second->sprite = layers[0];
        if (item) item->sprite = layers[1];
        Colocar(second, {0, 0}, assetSize);
        if (item) item->color = kTinteSueter;
        if (base) base->sprite = ObtenerBaseCorrectaSueter(nombre);
    } else {
        // Replaces the layer and tint a sweater may have left in these shared images.
        if (second) second->sprite = mascara;
        if (item) item->color = {1, 1, 1, 1};
    }
}

std::array<engine::ui::SpritePtr, 2> ItemDisplayController::ObtenerSpriteSueter(
    const std::string& nombreItem) const {
    engine::ui::SpritePtr first = ControlJuegoItems::CargarSprite(sueter, nombreItem);
    // A sweater without skin gets `mascara`; otherwise the skin layer is the sprite named like the
    // item plus "_1".
    engine::ui::SpritePtr skin = ManosController::NollevaPielCompra(nombreItem)
                                     ? mascara
                                     : ControlJuegoItems::CargarSprite(sueter, nombreItem + "_1");
    return {first, skin};
}

engine::ui::SpritePtr ItemDisplayController::ObtenerBaseCorrectaSueter(
    const std::string& nombreItem) const {
    int hands = ManosController::obtenerManosQueVanCompra(nombreItem);
    // No hands uses entry 7 and half hands entry 8; other values are themselves the index. One
    // outside `data`, negative included, gives a null base.
    size_t index = hands == ManosController::NO_HANDS    ? 7
                   : hands == ManosController::HALF_HAND ? 8
                                                         : static_cast<size_t>(hands);
    return index < data.size() ? data[index].Base : nullptr;
}
