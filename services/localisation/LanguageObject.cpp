/*
 * Reads one language's text table, either by row or joined as a whole to collect its characters.
 */
#include "services/localisation/LanguageObject.h"

#include <unordered_set>

#include "engine/ui/Utf8.h"

namespace Lexiwell {

std::optional<std::string> LanguageObject::GetText(size_t position) const {
    if (position >= Values.size() || Values[position].empty()) return std::nullopt;
    return Values[position];
}

std::string LanguageObject::GetAllTexts() const {
    std::string all;
    for (const auto& value : Values) all += value;
    return all;
}

std::string LanguageObject::GetAllCharacters() const {
    std::unordered_set<char32_t> seen;
    std::vector<char32_t> unique;
    // Works on decoded code points, so multi-byte characters stay whole. The set spots repeats
    // while the vector keeps the order: "abca" gives "abc".
    for (char32_t c : engine::ui::Utf8::Decode(GetAllTexts())) {
        if (seen.insert(c).second) unique.push_back(c);
    }
    return engine::ui::Utf8::Encode(unique);
}

}  // namespace Lexiwell
