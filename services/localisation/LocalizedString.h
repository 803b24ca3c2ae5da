#pragma once
// A key and its format arguments, turned into the text of the selected
// language when read.

#include <string>

#include "services/localisation/CompositeFormat.h"

namespace Lexiwell {

class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    void Key(std::string key) { key_ = std::move(key); }
    const CompositeFormat::Arguments& Parameters() const { return parameters_; }

    void AddParameter(CompositeFormat::Argument value) { parameters_.push_back(std::move(value)); }
    void AddParameter(int value) { parameters_.emplace_back(static_cast<int64_t>(value)); }
    void AddParameter(float value) { parameters_.emplace_back(value); }
    void AddParameter(const char* value) { parameters_.emplace_back(std::string(value)); }
    void ClearParameters() { parameters_.clear(); }

    // The formatted text with parameters, the plain text without; "[key]" without a core.
    std::string Text() const;
    operator std::string() const { return Text(); }

private:
    std::string key_;
    CompositeFormat::Arguments parameters_;
};

}  // namespace Lexiwell
