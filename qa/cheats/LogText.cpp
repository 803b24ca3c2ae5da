/*
 * Cuts UTF-8 text for the log without splitting a character. Both public functions take the cut
 * position from PrefixBytes, one limiting characters and the other bytes, and add the ellipsis
 * only when something was dropped.
 */
#include "qa/cheats/LogText.h"

namespace VarnoxFramework::Cheats::LogText {

namespace {

bool IsContinuation(unsigned char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}

// The byte length of the first `count` characters, cut before a continuation byte.
size_t PrefixBytes(std::string_view text, size_t count, size_t maxBytes) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size() && seen < count; ++seen) {
        ++at;
        while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) ++at;
    }
    if (at > maxBytes) {
        // Backs up to the start of a character: "aé" has 3 bytes, a limit of 2 falls inside é, and
        // the cut moves to 1.
        at = maxBytes;
        while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    }
    return at;
}

}  // namespace

std::string Shortened(std::string_view value, size_t keep) {
    size_t bytes = PrefixBytes(value, keep, value.size());
    if (bytes >= value.size()) return std::string(value);
    return std::string(value.substr(0, bytes)) + "\xE2\x80\xA6";
}

std::string Excerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t bytes = PrefixBytes(text, text.size(), maxBytes);
    return std::string(text.substr(0, bytes)) + "\xE2\x80\xA6 (" + std::to_string(text.size()) +
           " bytes)";
}

}  // namespace VarnoxFramework::Cheats::LogText
