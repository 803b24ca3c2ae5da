/*
 * Turns the value list into its JSON text and back. Writing first works out an upper bound for the
 * size, then moves a raw pointer through one buffer: PutElement lays out an element, and PutString
 * copies runs of plain bytes and asks EscapeOf for the rest. Each of those helpers returns the new
 * end, which its caller must carry on from. Reading leaves the parsing to the engine's serializer
 * and then only brings the ids to one spelling. No state is kept between calls.
 */
#include "framework/save/SaveDocument.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/serial/Json.h"

namespace Quorlin::VarnoxFramework {

namespace {

// Past the end counts as out of range, so a sequence cut off by the end of the text is invalid
// rather than read beyond it.
bool InRange(std::string_view text, size_t at, unsigned char low, unsigned char high) {
    if (at >= text.size()) return false;
    auto c = static_cast<unsigned char>(text[at]);
    return c >= low && c <= high;
}

}  // namespace

// Written by hand rather than through a JSON tree: the document is rewritten
// whole on every save, and its progress documents are JSON texts full of
// quotes to escape. The buffer is sized for the worst case (every byte
// escaped as \u00XX), so writing needs no checks.
std::string SaveDocument::Write(const std::vector<UserVariableBase>& values) {
    // Two bytes for the brackets, and below one per element for a comma. The first element has no
    // comma, so a list that isn't empty has a byte to spare.
    size_t worst = 2;
    for (const auto& element : values) worst += 1 + WorstElementSize(element);
    auto buffer = std::make_unique_for_overwrite<char[]>(worst);
    char* dst = buffer.get();
    *dst++ = '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) *dst++ = ',';
        dst = PutElement(dst, values[i]);
    }
    *dst++ = ']';
    return std::string(buffer.get(), dst);
}

std::string SaveDocument::WriteElement(const UserVariableBase& element) {
    auto buffer = std::make_unique_for_overwrite<char[]>(WorstElementSize(element));
    return std::string(buffer.get(), PutElement(buffer.get(), element));
}

void SaveDocument::Join(const std::vector<std::string>& elements, std::string& text) {
    size_t size = 2 + elements.size();
    for (const auto& element : elements) size += element.size();
    // Cleared before the elements are read, so `text` must not be one of them.
    text.clear();
    text.reserve(size);
    text += '[';
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i) text += ',';
        text += elements[i];
    }
    text += ']';
}

size_t SaveDocument::WorstElementSize(const UserVariableBase& element) {
    return 40 + 6 * (element.idVariable.size() + (element.value ? element.value->size() : 0));
}

char* SaveDocument::PutElement(char* dst, const UserVariableBase& element) {
    auto put = [&](std::string_view text) {
        std::memcpy(dst, text.data(), text.size());
        dst += text.size();
    };
    put("{\"value\":");
    // No value becomes null and an empty text becomes "", so the two stay distinct in the
    // document.
    if (element.value) {
        dst = PutString(dst, *element.value);
    } else {
        put("null");
    }
    put(",\"IdVariable\":");
    dst = PutString(dst, element.idVariable);
    put("}");
    return dst;
}

char* SaveDocument::PutString(char* dst, std::string_view text) {
    *dst++ = '"';
    size_t run = 0;  // start of the bytes copied as they are
    size_t i = 0;
    // For a"b the scan stops at 1: a is copied, \" is written and `run` becomes 2. The next scan
    // reaches the end, and the copy after the loop adds b.
    while ((i = PlainRunEnd(text, i)) < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A valid sequence is stepped over without copying, so it stays in the pending run. An
            // invalid byte falls through and is replaced alone: E2 82 at the end of the text gives
            // two U+FFFD.
            if (size_t length = Utf8Length(text, i)) {
                i += length;
                continue;
            }
        }
        std::memcpy(dst, text.data() + run, i - run);
        dst += i - run;
        if (c == '"' || c == '\\') {  // by far the most frequent, in nested JSON
            *dst++ = '\\';
            *dst++ = static_cast<char>(c);
        } else {
            std::string_view escaped = EscapeOf(c);
            std::memcpy(dst, escaped.data(), escaped.size());
            dst += escaped.size();
        }
        run = ++i;
    }
    std::memcpy(dst, text.data() + run, text.size() - run);
    dst += text.size() - run;
    *dst++ = '"';
    return dst;
}

