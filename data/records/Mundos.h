/*
 * Holds the mini-game worlds in one vector and describes it as a single JSON document.
 */
#pragma once
// The list document of the worlds: {"mundos":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ISerialization.h"
#include "data/records/Mundo.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

class Mundos : public Utilities::ISerialization<Mundos> {
public:
    std::vector<Mundo> mundos;

    static constexpr auto Fields() {
        return engine::serial::Describe(RecordField("mundos", &Mundos::mundos, "Mundos", 0));
    }

    std::string Serialize() const override;
    // A default argument follows the static type of the call, so this nullptr must stay equal to
    // the one in the base.
    std::optional<Mundos> Deserialize(std::string_view text,
                                      std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
