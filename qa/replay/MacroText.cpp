/*
 * Turns macro text into lines, words, numbers and screen points. Lines cuts the macro, Words cuts
 * one line, and ReplayUtils reads numbers out of the resulting word list. No state is kept between
 * calls. Too few words or a failed number parse comes back as an empty optional, so the caller
 * decides what a bad line means.
 */
#include "qa/replay/MacroText.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

std::vector<std::string> MacroText::Lines(std::string_view macro) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < macro.size()) {
        size_t end = macro.find('\n', start);
        if (end == std::string_view::npos) end = macro.size();
        std::string line(macro.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // Without a further line feed `end` is macro.size(), so `start` passes the size and the
        // loop ends. "a\n\nb" gives "a", "" and "b".
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> MacroText::Words(std::string_view line) {
    std::vector<std::string> words;
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return words;
    line.remove_prefix(start);
    size_t at = 0;
    while (true) {
        size_t space = line.find(' ', at);
        // Two spaces in a row give an empty word between them, and a trailing space gives an empty
        // last word. Tabs past the leading blanks stay inside their word.
        words.emplace_back(line.substr(at, space == std::string_view::npos ? space : space - at));
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    return words;
}

std::optional<float> MacroText::Number(std::string_view word) {
    std::string text(word);
    for (char& c : text)
        if (c == ',') c = '.';
    return engine::NumberText::ParseFloat(text);
}

std::string MacroText::FormatNumber(float value) {
    return engine::NumberText::FormatFloat(value);
}

engine::Vector2 ReplayUtils::ConvertToAbsolute(float x, float y, int recordedWidth,
                                               int recordedHeight) {
    // An x of 540 recorded at width 1080 lands at 360 on a screen 720 wide.
    return {x * engine::Screen::width() / static_cast<float>(recordedWidth),
            y * engine::Screen::height() / static_cast<float>(recordedHeight)};
}

std::optional<engine::Vector2> ReplayUtils::Point(const std::vector<std::string>& words,
                                                  size_t first, int recordedWidth,
                                                  int recordedHeight) {
    // Sizes of zero or less are refused here because ConvertToAbsolute divides by them unchecked.
    if (words.size() <= first + 1 || recordedWidth <= 0 || recordedHeight <= 0) return std::nullopt;
    auto x = MacroText::Number(words[first]);
    auto y = MacroText::Number(words[first + 1]);
    if (!x || !y) return std::nullopt;
    return ConvertToAbsolute(*x, *y, recordedWidth, recordedHeight);
}

std::optional<float> ReplayUtils::GetFloatTime(const std::vector<std::string>& words) {
    if (words.size() < 2) return std::nullopt;
    return MacroText::Number(words[1]);
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
