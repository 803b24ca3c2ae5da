#pragma once
// Values that go into the log in part only: an identifier or a key shortened
// to a few leading characters, so the log can't be used to act as the device
// or tester, and a reply body cut to a bounded prefix with its length.

#include <cstddef>
#include <string>
#include <string_view>

namespace VarnoxFramework::Cheats::LogText {

// The first `keep` characters (whole UTF-8 sequences) and "…" when more
// followed.
std::string Shortened(std::string_view value, size_t keep);

// The text when it is at most `maxBytes` long; else its first `maxBytes`
// bytes (never half a character), "…" and the whole length in bytes.
std::string Excerpt(std::string_view text, size_t maxBytes = 256);

}  // namespace VarnoxFramework::Cheats::LogText
