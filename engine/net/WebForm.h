#pragma once
// A text form sent as application/x-www-form-urlencoded: fields in the order
// they were added (a name may repeat).

#include <string>
#include <string_view>

#include "engine/net/UrlEncoding.h"

namespace engine {

class WebForm {
public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    WebForm() = default;
    explicit WebForm(TextFields fields) : fields_(std::move(fields)) {}

    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const TextFields& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    // The request body: every name and value percent-encoded.
    std::string Encode() const { return UrlEncoding::EncodeFields(fields_); }

private:
    TextFields fields_;
};

}  // namespace engine
