/*
 * Keeps the slots of the board in one vector and gives that vector the form of a single JSON
 * document.
 */
#pragma once
// The list document of the merge board's slots: {"espacioJuegos":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/EspacioJuego.h"
#include "data/records/ISerialization.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

class EspaciosJuego : public Utilities::ISerialization<EspaciosJuego> {
public:
    std::vector<EspacioJuego> espacioJuegos;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("espacioJuegos", &EspaciosJuego::espacioJuegos, "EspacioJuegos", 0));
    }

    std::string Serialize() const override;
    // Being const, this cannot load into the object it is called on; the caller must take the
    // slots from the returned value.
    std::optional<EspaciosJuego> Deserialize(std::string_view text,
                                             std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
