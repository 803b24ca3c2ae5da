/*
 * Guards numeric saved variables against being overwritten when their stored value can't be read
 * as a number. Write asks Writable first, and both Read and Writable report an unreadable value
 * under the caller's operation name.
 */
#include "data/progress/StoredNumber.h"

#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"

namespace progress {

using Quorlin::VarnoxFramework::SaveManager;

namespace {

void LogUnreadable(const std::string& collection, const std::string& name,
                   std::string_view operation) {
    engine::Log::Error("DatabaseManager." + std::string(operation) + ": the stored value of " +
                       collection + ":" + name + " is not a number; it is left as it is");
}

}  // namespace

std::optional<double> StoredNumber::Read(const std::string& collection, const std::string& name,
                                         std::string_view operation) {
    const auto* variable = SaveManager::GetPersistentVariableBase(collection, name);
    // A missing variable gives a real 0, unlike an unreadable one, which gives an empty optional;
    // callers must tell the two apart.
    if (!variable) return 0.0;
    auto value = variable->TryGetValue<double>();
    if (!value) LogUnreadable(collection, name, operation);
    return value;
}

bool StoredNumber::Writable(const std::string& collection, const std::string& name,
                            std::string_view operation) {
    const auto* variable = SaveManager::GetPersistentVariableBase(collection, name);
    // Only a variable that reports itself saved and still yields no double blocks the write.
    if (!variable || !variable->saved() || variable->TryGetValue<double>()) return true;
    LogUnreadable(collection, name, operation);
    return false;
}

bool StoredNumber::Write(const std::string& collection, const std::string& name, double value,
                         std::string_view operation) {
    // The check must come before the set, which would destroy the unreadable text.
    if (!Writable(collection, name, operation)) return false;
    SaveManager::SetPersistentVariable<double>(collection, name, value);
    return true;
}

}  // namespace progress
