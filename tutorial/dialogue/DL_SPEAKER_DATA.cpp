/*
 * Reads a speaker text by taking off the enter keyword, locating the cast markers and giving each
 * the text up to the next marker. "enter Ann as Bob at 1:2 [1:a,b]" sets makeCharacterEnter, name
 * "Ann", castName "Bob", position 1 and 2, and expressions "a" on layer 1 and "b" on layer 0. The
 * markers may come in any order.
 */
#include "tutorial/dialogue/DL_SPEAKER_DATA.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/core/TextTrim.h"
#include "tutorial/dialogue/DialogueFormatError.h"

namespace DIALOGUE {

namespace {

struct Marker {
    size_t position;
    std::string_view id;
};

// Without dropEmpty there is at least one piece, even for an empty text, so callers may read the
// first unchecked. With dropEmpty the result can be empty.
std::vector<std::string_view> Split(std::string_view text, char delimiter, bool dropEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(delimiter, start);
        std::string_view piece =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!(dropEmpty && piece.empty())) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::vector<Marker> FindMarkers(std::string_view text) {
    std::vector<Marker> markers;
    for (std::string_view id : {DL_SPEAKER_DATA::NAMECAST_ID, DL_SPEAKER_DATA::POSITIONCAST_ID,
                                DL_SPEAKER_DATA::EXPRESSIONCAST_ID}) {
        for (size_t at = text.find(id); at != std::string_view::npos;
             at = text.find(id, at + id.size())) {
            markers.push_back({at, id});
        }
    }
    // The search above goes marker by marker, but each value ends where the next marker in the
    // text begins, so they must be in text order.
    std::sort(markers.begin(), markers.end(),
              [](const Marker& a, const Marker& b) { return a.position < b.position; });
    return markers;
}

}  // namespace

DL_SPEAKER_DATA::DL_SPEAKER_DATA(std::string_view rawSpeaker) : rawData(rawSpeaker) {
    // Marker positions count from the start of this shortened text, not of rawSpeaker, so all
    // cutting below must use it.
    std::string text = ProcessKeywords(rawSpeaker);
    std::vector<Marker> markers = FindMarkers(text);
    if (markers.empty()) {
        name = text;
        return;
    }
    std::string_view all = text;
    name = std::string(all.substr(0, markers.front().position));
    for (size_t i = 0; i < markers.size(); ++i) {
        size_t start = markers[i].position + markers[i].id.size();
        size_t end = i + 1 < markers.size() ? markers[i + 1].position : all.size();
        // Markers sharing a blank (" as [") leave the first an empty value.
        std::string_view value = end > start ? all.substr(start, end - start) : std::string_view();
        if (markers[i].id == NAMECAST_ID) {
            castName = std::string(value);
        } else if (markers[i].id == POSITIONCAST_ID) {
            ApplyPosition(value);
        } else {
            ApplyExpressions(value);
        }
    }
}

std::string DL_SPEAKER_DATA::ProcessKeywords(std::string_view text) {
    // The keyword counts only at the very start and in this exact case.
    if (text.substr(0, ENTER_KEYWORD.size()) == ENTER_KEYWORD) {
        makeCharacterEnter = true;
        text.remove_prefix(ENTER_KEYWORD.size());
    }
    return std::string(text);
}

void DL_SPEAKER_DATA::ApplyPosition(std::string_view value) {
    isCastingPosition = true;
    std::vector<std::string_view> axes = Split(value, AXISDELIMITER, true);
    // Empty pieces are dropped, so a value made only of delimiters fails like an empty one.
    if (axes.empty())
        throw DialogueFormatError("Cast position without a value: \"" + rawData + "\"");
    castPosition.x = engine::NumberText::ParseFloat(axes[0]).value_or(0.0f);
    // With one number, as in " at 0.5", y keeps its earlier value, 0 by default.
    if (axes.size() > 1) castPosition.y = engine::NumberText::ParseFloat(axes[1]).value_or(0.0f);
}

void DL_SPEAKER_DATA::ApplyExpressions(std::string_view value) {
    // Must come before the cut below, since removing a character from an empty view is undefined.
    if (value.empty())
        throw DialogueFormatError("Cast expressions without a value: \"" + rawData + "\"");
    value.remove_suffix(1);  // the closing bracket
    std::vector<std::pair<int32_t, std::string>> expressions;
    for (std::string_view piece : Split(value, EXPRESSIONLAYER_JOINER, false)) {
        // Trimming allows a blank after the comma: "1:a, 2:b" still reads 2 as a layer number.
        std::vector<std::string_view> parts =
            Split(engine::TextTrim::Trim(piece), EXPRESSIONLAYER_DELIMITER, false);
        if (parts.size() == 2) {
            auto layer = engine::NumberText::ParseInt32(parts[0]);
            if (!layer) {
                throw DialogueFormatError("Expression layer is not a number: \"" +
                                          std::string(parts[0]) + "\"");
            }
            expressions.emplace_back(*layer, std::string(parts[1]));
        } else {
            expressions.emplace_back(0, std::string(parts[0]));
        }
    }
    // Assigned as a whole, so a second expression marker replaces the list of the first instead of
    // adding to it.
    CastExpressions = std::move(expressions);
}

}  // namespace DIALOGUE
