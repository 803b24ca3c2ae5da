#pragma once
// What the XML codec needs to know of the game's records beyond their field
// descriptions: the element name of each record type, the text boxes that a
// sticker list may hold, and the member names of the enumerations they use.
// Include this (Helper.h does) before writing or reading records as XML.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/records/CoinType.h"
#include "data/records/ColorPanel.h"
#include "data/records/Elemento.h"
#include "data/records/ItemIndividual.h"
#include "data/records/Level.h"
#include "data/records/ObjetoDragable.h"
#include "data/records/ObjetoDragableLetra.h"
#include "data/records/Personaje.h"
#include "engine/serial/XmlCodec.h"

namespace engine::serial {

#define TOFFLINS_XML_TYPE_NAME(Record)                              \
    template <>                                                     \
    struct XmlTypeName<Record> {                                    \
        static constexpr std::string_view Get() { return #Record; } \
    };

TOFFLINS_XML_TYPE_NAME(ColorPanel)
TOFFLINS_XML_TYPE_NAME(Elemento)
TOFFLINS_XML_TYPE_NAME(ItemIndividual)
TOFFLINS_XML_TYPE_NAME(Level)
TOFFLINS_XML_TYPE_NAME(ObjetoDragable)
TOFFLINS_XML_TYPE_NAME(ObjetoDragableLetra)
TOFFLINS_XML_TYPE_NAME(Personaje)

#undef TOFFLINS_XML_TYPE_NAME

template <>
struct XmlDerivedTypes<ObjetoDragable> {
    using type = std::tuple<ObjetoDragableLetra>;
};

template <>
struct XmlEnumText<CoinType> {
    static std::string Name(CoinType coin) { return CoinTypeName(coin); }
    static std::optional<CoinType> Parse(std::string_view name) { return CoinTypeFromName(name); }
};

template <>
struct XmlEnumText<ItemIndividual::TipoItem> {
    static std::string Name(ItemIndividual::TipoItem tipo) {
        return ItemIndividual::TipoItemName(tipo);
    }
    static std::optional<ItemIndividual::TipoItem> Parse(std::string_view name) {
        return ItemIndividual::TipoItemFromName(name);
    }
};

}  // namespace engine::serial