size_t SaveDocument::PlainRunEnd(std::string_view text, size_t at) {
    // Eight bytes at a time: stop at a control character, quote, backslash
    // or non-ASCII byte.
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    // Not zero exactly when some byte of x is zero. A borrow can also mark bytes above a real hit,
    // so the result says whether there is one, not where.
    auto anyZero = [&](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    while (at + 8 <= text.size()) {
        uint64_t w;
        std::memcpy(&w, text.data() + at, 8);
        // A newline, 0x0A, less 0x20 wraps to 0xEA and sets the high bit that 0x0A itself lacks;
        // 'A' gives 0x21 and passes. XOR turns a quote or backslash into a zero byte for anyZero.
        uint64_t special = ((w - kOnes * 0x20) & ~w & kHigh) | anyZero(w ^ (kOnes * '"')) |
                           anyZero(w ^ (kOnes * '\\')) | (w & kHigh);
        if (special) break;
        at += 8;
    }
    // Finds the exact position within the block that stopped the loop above, and covers the last
    // bytes when fewer than eight are left.
    while (at < text.size()) {
        auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++at;
    }
    return at;
}

std::string_view SaveDocument::EscapeOf(unsigned char c) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    static const auto kControls = [] {
        static constexpr char kHex[] = "0123456789abcdef";
        std::array<std::array<char, 6>, 32> controls{};
        for (int c = 0; c < 32; ++c)
            controls[c] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        return controls;
    }();
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            // PutString passes only bytes that PlainRunEnd stopped at. A printable character given
            // here would come out as U+FFFD.
            if (c < 0x20) return std::string_view(kControls[c].data(), 6);
            return kReplacement;  // a byte that is no UTF-8
    }
}

size_t SaveDocument::Utf8Length(std::string_view text, size_t at) {
    auto c = static_cast<unsigned char>(text[at]);
    auto tail = [&](size_t from, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            if (!InRange(text, from + k, 0x80, 0xBF)) return false;
        }
        return true;
    };
    if (c >= 0xC2 && c <= 0xDF) return tail(at + 1, 1) ? 2 : 0;
    if (c == 0xE0) return InRange(text, at + 1, 0xA0, 0xBF) && tail(at + 2, 1) ? 3 : 0;
    // Must come before the E1 to EF case, which would accept ED A0 80, a surrogate. The narrower
    // second-byte ranges for E0 and F0 likewise refuse overlong forms, and the one for F4 refuses
    // anything above U+10FFFF.
    if (c == 0xED) return InRange(text, at + 1, 0x80, 0x9F) && tail(at + 2, 1) ? 3 : 0;
    if (c >= 0xE1 && c <= 0xEF) return tail(at + 1, 2) ? 3 : 0;
    if (c == 0xF0) return InRange(text, at + 1, 0x90, 0xBF) && tail(at + 2, 2) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return tail(at + 1, 3) ? 4 : 0;
    if (c == 0xF4) return InRange(text, at + 1, 0x80, 0x8F) && tail(at + 2, 2) ? 4 : 0;
    return 0;
}

std::optional<std::vector<UserVariableBase>> SaveDocument::Read(std::string_view text,
                                                                std::string* error) {
    auto json = engine::serial::Parse(text, error);
    if (!json) return std::nullopt;
    if (json->is_null()) return std::vector<UserVariableBase>{};
    auto values = engine::serial::FromJson<std::vector<UserVariableBase>>(
        *json, {.caseInsensitiveNames = true});
    if (!values) {
        if (error) *error = "not a list of saved values";
        return std::nullopt;
    }
    for (auto& element : *values) {
        // Ids are only respelled here; one that is no GUID, or that occurs twice, doesn't remove
        // its element.
        if (auto id = element.TryIdVariable()) element.idVariable = id->ToString();
    }
    return values;
}

}  // namespace Quorlin::VarnoxFramework
