/*
 * Holds the process-wide list of cheat classes, sorted by order key, and answers lookups in it.
 * Declare inserts a class and returns a reference through which its methods are then appended,
 * while the lookups hand out pointers into the same objects. Class pointers stay valid as the list
 * grows; method pointers point into a vector and hold only until another method is added to that
 * class.
 */
#include "qa/cheats/CheatSystemUtility.h"

#include <algorithm>

#include "engine/core/TextCase.h"

namespace VarnoxFramework::Cheats {

namespace {

// Declarations run from static initialisers, so the list lives in a function.
std::vector<std::unique_ptr<CheatClass>>& Classes() {
    // The unique_ptr keeps each class at a fixed address when an insert shifts the vector, which
    // the reference held by a declaration relies on.
    static std::vector<std::unique_ptr<CheatClass>> classes;
    return classes;
}

bool SameGuid(std::string_view a, std::string_view b) {
    using engine::TextCase;
    return TextCase::ToLowerInvariant(a) == TextCase::ToLowerInvariant(b);
}

}  // namespace

CheatClass& CheatSystemUtility::Declare(int order, std::string name,
                                        CheatClassAttribute attribute) {
    auto& classes = Classes();
    auto declared = std::make_unique<CheatClass>();
    declared->name = std::move(name);
    declared->attribute = std::move(attribute);
    declared->order = order;
    // upper_bound puts a class behind those with an equal key, so ties keep their declaration
    // order: with keys 100, 200, 200 in the list, a new 200 goes to index 3 and a new 100 to index
    // 1.
    auto at = std::upper_bound(classes.begin(), classes.end(), order,
                               [](int key, const auto& entry) { return key < entry->order; });
    return **classes.insert(at, std::move(declared));
}

std::vector<const CheatClass*> CheatSystemUtility::GetAllCheatClasses() {
    std::vector<const CheatClass*> all;
    for (const auto& entry : Classes()) all.push_back(entry.get());
    return all;
}

const CheatClassAttribute* CheatSystemUtility::GetAttributteFromClass(
    const CheatClass* cheatClass) {
    return cheatClass ? &cheatClass->attribute : nullptr;
}

const CheatMethodAttribute* CheatSystemUtility::GetAttributteFromMethod(const CheatMethod* method) {
    return method ? &method->attribute : nullptr;
}

std::vector<const CheatMethod*> CheatSystemUtility::GetAllCheatMethods(
    const CheatClass* cheatClass) {
    std::vector<const CheatMethod*> methods;
    if (!cheatClass) return methods;
    for (const auto& method : cheatClass->methods) methods.push_back(&method);
    return methods;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid,
                                                     const CheatClassAttribute** attribute) {
    // Cleared before the search, so a miss can't leave the caller with an old pointer.
    if (attribute) *attribute = nullptr;
    for (const auto& entry : Classes()) {
        if (!SameGuid(entry->attribute.guid, guid)) continue;
        if (attribute) *attribute = &entry->attribute;
        return entry.get();
    }
    return nullptr;
}

const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass* cheatClass,
                                                           std::string_view guid,
                                                           const CheatMethodAttribute** attribute) {
    if (attribute) *attribute = nullptr;
    if (!cheatClass) return nullptr;
    // Methods are searched in declaration order, and the first of two with the same GUID wins.
    for (const auto& method : cheatClass->methods) {
        if (!SameGuid(method.attribute.guid, guid)) continue;
        if (attribute) *attribute = &method.attribute;
        return &method;
    }
    return nullptr;
}

}  // namespace VarnoxFramework::Cheats
