/*
 * Wraps the upgrade list in a record of its own, so that the JSON text is an object with one
 * member.
 */
#pragma once
// The list document of the merge upgrades: {"upgrades":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ISerialization.h"
#include "data/records/RecordField.h"
#include "data/records/Upgrade.h"

namespace Entities::Database {

class Upgrades : public Utilities::ISerialization<Upgrades> {
public:
    std::vector<Upgrade> upgrades;

    // Text without this member reads as an empty list, but a null or non-array value makes the
    // whole text unreadable.
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("upgrades", &Upgrades::upgrades, "Upgrades", 0));
    }

    std::string Serialize() const override;
    std::optional<Upgrades> Deserialize(std::string_view text,
                                        std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
