/*
 * Groups the achievement tiers into one document that is saved and loaded as a whole.
 */
#pragma once
// The list document of the achievement tiers: {"logros":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ISerialization.h"
#include "data/records/Logro.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

class Logros : public Utilities::ISerialization<Logros> {
public:
    // Each tier carries its own nested counter record, so a counter followed by several tiers
    // appears here once per tier.
    std::vector<Logro> logros;

    static constexpr auto Fields() {
        return engine::serial::Describe(RecordField("logros", &Logros::logros, "Logros", 0));
    }

    std::string Serialize() const override;
    std::optional<Logros> Deserialize(std::string_view text,
                                      std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
