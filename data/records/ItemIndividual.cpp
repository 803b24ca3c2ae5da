/*
 * Builds catalogue items and gives them a hash, a readable line of text and names for their types.
 * The hash uses the name alone, as equality does, so equal items land in the same bucket of a hash
 * container.
 */
#include "data/records/ItemIndividual.h"

#include <utility>

#include "engine/core/NumberText.h"
#include "engine/serial/EnumNames.h"

namespace {

using TipoItem = ItemIndividual::TipoItem;

// Added to the name's hash, so an item without a name hashes to this.
constexpr uint32_t kHashSeed = static_cast<uint32_t>(-1597784800);

// FNV-1a over the name's bytes; the hash only lives in memory.
uint32_t TextHash(const RecordText& text) {
    // A missing name gives 0, while an empty one skips the loop and gives the starting value
    // 2166136261, so the two hash differently.
    if (!text) return 0;
    uint32_t hash = 2166136261u;
    // The unsigned type matters: a signed char above 127 would be sign-extended and flip the upper
    // bits of the hash. The multiplication wraps at 32 bits.
    for (unsigned char c : *text) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

ItemIndividual::ItemIndividual(std::string nombre) : nombre(std::move(nombre)) {}

ItemIndividual::ItemIndividual(int32_t indice, std::string nombre, std::string categoria,
                               int32_t precio, bool disponible, std::string paquete, TipoItem tipo)
    : indice(indice),
      precio(precio),
      nombre(std::move(nombre)),
      categoria(std::move(categoria)),
      disponible(disponible),
      paquete(std::move(paquete)),
      tipo(tipo) {}

// Same fields in another argument order; the type of the second argument, number or string,
// selects the overload.
ItemIndividual::ItemIndividual(int32_t indice, int32_t precio, std::string nombre,
                               std::string categoria, std::string paquete, bool disponible,
                               TipoItem tipo)
    : ItemIndividual(indice, std::move(nombre), std::move(categoria), precio, disponible,
                     std::move(paquete), tipo) {}

// The type becomes Ad even when porAd is false.
ItemIndividual::ItemIndividual(int32_t indice, std::string nombre, std::string categoria,
                               int32_t precio, bool disponible, bool porAd)
    : indice(indice),
      precio(precio),
      nombre(std::move(nombre)),
      categoria(std::move(categoria)),
      disponible(disponible),
      porAd(porAd),
      tipo(TipoItem::Ad) {}

int32_t ItemIndividual::GetHashCode() const {
    // The sum is unsigned so that overflow wraps instead of being undefined.
    return static_cast<int32_t>(TextHash(nombre) + kHashSeed);
}

std::string ItemIndividual::ToString() const {
    using engine::NumberText;
    return "indice: " + NumberText::FormatInt(indice) +
           ", precio: " + NumberText::FormatInt(precio) + ", nombre: " + TextOrEmpty(nombre) +
           ", categoria: " + TextOrEmpty(categoria) +
           ", disponible: " + NumberText::FormatBool(disponible) +
           ", paquete: " + TextOrEmpty(paquete) + ", porAd: " + NumberText::FormatBool(porAd) +
           ", tipo: " + TipoItemName(tipo);
}

std::string ItemIndividual::TipoItemName(TipoItem tipo) {
    auto name = engine::serial::EnumName(tipo);
    if (!name.empty()) return std::string(name);
    // A value without a name, such as 9, is written as its number.
    return engine::NumberText::FormatInt(static_cast<int32_t>(tipo));
}

std::optional<ItemIndividual::TipoItem> ItemIndividual::TipoItemFromName(std::string_view name) {
    return engine::serial::ParseEnumName<TipoItem>(name);
}
