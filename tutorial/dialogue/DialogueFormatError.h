#pragma once
// A mascot line the dialogue grammar cannot read (a cast position without a
// number, an expression layer that is no integer, ...). The conversation that
// holds the line stops there.

#include <stdexcept>
#include <string>

namespace DIALOGUE {

class DialogueFormatError : public std::runtime_error {
public:
    explicit DialogueFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace DIALOGUE
