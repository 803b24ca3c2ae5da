/*
 * Holds the achievement counters as one document, so that the whole list is written and read in a
 * single call.
 */
#pragma once
// The list document of the achievement counters: {"bitacoras":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/BitacoraLogro.h"
#include "data/records/ISerialization.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

class BitacorasLogro : public Utilities::ISerialization<BitacorasLogro> {
public:
    std::vector<BitacoraLogro> bitacoras;

    static constexpr auto Fields() {
        // The text name is tied to the vector by a member pointer, so renaming the member need not
        // change the name.
        return engine::serial::Describe(
            RecordField("bitacoras", &BitacorasLogro::bitacoras, "Bitacoras", 0));
    }

    std::string Serialize() const override;
    std::optional<BitacorasLogro> Deserialize(std::string_view text,
                                              std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
