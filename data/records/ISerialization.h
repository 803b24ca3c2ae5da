#pragma once
// A record or list document that turns itself into its JSON text and reads a
// new one from a text.

#include <optional>
#include <string>
#include <string_view>

namespace Utilities {

template <class T>
class ISerialization {
public:
    virtual ~ISerialization() = default;

    virtual std::string Serialize() const = 0;
    // A new T filled from `text`; this object is left as it is. None when the
    // text is not a JSON object of T's form, with the reason in `error`.
    virtual std::optional<T> Deserialize(std::string_view text,
                                         std::string* error = nullptr) const = 0;

protected:
    ISerialization() = default;
    ISerialization(const ISerialization&) = default;
    ISerialization(ISerialization&&) noexcept = default;
    ISerialization& operator=(const ISerialization&) = default;
    ISerialization& operator=(ISerialization&&) noexcept = default;
};

}  // namespace Utilities
