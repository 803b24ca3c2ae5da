/*
 * Connects a catalogue definition to the store. Each read or write asks SaveManager for the
 * current controller and finds the value by parsed GUID, not by name. Without a controller, reads
 * fall back to the default text and writes do nothing, not even raise the event. Equality, hashing
 * and ordering look at the authored fields only, never at the stored value.
 */
#include "framework/save/VariableBase.h"

#include <functional>

#include "framework/save/Collection.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"

namespace Quorlin::VarnoxFramework {

namespace {

void HashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Case-blind first, then lower case before upper: the order a person reads.
int CultureCompare(const std::string& a, const std::string& b) {
    // Folds ASCII letters only; other bytes compare by their numeric value.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int la = lower(static_cast<unsigned char>(a[i]));
        int lb = lower(static_cast<unsigned char>(b[i]));
        if (la != lb) return la < lb ? -1 : 1;
    }
    // Length decides before case does, so "ab" sorts before "ABC". Case matters only for texts of
    // equal length: "a", then "A", then "b".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

engine::Guid VariableBase::IdVariable() const {
    // The empty GUID also means "not parsed yet", so an unreadable id is parsed again on each
    // call. Once a parse succeeds, later changes to idVariable are not picked up here.
    if (guidVariable_ == engine::Guid::Empty()) {
        guidVariable_ = engine::Guid::TryParse(idVariable).value_or(engine::Guid::Empty());
    }
    return guidVariable_;
}

const Collection* VariableBase::Collection() const {
    SaveController* controller = SaveManager::SaveScritableFile();
    return controller ? controller->Collections.GetCollection(nameCollection) : nullptr;
}

std::optional<std::type_index> VariableBase::DataType() const {
    if (!dataType_) dataType_ = PersistentTypeData::GetTypeFromEnum(idType);
    return dataType_;
}

std::string_view VariableBase::ValueView() const {
    SaveController* controller = SaveManager::SaveScritableFile();
    const std::string* stored = controller ? controller->FindVariableValue(IdVariable()) : nullptr;
    return stored ? std::string_view(*stored) : std::string_view(defaultValue);
}

std::string VariableBase::Value() const {
    return std::string(ValueView());
}

void VariableBase::LogUnreadable(TypeData asked) const {
    engine::Log::Warning("The value of " + FullPath() + " can't be read as " +
                         PersistentTypeData::Name(asked));
}

void VariableBase::Value(std::string text) {
    SaveController* controller = SaveManager::SaveScritableFile();
    if (!controller) return;
    controller->SetVariableValue(IdVariable(), std::move(text));
    // Raised after the store is written, so a listener that reads Value() gets the new text.
    ChangeVariableEvent().Invoke();
}

bool VariableBase::saved() const {
    SaveController* controller = SaveManager::SaveScritableFile();
    // A stored text equal to the default still counts as saved.
    return controller && controller->FindVariableValue(IdVariable()) != nullptr;
}

VariableBase::operator UserVariableBase() const {
    // Carries the default text, not the current value. The id is rewritten from the parsed GUID,
    // so unreadable id text becomes the empty GUID's text.
    return UserVariableBase(IdVariable().ToString(), defaultValue);
}

bool VariableBase::operator==(const VariableBase& other) const {
    return idVariable == other.idVariable && nameVariable == other.nameVariable &&
           nameCollection == other.nameCollection && idType == other.idType &&
           owner == other.owner && defaultValue == other.defaultValue &&
           description == other.description;
}

// Leaves out owner, which operator== compares: equal definitions still hash alike, and two that
// differ only in owner collide.
size_t VariableBase::GetHashCode() const {
    std::hash<std::string> h;
    size_t seed = h(idVariable);
    HashCombine(seed, h(nameVariable));
    HashCombine(seed, h(nameCollection));
    HashCombine(seed, std::hash<int32_t>{}(static_cast<int32_t>(idType)));
    HashCombine(seed, h(defaultValue));
    HashCombine(seed, h(description));
    return seed;
}

int VariableBase::CompareTo(const VariableBase& other) const {
    return CultureCompare(idVariable, other.idVariable);
}

}  // namespace Quorlin::VarnoxFramework
