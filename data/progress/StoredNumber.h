#pragma once
// A number kept in a saved variable (a balance, a cat price or gain). A
// variable the catalogue lacks reads as 0 and takes no writes. A stored text
// that doesn't read as a number is reported and never written over: a
// balance computed from a stand-in 0 must not replace what the player had.

#include <optional>
#include <string>
#include <string_view>

namespace progress {

class StoredNumber {
public:
    // None, logged as an error of `operation`, when the stored text doesn't read.
    static std::optional<double> Read(const std::string& collection, const std::string& name,
                                      std::string_view operation);
    // False, logged, when the stored text doesn't read; nothing is written then.
    static bool Write(const std::string& collection, const std::string& name, double value,
                      std::string_view operation);
    // Whether the stored text (if any) reads as a number; logs when it doesn't.
    static bool Writable(const std::string& collection, const std::string& name,
                         std::string_view operation);
};

}  // namespace progress
