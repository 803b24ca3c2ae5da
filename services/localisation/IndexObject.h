#pragma once
// The key index: every text key in row order (a key's position is its row in
// every language table) and the list of languages, in language-index order.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/Describe.h"
#include "services/localisation/LanguageDefinition.h"

namespace Lexiwell {

class IndexObject {
public:
    static constexpr const char* KeyNotFound = "[{0}]";

    std::vector<std::string> Keys;
    std::vector<LanguageDefinition> Language;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("Keys", &IndexObject::Keys),
                                        Field("Language", &IndexObject::Language));
    }

    bool KeyExist(std::string_view key) const { return KeyPosition(key).has_value(); }
    // The row of `key`; the first row wins when a key was authored twice.
    std::optional<size_t> KeyPosition(std::string_view key) const;
    // The key at a row; empty beyond the list.
    std::string GetKey(size_t position) const;
    // Appends a new key; an existing one is logged and refused.
    bool AddKey(const std::string& key);

    void AddLanguage();
    void AddLanguage(const std::string& code);
    void AddLanguage(const std::string& code, const std::string& englishName,
                     const std::string& originalName, const std::string& direction,
                     const std::string& fontPath, const std::string& richFontPath);

    // A single CR or LF, or the two-character platform newline.
    static bool IsLineBreak(std::string_view text);

    // Per language, or only those of `supported` in its order when it is not empty.
    std::vector<std::string> EnglishLanguageNames(const std::vector<int>& supported) const;
    std::vector<std::string> LocalizedLanguageNames(const std::vector<int>& supported) const;
    std::vector<std::string> LanguageCodes(const std::vector<int>& supported) const;

private:
    template <class Field>
    std::vector<std::string> Collect(const std::vector<int>& supported, Field field) const;
    void Reindex() const;

    mutable std::unordered_map<std::string, size_t> positions_;
    mutable size_t indexed_ = 0;
};

}  // namespace Lexiwell
