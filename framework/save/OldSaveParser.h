#pragma once
// Takes the values of a legacy save over into the store, through the mapping
// from legacy collection and variable names to variable GUIDs.

#include <string>

#include "framework/save/OldSave.h"

namespace Quorlin::VarnoxFramework {

class SaveController;

class OldSaveParser {
public:
    // False (and nothing taken over) when the legacy text can't be read.
    static bool OnParse(const std::string& legacyText, const OldSave& mapping,
                        SaveController& store);

private:
    static void TakeOver(const OldSave& legacy, const OldSave& mapping, SaveController& store);
    static void LogMissing(const char* what, const std::string& collection,
                           const std::string& variable);
};

}  // namespace Quorlin::VarnoxFramework
