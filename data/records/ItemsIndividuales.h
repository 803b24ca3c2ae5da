/*
 * Carries the catalogue items in one vector, so prices, types and owned flags travel together as
 * one document.
 */
#pragma once
// The list document of the item catalogue with the owned flags: {"itemIndividuals":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ISerialization.h"
#include "data/records/ItemIndividual.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

class ItemsIndividuales : public Utilities::ISerialization<ItemsIndividuales> {
public:
    // Nothing here prevents two items with the same name, and such items compare equal, so a
    // search by equality reaches only the first.
    std::vector<ItemIndividual> itemIndividuals;

    static constexpr auto Fields() {
        return engine::serial::Describe(RecordField(
            "itemIndividuals", &ItemsIndividuales::itemIndividuals, "ItemIndividuals", 0));
    }

    std::string Serialize() const override;
    std::optional<ItemsIndividuales> Deserialize(std::string_view text,
                                                 std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
