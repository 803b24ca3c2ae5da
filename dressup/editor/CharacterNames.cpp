#include "dressup/editor/CharacterNames.h"

#include <array>

#include "data/neighbours/ControlJuego.h"
#include "data/smallvalues/ManejadorDatos.h"

namespace {

// Picture files in the data folder besides the characters' icons.
constexpr std::array<std::string_view, 2> kFileNames = {"LoadedFondo", "sendFile"};

// Objects of the dress-up scene that code finds by name.
constexpr std::array<std::string_view, 22> kSceneObjects = {
    "Personaje",
    "Personajes",
    "fondo",
    "piso",
    "ControlJuego",
    "ObjetosDrag",
    "btnCerrar",
    "btnConfirmar",
    "texto1",
    "texto2",
    "TestText",
    "PositionController",
    "ControlCapas",
    "PanelOpciones",
    "colorPickerHandler",
    "pupila",
    "btnPersonaje",
    "Button",
    "ReiniciarJuegoBtn",
    "Btn Ver AD",
    "personaje_ejemplo",
    "EventSystem",
};

// The room takes an object whose name holds one of these for a sticker or a text box.
constexpr std::array<std::string_view, 2> kStickerMarks = {"ObjetoDrag", "TextoDrag"};

}  // namespace

bool CharacterNames::TieneCaracteresDeControl(std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) {
        auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        // U+0080..U+009F, the C1 controls, in UTF-8.
        if (byte == 0xC2 && i + 1 < name.size()) {
            auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

bool CharacterNames::Reservado(std::string_view name) {
    if (ManejadorDatos::EsClaveReservada(name)) return true;
    for (std::string_view file : kFileNames)
        if (name == file) return true;
    for (std::string_view object : kSceneObjects)
        if (name == object) return true;
    for (std::string_view mark : kStickerMarks)
        if (name.find(mark) != std::string_view::npos) return true;
    return false;
}

bool CharacterNames::Rechazado(std::string_view name) {
    return ControlJuegoBase::hasSpecialChar(name) || TieneCaracteresDeControl(name) ||
           Reservado(name);
}
