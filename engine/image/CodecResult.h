#pragma once
// What an image codec gives back: the value, or the reason it failed.
// Codecs never throw and never log; the caller says what failed to load.

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class CodecResult {
public:
    static CodecResult Ok(T value) {
        CodecResult result;
        result.value_ = std::move(value);
        return result;
    }
    static CodecResult Fail(std::string error) {
        CodecResult result;
        result.error_ = error.empty() ? "unknown error" : std::move(error);
        return result;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const std::string& error() const { return error_; }

private:
    CodecResult() = default;
    std::optional<T> value_;
    std::string error_;
};

// Decoders refuse a picture larger than this before allocating anything.
struct DecodeLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
};

}  // namespace engine
