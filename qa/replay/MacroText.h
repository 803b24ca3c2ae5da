#pragma once
// Reading a macro's text: its lines and the words of a line (numbers may
// use "," as the decimal point), and scaling recorded screen points.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class MacroText {
public:
    // Split at each line feed; a final line feed adds no line.
    static std::vector<std::string> Lines(std::string_view macro);
    // Split at spaces after leading blanks are removed; an empty line gives no words.
    static std::vector<std::string> Words(std::string_view line);
    static std::optional<float> Number(std::string_view word);
    // "1.5" for 1.5f: the form the recorder writes.
    static std::string FormatNumber(float value);
};

class ReplayUtils {
public:
    // Word pairs (1,2), (3,4) ... as points scaled from the recorded size to the current screen.
    static std::optional<engine::Vector2> Point(const std::vector<std::string>& words, size_t first,
                                                int recordedWidth, int recordedHeight);
    static engine::Vector2 ConvertToAbsolute(float x, float y, int recordedWidth,
                                             int recordedHeight);
    static std::optional<float> GetFloatTime(const std::vector<std::string>& words);
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
