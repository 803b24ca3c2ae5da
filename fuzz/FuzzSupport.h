#pragma once
// What every fuzz target shares: the log kept quiet (a parser that reports
// each bad input would spend the run writing), and the input as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    engine::Log::SetStderrEnabled(false);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
