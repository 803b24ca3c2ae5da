#pragma once
// The spoken part of a mascot line, cut into segments by inline signals:
// "{c}" and "{a}" start a segment that replaces or is appended to what is
// shown, "{wc 1.5}" and "{wa 1.5}" the same with a delay.

#include <string>
#include <string_view>
#include <vector>

class DL_DIALOGUE_DATA {
public:
    static constexpr std::string_view segmentIdentifierPattern =
        R"(\{[ca]\}|\{w[ca][\s\p{Z}]\p{Nd}*\.?\p{Nd}*\})";

    struct DIALOGUE_SEGMENT {
        enum class StartSignal { NONE = 0, C = 1, A = 2, WA = 3, WC = 4 };

        std::string dialogue;
        StartSignal startSignal = StartSignal::NONE;
        float signalDelay = 0;

        bool appendText() const {
            return startSignal == StartSignal::A || startSignal == StartSignal::WA;
        }
    };

    std::vector<DIALOGUE_SEGMENT> segments;

    // Throws DIALOGUE::DialogueFormatError for a signal that names no signal.
    explicit DL_DIALOGUE_DATA(std::string_view rawDialogue);

private:
    void RipSegments(std::string_view rawDialogue);
};
