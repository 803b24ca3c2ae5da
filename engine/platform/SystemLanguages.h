#pragma once
// Names and codes of the system languages, and the language a POSIX locale
// text ("es_ES.UTF-8", "zh_TW", "pt_BR@euro") stands for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class SystemLanguages {
public:
    // The member's name: "Spanish", "ChineseSimplified", "Unknown".
    static std::string_view Name(SystemLanguage language);
    // The member named `name` (exact letter case); none for any other text.
    static std::optional<SystemLanguage> FromName(std::string_view name);
    // The two-letter ISO 639-1 code ("es"; "zh" for every Chinese; "" for Unknown).
    static std::string_view Code(SystemLanguage language);
    // The language of a locale text. "C", "POSIX" and an empty text are the
    // system's untranslated messages, English; a language we do not list is Unknown.
    static SystemLanguage FromLocale(std::string_view locale);
    // The language part of a locale text, in lower case ("es" for "es_ES.UTF-8");
    // empty when the text has none.
    static std::string LanguagePart(std::string_view locale);
    static std::vector<SystemLanguage> All();
};

}  // namespace engine
