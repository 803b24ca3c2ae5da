/*
 * Converts the stored id between its text and a GUID and orders elements by that text. No parsed
 * GUID is kept, so each read parses the text again.
 */
#include "framework/save/UserVariableBase.h"

namespace Quorlin::VarnoxFramework {

UserVariableBase::UserVariableBase(std::string idVariable, std::optional<std::string> value)
    : idVariable(std::move(idVariable)), value(std::move(value)) {}

std::optional<engine::Guid> UserVariableBase::TryIdVariable() const {
    return engine::Guid::TryParse(idVariable);
}

engine::Guid UserVariableBase::IdVariable() const {
    return TryIdVariable().value_or(engine::Guid::Empty());
}

void UserVariableBase::IdVariable(const engine::Guid& id) {
    idVariable = id.ToString();
}

int UserVariableBase::CompareTo(const UserVariableBase& other) const {
    // Compares the raw text, so two spellings of one GUID count as different.
    int c = idVariable.compare(other.idVariable);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace Quorlin::VarnoxFramework
