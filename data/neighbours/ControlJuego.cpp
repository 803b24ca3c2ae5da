/*
 * Decides whether a name is refused, through three tests in turn: equality with a layer name, a
 * search for refused characters, and a blank check that has the last word.
 */
#include "data/neighbours/ControlJuego.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 27> kLayerNames = {
    "cola",    "alas",     "cabelloAtras", "colitas", "base",   "cuerpo",   "cabelloFrente",
    "orejas",  "nariz",    "ojos",         "cejas",   "lentes", "pantalon", "mediasCortas",
    "zapatos", "shorts",   "camiseta",     "vestido", "gorro",  "sueter",   "collar",
    "boca",    "cachetes", "cuernos",      "aretes",  "sellos", "manos",
};

// Single characters, some of them several UTF-8 bytes long.
constexpr std::array<std::string_view, 29> kRefusedCharacters = {
    "\\", "|", "!", "#", "$", "%", "&", "/", "(", ")", "=", "?", "»", "«", "@",
    "£",  "§", "€", "{", "}", ".", "-", ";", "'", "<", ">", "*", "_", ",",
};

// ASCII white space and the Unicode spaces a phone keyboard can type.
constexpr std::array<std::string_view, 9> kWhiteSpace = {
    " ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u2007", "\u3000",
};

// Strips one known space at a time from the front. Whole prefixes are compared because some
// entries take several bytes. Empty text skips the loop and counts as blank.
bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        bool matched = false;
        for (std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                matched = true;
                break;
            }
        }
        if (!matched) return false;
    }
    return true;
}

}  // namespace

bool ControlJuegoBase::hasSpecialChar(std::string_view input) {
    for (std::string_view layer : kLayerNames) {
        if (input == layer) return true;
    }
    for (std::string_view refused : kRefusedCharacters) {
        // A substring search, since a multi-byte character can't be looked up as one char;
        // comparing single bytes would also hit letters that share a byte with it.
        if (input.find(refused) != std::string_view::npos) return true;
    }
    return IsBlank(input);
}
