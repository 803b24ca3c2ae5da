/*
 * Maps text keys to their rows and keeps the list of languages. Lookups go through a hash map that
 * is filled lazily from the public Keys list, so code that appends to Keys directly needs no extra
 * call. The language lists share one collector that reads a chosen field of each definition.
 */
#include "services/localisation/IndexObject.h"

#include "engine/core/Log.h"

namespace Lexiwell {

// indexed_ counts the rows already in the map, so a lookup only adds the rows after it. A list
// shorter than that count has been cut or replaced, and the map is rebuilt from row 0.
void IndexObject::Reindex() const {
    // Keys is public and may grow behind our back; index whatever is new.
    if (indexed_ > Keys.size()) {
        positions_.clear();
        indexed_ = 0;
    }
    // try_emplace leaves an existing entry alone, so the first row wins: for the keys A, B, A the
    // map holds A at 0 and B at 1.
    for (; indexed_ < Keys.size(); ++indexed_) positions_.try_emplace(Keys[indexed_], indexed_);
}

std::optional<size_t> IndexObject::KeyPosition(std::string_view key) const {
    Reindex();
    auto it = positions_.find(std::string(key));
    // The row is compared with Keys again because a key edited in place leaves its old entry in
    // the map.
    if (it == positions_.end() || it->second >= Keys.size() || Keys[it->second] != key) {
        return std::nullopt;
    }
    return it->second;
}

std::string IndexObject::GetKey(size_t position) const {
    return position < Keys.size() ? Keys[position] : std::string();
}

bool IndexObject::AddKey(const std::string& key) {
    if (KeyExist(key)) {
        engine::Log::Warning("Key " + key + " already exist");
        return false;
    }
    Keys.push_back(key);
    return true;
}

void IndexObject::AddLanguage() {
    Language.emplace_back();
}

void IndexObject::AddLanguage(const std::string& code) {
    LanguageDefinition definition;
    definition.languageCode = code;
    Language.push_back(definition);
}

void IndexObject::AddLanguage(const std::string& code, const std::string& englishName,
                              const std::string& originalName, const std::string& direction,
                              const std::string& fontPath, const std::string& richFontPath) {
    Language.push_back(
        {code, englishName, englishName, originalName, direction, fontPath, richFontPath});
}

bool IndexObject::IsLineBreak(std::string_view text) {
    return text == "\r" || text == "\n" || text == "\r\n";
}

template <class Field>
std::vector<std::string> IndexObject::Collect(const std::vector<int>& supported,
                                              Field field) const {
    std::vector<std::string> result;
    if (supported.empty()) {
        for (const auto& language : Language) result.push_back(language.*field);
        return result;
    }
    // Indexes outside the list are skipped: with three languages, {2, 9, 0} gives the entries of
    // languages 2 and 0.
    for (int index : supported) {
        if (index >= 0 && static_cast<size_t>(index) < Language.size()) {
            result.push_back(Language[static_cast<size_t>(index)].*field);
        }
    }
    return result;
}

std::vector<std::string> IndexObject::EnglishLanguageNames(
    const std::vector<int>& supported) const {
    return Collect(supported, &LanguageDefinition::languageEnName);
}

std::vector<std::string> IndexObject::LocalizedLanguageNames(
    const std::vector<int>& supported) const {
    return Collect(supported, &LanguageDefinition::languageOrig);
}

std::vector<std::string> IndexObject::LanguageCodes(const std::vector<int>& supported) const {
    return Collect(supported, &LanguageDefinition::languageCode);
}

}  // namespace Lexiwell
