/*
 * Checks an e-mail address by cutting it at the '@' and testing each side with plain character
 * scans. IsValid takes a quoted local part through QuotedEnd and an unquoted one through
 * IsDotAtom, then hands the rest to IsDomain, which needs at least one dot.
 */
#include "qa/redeem/EmailAddress.h"

#include <cctype>
#include <string>

namespace VarnoxFramework::Cheats {

namespace {

constexpr size_t kMaxLength = 320;

bool IsAlnum(char c) {
    // The cast matters: a negative char, as in non-ASCII text, is undefined behaviour for isalnum.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsAtomChar(char c) {
    return IsAlnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

// A double-quoted local part: returns the position after its closing quote,
// or npos.
size_t QuotedEnd(std::string_view text) {
    // Starts at 1 because the caller has already seen the opening quote.
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') return i + 1;
        if (c == '\\') {
            if (i + 1 >= text.size()) return std::string_view::npos;
            char next = text[i + 1];
            if (next != '"' && next != '\r' && next != '\\') return std::string_view::npos;
            // Steps over the escaped character, so an escaped quote doesn't end the local part.
            ++i;
        } else if (c == '\r') {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

bool IsDotAtom(std::string_view local) {
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            // Reading i + 1 stays in range, since a dot in last place was refused above.
            if (local[i + 1] == '.') return false;
        } else if (!IsAtomChar(local[i])) {
            return false;
        }
    }
    return true;
}

bool IsDomainHead(std::string_view part) {
    if (part.empty() || !IsAlnum(part.front()) || !IsAlnum(part.back())) return false;
    for (char c : part)
        if (!IsAlnum(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

bool IsLastLabel(std::string_view part) {
    if (part.empty() || !IsAlpha(part.front()) || !IsAlpha(part.back())) return false;
    for (char c : part)
        if (!IsAlpha(c) && c != '.') return false;
    return true;
}

bool IsDomain(std::string_view domain) {
    // Each dot is tried as the split. In "h1.h2.test" the first leaves "h2.test", refused for its
    // digit; the second gives "h1.h2" and "test", which pass.
    for (size_t dot = domain.find('.'); dot != std::string_view::npos;
         dot = domain.find('.', dot + 1)) {
        if (IsDomainHead(domain.substr(0, dot)) && IsLastLabel(domain.substr(dot + 1))) return true;
    }
    return false;
}

}  // namespace

bool EmailAddress::IsValid(std::string_view text) {
    if (text.empty() || text.size() > kMaxLength) return false;
    size_t at;
    if (text.front() == '"') {
        size_t end = QuotedEnd(text);
        if (end == std::string_view::npos || end >= text.size() || text[end] != '@') return false;
        at = end;
    } else {
        // A second '@' lands in the domain, where neither part allows it.
        at = text.find('@');
        if (at == std::string_view::npos || !IsDotAtom(text.substr(0, at))) return false;
    }
    return IsDomain(text.substr(at + 1));
}

}  // namespace VarnoxFramework::Cheats
