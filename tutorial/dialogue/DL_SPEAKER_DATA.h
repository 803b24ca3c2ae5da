#pragma once
// The speaker part of a mascot line: a name, optionally cast under another
// name (" as "), at a screen position (" at x:y") and with expressions per
// layer (" [layer:expression,...]"); "enter " in front brings the speaker in.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DIALOGUE {

class DL_SPEAKER_DATA {
public:
    static constexpr std::string_view NAMECAST_ID = " as ";
    static constexpr std::string_view POSITIONCAST_ID = " at ";
    static constexpr std::string_view EXPRESSIONCAST_ID = " [";
    static constexpr char AXISDELIMITER = ':';
    static constexpr char EXPRESSIONLAYER_JOINER = ',';
    static constexpr char EXPRESSIONLAYER_DELIMITER = ':';
    static constexpr std::string_view ENTER_KEYWORD = "enter ";

    struct Position {
        float x = 0;
        float y = 0;
    };

    std::string rawData;
    std::string name;
    std::string castName;
    Position castPosition;
    std::vector<std::pair<int32_t, std::string>> CastExpressions;
    bool isCastingPosition = false;
    bool makeCharacterEnter = false;

    // Throws DialogueFormatError for a cast the grammar cannot read.
    explicit DL_SPEAKER_DATA(std::string_view rawSpeaker);

    bool isCastingName() const { return !castName.empty(); }
    const std::string& displayname() const { return isCastingName() ? castName : name; }
    bool isCastingExpressions() const { return !CastExpressions.empty(); }

private:
    std::string ProcessKeywords(std::string_view text);
    void ApplyPosition(std::string_view value);
    void ApplyExpressions(std::string_view value);
};

}  // namespace DIALOGUE
