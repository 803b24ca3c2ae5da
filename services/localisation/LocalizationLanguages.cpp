// The core's language queries and the language-code helpers.

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguages.h"
#include "engine/ui/Utf8.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

// Gives -1 when a list exists but lacks the selected language, so check before using the result as
// a subscript. With the list {4, 0, 7}, selected language 7 gives 2 and language 3 gives -1.
int Localization::SelectedLanguageIndex() const {
    if (supportedLanguages.empty()) return selectedLanguage;
    auto it = std::find(supportedLanguages.begin(), supportedLanguages.end(), selectedLanguage);
    return it == supportedLanguages.end() ? -1 : static_cast<int>(it - supportedLanguages.begin());
}

// An index without a definition reads left to right.
LanguageDirection Localization::GetLanguageDirection(int index) const {
    const LanguageDefinition* definition = Definition(index);
    return definition ? DirectionFromText(definition->languageDirection)
                      : LanguageDirection::LeftToRight;
}

LanguageDirection Localization::SelectedLanguageDirection() const {
    return GetLanguageDirection(selectedLanguage);
}

// Only the list is consulted: while it is empty, any number passes, even one that no language has.
bool Localization::IsLanguageSupported(int index) const {
    return supportedLanguages.empty() ||
           std::find(supportedLanguages.begin(), supportedLanguages.end(), index) !=
               supportedLanguages.end();
}

// The match is exact, including case. A caller can't tell an unknown code from the fallback
// language's own code by the result.
int Localization::GetLanguageIndex(std::string_view code) const {
    auto it = languagesCodes.find(std::string(code));
    return it == languagesCodes.end() ? fallbackLanguage : it->second;
}

// This and the two queries below hand the supported list to the index to narrow the result, and
// give an empty list while the core is not configured.
std::vector<std::string> Localization::EnglishLanguageNames() const {
    return indexLanguage ? indexLanguage->EnglishLanguageNames(supportedLanguages)
                         : std::vector<std::string>{};
}

std::vector<std::string> Localization::LocalizedLanguageNames() const {
    return indexLanguage ? indexLanguage->LocalizedLanguageNames(supportedLanguages)
                         : std::vector<std::string>{};
}

std::vector<std::string> Localization::LanguageCodes() const {
    return indexLanguage ? indexLanguage->LanguageCodes(supportedLanguages)
                         : std::vector<std::string>{};
}

std::string Localization::DeviceLanguageCode() {
    // The app carries resources for the languages of its index; any other phone language
    // gets the English ones.
    std::string code = engine::Platform::SystemLanguageCode();
    // The code map is static and may still be empty; until it is filled, every phone language
    // gives "en".
    return languagesCodes.contains(code) ? code : "en";
}

// The codes are plain strings that GetLanguageIndex compares exactly, so a code spelled
// differently in the index would lead to the fallback language there.
std::string Localization::ConvertOldLanguage(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Afrikaans:
            return "af";
        case L::Arabic:
            return "ar";
        case L::Basque:
            return "eu";
        case L::Belarusian:
            return "by";
        case L::Bulgarian:
            return "bg";
        case L::Catalan:
            return "ca";
        case L::Chinese:
            return "zh";
        case L::Czech:
            return "cs";
        case L::Danish:
            return "da";
        case L::Dutch:
            return "nl";
        case L::English:
            return "en";
        case L::Estonian:
            return "et";
        case L::Faroese:
            return "fo";
        case L::Finnish:
            return "fi";
        case L::French:
            return "fr";
        case L::German:
            return "de";
        case L::Greek:
            return "el";
        // "iw" here and "in" for Indonesian are the former ISO 639 codes, since replaced by "he"
        // and "id".
        case L::Hebrew:
            return "iw";
        case L::Hungarian:
            return "hu";
        case L::Icelandic:
            return "is";
        case L::Indonesian:
            return "in";
        case L::Italian:
            return "it";
        case L::Japanese:
            return "ja";
        case L::Korean:
            return "ko";
        case L::Latvian:
            return "lv";
        case L::Lithuanian:
            return "lt";
        case L::Norwegian:
            return "no";
        case L::Polish:
            return "pl";
        case L::Portuguese:
            return "pt";
        case L::Romanian:
            return "ro";
        case L::Russian:
            return "ru";
        case L::SerboCroatian:
            return "sh";
        case L::Slovak:
            return "sk";
        case L::Slovenian:
            return "sl";
        case L::Spanish:
            return "es";
        case L::Swedish:
            return "sv";
        case L::Thai:
            return "th";
        case L::Turkish:
            return "tr";
        case L::Ukrainian:
            return "uk";
        case L::Vietnamese:
            return "vi";
        // The two scripts have codes of their own, apart from the plain "zh" above.
        case L::ChineseSimplified:
            return "zh-Hans";
        case L::ChineseTraditional:
            return "zh-Hant";
        // A language added to the enum without a case here ends up as English without any notice.
        default:
            return "en";
    }
}

