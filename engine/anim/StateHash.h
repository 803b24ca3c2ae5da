#pragma once
// The id of a state or parameter name: a CRC-32 of its text, read as a signed
// 32-bit number, so ids computed once (e.g. in a static) match at run time.

#include <string_view>

namespace engine {

int StateHash(std::string_view name);

}  // namespace engine
