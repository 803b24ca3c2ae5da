/*
 * Translates between system languages, their names, their codes and locale texts, using one
 * constant table. Name and Code look a row up by its member, FromName by its exact name.
 * FromLocale first cuts off the leading letters with LanguagePart, settles the English and Chinese
 * cases by rule, and then searches the codes and aliases. Nothing is mutable, so the calls need no
 * order or locking.
 */
#include "engine/platform/SystemLanguages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

// The views point at string literals, so what Name and Code return stays valid for the whole run.
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
    // Locale language parts that mean this language besides `code`.
    std::array<std::string_view, 3> aliases;
};

using L = SystemLanguage;

// Row order decides only the order of All(), since Find compares members instead of indexing. The
// three Chinese rows share "zh", so a code alone cannot tell them apart.
constexpr Entry kTable[] = {
    {L::Afrikaans, "Afrikaans", "af", {}},
    {L::Arabic, "Arabic", "ar", {}},
    {L::Basque, "Basque", "eu", {}},
    {L::Belarusian, "Belarusian", "be", {}},
    {L::Bulgarian, "Bulgarian", "bg", {}},
    {L::Catalan, "Catalan", "ca", {}},
    {L::Chinese, "Chinese", "zh", {}},
    {L::Czech, "Czech", "cs", {}},
    {L::Danish, "Danish", "da", {}},
    {L::Dutch, "Dutch", "nl", {}},
    {L::English, "English", "en", {}},
    {L::Estonian, "Estonian", "et", {}},
    {L::Faroese, "Faroese", "fo", {}},
    {L::Finnish, "Finnish", "fi", {}},
    {L::French, "French", "fr", {}},
    {L::German, "German", "de", {}},
    {L::Greek, "Greek", "el", {}},
    {L::Hebrew, "Hebrew", "he", {"iw"}},
    {L::Hungarian, "Hungarian", "hu", {}},
    {L::Icelandic, "Icelandic", "is", {}},
    {L::Indonesian, "Indonesian", "id", {"in"}},
    {L::Italian, "Italian", "it", {}},
    {L::Japanese, "Japanese", "ja", {}},
    {L::Korean, "Korean", "ko", {}},
    {L::Latvian, "Latvian", "lv", {}},
    {L::Lithuanian, "Lithuanian", "lt", {}},
    {L::Norwegian, "Norwegian", "no", {"nb", "nn"}},
    {L::Polish, "Polish", "pl", {}},
    {L::Portuguese, "Portuguese", "pt", {}},
    {L::Romanian, "Romanian", "ro", {}},
    {L::Russian, "Russian", "ru", {}},
    {L::SerboCroatian, "SerboCroatian", "sh", {"sr", "hr", "bs"}},
    {L::Slovak, "Slovak", "sk", {}},
    {L::Slovenian, "Slovenian", "sl", {}},
    {L::Spanish, "Spanish", "es", {}},
    {L::Swedish, "Swedish", "sv", {}},
    {L::Thai, "Thai", "th", {}},
    {L::Turkish, "Turkish", "tr", {}},
    {L::Ukrainian, "Ukrainian", "uk", {}},
    {L::Vietnamese, "Vietnamese", "vi", {}},
    {L::ChineseSimplified, "ChineseSimplified", "zh", {}},
    {L::ChineseTraditional, "ChineseTraditional", "zh", {}},
    {L::Hindi, "Hindi", "hi", {}},
    {L::Unknown, "Unknown", "", {}},
};

// Null only for a value that is no enumerator, such as one cast from an integer; Name and Code
// then answer as for Unknown.
const Entry* Find(SystemLanguage language) {
    for (const auto& e : kTable)
        if (e.language == language) return &e;
    return nullptr;
}

std::string Lower(std::string_view text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Chinese is told apart by its script or, failing that, its region.
SystemLanguage ChineseOf(std::string_view locale) {
    // The caller has checked that the text starts with the two letters "zh", so substr(2) cannot
    // throw; for a bare "zh" the rest is empty and the answer is Chinese.
    std::string rest = Lower(locale.substr(2));
    auto has = [&](std::string_view part) { return rest.find(part) != std::string::npos; };
    // The script is tested before the region, so "zh_Hans_HK" is Simplified although its region
    // alone would mean Traditional.
    if (has("hant")) return L::ChineseTraditional;
    if (has("hans")) return L::ChineseSimplified;
    if (rest.size() >= 3 && (rest[0] == '_' || rest[0] == '-')) {
        // For "zh_TW.UTF-8" the rest is "_tw.utf-8" and the region "tw", hence Traditional.
        std::string region = rest.substr(1, 2);
        if (region == "tw" || region == "hk" || region == "mo") return L::ChineseTraditional;
        if (region == "cn" || region == "sg") return L::ChineseSimplified;
    }
    return L::Chinese;
}

}  // namespace

std::string_view SystemLanguages::Name(SystemLanguage language) {
    const Entry* e = Find(language);
    return e ? e->name : "Unknown";
}

std::optional<SystemLanguage> SystemLanguages::FromName(std::string_view name) {
    for (const auto& e : kTable)
        if (e.name == name) return e.language;
    return std::nullopt;
}

std::string_view SystemLanguages::Code(SystemLanguage language) {
    const Entry* e = Find(language);
    return e ? e->code : "";
}

// Stops at the first character that is not a letter: "pt_BR@euro" gives "pt", "C.UTF-8" gives "c",
// and "_US" gives an empty text.
std::string SystemLanguages::LanguagePart(std::string_view locale) {
    size_t end = 0;
    while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
    return Lower(locale.substr(0, end));
}

SystemLanguage SystemLanguages::FromLocale(std::string_view locale) {
    std::string language = LanguagePart(locale);
    if (language.empty() || language == "c" || language == "posix") return L::English;
    if (language == "zh") return ChineseOf(locale);
    for (const auto& e : kTable) {
        // "zh" and the empty text have returned above, so neither of these rows could be the
        // answer.
        if (e.language == L::Chinese || e.language == L::Unknown) continue;
        if (e.code == language) return e.language;
        // Unused alias slots are empty views. A filled one maps an extra code to the row: "nb_NO"
        // finds Norwegian through "nb".
        for (auto alias : e.aliases)
            if (!alias.empty() && alias == language) return e.language;
    }
    return L::Unknown;
}

std::vector<SystemLanguage> SystemLanguages::All() {
    std::vector<SystemLanguage> out;
    for (const auto& e : kTable) out.push_back(e.language);
    return out;
}

}  // namespace engine