// A name that is not recognised gives "en", the same answer as a language without a case above.
std::string Localization::ConvertOldLanguage(std::string_view languageName) {
    auto language = engine::SystemLanguages::FromName(languageName);
    return language ? ConvertOldLanguage(*language) : "en";
}

namespace {

// The zero-width space: it shows nothing but lets a line break at its place.
constexpr char32_t kInvisibleSpace = 0x200B;

// Keeps empty words, so the number of separators is the number of words minus one: "a", two spaces
// and "b" give "a", "" and "b". Empty text gives one empty word.
std::vector<std::vector<char32_t>> SplitWords(const std::vector<char32_t>& text) {
    std::vector<std::vector<char32_t>> words(1);
    for (char32_t c : text) {
        if (c == U' ' || c == kInvisibleSpace) {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    return words;
}

// `max` must be above zero, as it is a divisor; the caller makes sure of that. Words with a brace
// are left whole, so that tokens such as {$name} are not split.
void BreakLongWord(std::vector<char32_t>& word, size_t max) {
    bool hasBrace = std::find(word.begin(), word.end(), U'{') != word.end() ||
                    std::find(word.begin(), word.end(), U'}') != word.end();
    if (hasBrace || word.size() <= max) return;
    // Ten characters with a maximum of 4 give 2 breaks and a step of 3. The breaks go in at 3 and
    // 7, leaving pieces of 3, 3 and 4: the last piece takes the remainder of the division.
    size_t breaks = word.size() / max;
    size_t step = word.size() / (breaks + 1);
    // The extra 1 steps over the character just inserted. The iterator is taken afresh each round
    // because an insert may move the vector's storage.
    for (size_t k = 0, at = step; k < breaks && at <= word.size(); ++k, at += step + 1) {
        word.insert(word.begin() + static_cast<std::ptrdiff_t>(at), kInvisibleSpace);
    }
}

}  // namespace

std::string Localization::BreakWithInvisibleSpaces(std::string_view text, int maxCharacterLength) {
    // Lengths are counted in decoded characters, not bytes, so accented or Asian text is not
    // broken early or in the middle of a UTF-8 sequence.
    auto characters = engine::ui::Utf8::Decode(text);
    // Text within the maximum comes back unchanged, ordinary spaces included. A maximum of zero or
    // less also stops here, before it could reach the division in BreakLongWord.
    if (maxCharacterLength <= 0 || characters.size() <= static_cast<size_t>(maxCharacterLength)) {
        return std::string(text);
    }
    std::vector<char32_t> out;
    auto words = SplitWords(characters);
    for (size_t i = 0; i < words.size(); ++i) {
        BreakLongWord(words[i], static_cast<size_t>(maxCharacterLength));
        // Puts back one U+200B for each separator, whether that was a space or already a U+200B.
        // With a maximum of 8, "hello world" becomes "hello", U+200B, "world".
        if (i > 0) out.push_back(kInvisibleSpace);
        out.insert(out.end(), words[i].begin(), words[i].end());
    }
    return engine::ui::Utf8::Encode(out);
}

}  // namespace Lexiwell
