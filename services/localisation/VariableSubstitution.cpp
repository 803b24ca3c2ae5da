/*
 * Expands the tokens of a text by alternating a pattern scan with literal replacement. Run
 * collects the tokens, asks Replacement for the value of each distinct one, puts it in at every
 * occurrence and scans the result again, until no token is left or a limit is reached. Replacement
 * chooses the source by the capture group that is filled: another key's text, a saved variable, a
 * global variable or a numbered argument.
 */
#include "services/localisation/VariableSubstitution.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "framework/save/SaveManager.h"
#include "services/localisation/IndexObject.h"
#include "services/localisation/LanguageObject.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

namespace {

using Quorlin::VarnoxFramework::SaveManager;

// These numbers follow the order of the capture groups in SubstituteVariableRegexString, so the
// two must change together. kPath holds the whole reference, and kCollection and kName its two
// parts.
enum Group { kKey = 1, kGuid = 2, kPath = 3, kCollection = 4, kName = 5, kGlobal = 6, kNumber = 7 };

const engine::Regex& TokenPattern() {
    static const engine::Regex pattern(Localization::SubstituteVariableRegexString);
    return pattern;
}

// Replaces every `from` in `text` in one pass. False, with `text` unchanged, when the
// result would be longer than `limit`.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to, size_t limit) {
    // An empty search string would match without ever advancing.
    if (from.empty()) return true;
    std::string out;
    size_t start = 0;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, start)) {
        out.append(text, start, pos - start);
        out.append(to);
        start = pos + from.size();
        // Checking during the copy stops a fast-growing result early; the check after the tail
        // covers the rest. Since text is assigned only at the end, a refusal leaves it untouched.
        if (out.size() > limit) return false;
    }
    if (start == 0) return true;  // nothing found
    out.append(text, start, std::string::npos);
    if (out.size() > limit) return false;
    text = std::move(out);
    return true;
}

std::string SavedValue(const Quorlin::VarnoxFramework::VariableBase* variable,
                       const std::string& reference) {
    return variable ? variable->Value() : "[$" + reference + "]";
}

}  // namespace

VariableSubstitution::VariableSubstitution(const IndexObject* index, const LanguageObject* table,
                                           const std::vector<std::string>& variables,
                                           bool configured)
    : index_(index), table_(table), variables_(variables), configured_(configured) {}

std::vector<VariableSubstitution::Token> VariableSubstitution::FindTokens(std::string_view text) {
    std::vector<Token> tokens;
    size_t offset = 0;
    while (offset < text.size()) {
        // Searching only the part after the last token yields tokens in text order without
        // overlap. An empty match ends the scan, because the offset could not move on.
        auto match = TokenPattern().Match(text.substr(offset));
        if (!match || (*match)[0].empty()) break;
        // The pattern has no anchors, so the first occurrence of the matched text is where
        // the match lies.
        size_t at = text.find((*match)[0], offset);
        if (at == std::string_view::npos) break;
        offset = at + (*match)[0].size();
        // Braced initialisers run left to right, so the token text is copied before the groups are
        // moved away.
        tokens.push_back({(*match)[0], std::move(*match)});
    }
    return tokens;
}

std::string VariableSubstitution::TextOfKey(const std::string& key) const {
    if (!configured_) {
        engine::Log::Error("No existe un archivo de configuracion de Lexiwell!!!!!");
        return "[%" + key + "]";
    }
    // An unknown key "Play" shows as "[%Play]", while a known key without a table or a text
    // becomes an empty string.
    auto position = index_ ? index_->KeyPosition(key) : std::nullopt;
    if (!position) return "[%" + key + "]";
    if (!table_) return {};
    return table_->GetText(*position).value_or("");
}

std::string VariableSubstitution::Positional(const std::string& number) const {
    size_t n = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    // The whole string has to be a number, so "2x" fails. Counting starts at 1: with three
    // variables "2" gives variables_[1], while "0" and "4" come back as "[$0]" and "[$4]".
    bool parsed = error == std::errc() && end == number.data() + number.size();
    if (!parsed || n < 1 || n > variables_.size()) return "[$" + number + "]";
    return variables_[n - 1];
}

std::string VariableSubstitution::Replacement(const Token& token) const {
    const auto& g = token.groups;
    auto has = [&](int group) {
        // The group list may be shorter than the highest group number, and an empty group counts
        // as not matched.
        return g.size() > static_cast<size_t>(group) && !g[group].empty();
    };
    if (has(kKey)) return TextOfKey(g[kKey]);
    if (has(kGuid)) {
        auto id = engine::Guid::TryParse(g[kGuid]);
        if (!id) return "[$" + g[kGuid] + "]";
        return SavedValue(SaveManager::GetPersistentVariableBase(*id), g[kGuid]);
    }
    if (has(kPath)) {
        return SavedValue(SaveManager::GetPersistentVariableBase(g[kCollection], g[kName]),
                          g[kPath]);
    }
    if (has(kGlobal)) {
        auto value = SaveManager::GetStringGlobalVar(g[kGlobal]);
        return value ? *value : "[$" + g[kGlobal] + "]";
    }
    if (has(kNumber)) return Positional(g[kNumber]);
    // With no known group filled the token stands for itself, so the next scan can find it again
    // and the round limit ends the loop.
    return token.text;
}

std::string VariableSubstitution::Run(std::string_view input, bool& replaced) const {
    replaced = false;
    auto tokens = FindTokens(input);
    if (tokens.empty()) return std::string(input);
    std::string builder;
    builder.reserve(std::max<size_t>(1024, input.size()));
    builder.assign(input);
    for (int round = 0; !tokens.empty(); ++round) {
        // Allows exactly maxSubstitutionRounds full rounds; tokens still present then stay in the
        // returned text, and replaced is set all the same.
        if (round == Localization::maxSubstitutionRounds) {
            engine::Log::Warning("Stopped replacing the tokens of \"" + std::string(input) +
                                 "\" after " + std::to_string(round) + " rounds");
            break;
        }
        std::vector<std::string> done;  // a token met again in this round is already replaced
        for (const auto& token : tokens) {
            // A second pass would also expand copies of this token that another value brought in
            // during the round; those wait for the next scan.
            if (std::find(done.begin(), done.end(), token.text) != done.end()) continue;
            done.push_back(token.text);
            // On refusal builder stays as the previous token left it, and that partly expanded
            // text is returned.
            if (!ReplaceAll(builder, token.text, Replacement(token),
                            Localization::maxSubstitutedLength)) {
                engine::Log::Warning("Stopped replacing the tokens of \"" + std::string(input) +
                                     "\": the text would grow past " +
                                     std::to_string(Localization::maxSubstitutedLength) + " bytes");
                replaced = true;
                return builder;
            }
        }
        // If {%A} yields "{%B}!", this scan finds {%B} and the next round replaces it.
        tokens = FindTokens(builder);
    }
    replaced = true;
    return builder;
}

}  // namespace Lexiwell
