#pragma once
// The stored text of the value list: a compact JSON array of
// {"value": text or null, "IdVariable": GUID text} in list order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/UserVariableBase.h"

namespace Quorlin::VarnoxFramework {

class SaveDocument {
public:
    // Text values are written with their bytes as they are, except that JSON
    // escapes are added and invalid UTF-8 becomes U+FFFD, so the document
    // always reads back.
    static std::string Write(const std::vector<UserVariableBase>& values);
    // One element of that array: {"value":...,"IdVariable":...}.
    static std::string WriteElement(const UserVariableBase& value);
    // The array of elements already written into `text` (the same text as
    // Write of their values), reusing its buffer.
    static void Join(const std::vector<std::string>& elements, std::string& text);

    // None when the text is not such a document (not JSON, not an array, an
    // element that is no object or a member that is no text). Member names
    // match ignoring case; a missing member reads as none. JSON null is an
    // empty list. GUID texts that parse come back in their lower-case form;
    // others are kept as they are.
    static std::optional<std::vector<UserVariableBase>> Read(std::string_view text,
                                                             std::string* error = nullptr);

private:
    // Room enough for an element with every byte escaped, so writing needs no checks.
    static size_t WorstElementSize(const UserVariableBase& element);
    static char* PutElement(char* dst, const UserVariableBase& element);
    // Writes the text as a JSON string at `dst`, which has room for six
    // bytes per byte of text plus the quotes; returns the end.
    static char* PutString(char* dst, std::string_view text);
    // The first byte at or after `at` that can't be copied as it is.
    static size_t PlainRunEnd(std::string_view text, size_t at);
    // The JSON text of a byte that can't go as it is.
    static std::string_view EscapeOf(unsigned char c);
    // Length of the valid UTF-8 sequence starting at `at`, 0 when it is invalid.
    static size_t Utf8Length(std::string_view text, size_t at);
};

}  // namespace Quorlin::VarnoxFramework
