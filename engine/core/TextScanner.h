#pragma once
// A cursor over text for the small hand-written parsers of numbers, dates and
// GUIDs. Never reads past the end; every read reports whether it matched.

#include <cstdint>
#include <string_view>

namespace engine {

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    // The runtime's number white space: blank, tab, line feed, vertical tab, form feed, return.
    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t Position() const { return pos_; }
    void Seek(size_t pos) { pos_ = pos; }
    char Peek(size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    std::string_view Rest() const {
        return text_.substr(pos_ < text_.size() ? pos_ : text_.size());
    }

    size_t SkipWhite() {
        size_t start = pos_;
        while (!AtEnd() && IsWhite(text_[pos_])) ++pos_;
        return pos_ - start;
    }

    bool Accept(char c) {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }

    // Case-insensitive match of an ASCII word.
    bool AcceptWord(std::string_view word) {
        if (text_.size() - pos_ < word.size() || pos_ > text_.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }

    // Reads minDigits..maxDigits decimal digits into value; false (and no move) if too few.
    bool ReadDigits(int minDigits, int maxDigits, int64_t& value, int* count = nullptr) {
        size_t start = pos_;
        int64_t v = 0;
        int n = 0;
        while (n < maxDigits && !AtEnd() && IsDigit(text_[pos_])) {
            v = v * 10 + (text_[pos_] - '0');
            ++pos_;
            ++n;
        }
        if (n < minDigits) {
            pos_ = start;
            return false;
        }
        value = v;
        if (count) *count = n;
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace engine
