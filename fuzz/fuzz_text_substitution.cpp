// Token substitution: the input's first line is the text of key
// GAME_SETTINGS_0 (which may refer to itself), the rest the text to fill in.

#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "services/localisation/IndexObject.h"
#include "services/localisation/LanguageObject.h"
#include "services/localisation/Localization.h"
#include "services/localisation/VariableSubstitution.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = fuzz::Text(data, size);
    size_t newline = input.find('\n');
    std::string_view value = input.substr(0, newline);
    std::string_view text = newline == std::string_view::npos ? input : input.substr(newline + 1);

    Lexiwell::IndexObject index;
    index.Keys = {"GAME_SETTINGS_0", "OTHER"};
    Lexiwell::LanguageObject table;
    table.Values = {std::string(value), "{%GAME_SETTINGS_0}"};
    std::vector<std::string> variables = {"{$1}{$1}", "two"};
    Lexiwell::VariableSubstitution substitution(&index, &table, variables, true);
    bool replaced = false;
    std::string out = substitution.Run(text, replaced);
    // However the texts refer to each other, the result stays bounded.
    if (out.size() > Lexiwell::Localization::maxSubstitutedLength + text.size()) __builtin_trap();
    return 0;
}
