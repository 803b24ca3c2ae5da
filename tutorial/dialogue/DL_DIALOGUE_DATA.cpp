/*
 * Cuts spoken text at its inline signals into segments, each carrying the signal in front of it.
 * "Hi{a} there{wc 1.5}Bye" becomes "Hi" with NONE, " there" with A and "Bye" with WC and a delay
 * of 1.5. The signals themselves are left out of the text, and blanks around them are kept.
 */
#include "tutorial/dialogue/DL_DIALOGUE_DATA.h"

#include "engine/core/NumberText.h"
#include "engine/core/Regex.h"
#include "tutorial/dialogue/DialogueFormatError.h"

namespace {

using StartSignal = DL_DIALOGUE_DATA::DIALOGUE_SEGMENT::StartSignal;

StartSignal SignalNamed(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (upper == "C") return StartSignal::C;
    if (upper == "A") return StartSignal::A;
    if (upper == "WC") return StartSignal::WC;
    if (upper == "WA") return StartSignal::WA;
    throw DIALOGUE::DialogueFormatError("\"" + std::string(word) + "\" names no segment signal");
}

}  // namespace

DL_DIALOGUE_DATA::DL_DIALOGUE_DATA(std::string_view rawDialogue) {
    RipSegments(rawDialogue);
}

void DL_DIALOGUE_DATA::RipSegments(std::string_view rawDialogue) {
    static const engine::Regex pattern(segmentIdentifierPattern);
    std::vector<engine::RegexMatch> matches = pattern.Matches(rawDialogue);
    size_t firstEnd = matches.empty() ? rawDialogue.size() : matches.front().position;
    // Added even when the text opens with a signal, so the first segment is always NONE: "{c}Hi"
    // gives an empty segment, then "Hi".
    segments.push_back({std::string(rawDialogue.substr(0, firstEnd)), StartSignal::NONE, 0});
    for (size_t i = 0; i < matches.size(); ++i) {
        std::string_view signal =
            rawDialogue.substr(matches[i].position + 1, matches[i].length - 2);
        // Only a plain space parts the word from the delay. With a tab, which the pattern also
        // admits, the whole signal is looked up as one word and SignalNamed throws.
        size_t blank = signal.find(' ');
        DIALOGUE_SEGMENT segment;
        segment.startSignal = SignalNamed(signal.substr(0, blank));
        if (blank != std::string_view::npos) {
            std::string_view delay = signal.substr(blank + 1);
            delay = delay.substr(0, delay.find(' '));
            // A delay that ParseFloat cannot read counts as 0 rather than failing the line.
            segment.signalDelay = engine::NumberText::ParseFloat(delay).value_or(0.0f);
        }
        size_t start = matches[i].position + matches[i].length;
        size_t end = i + 1 < matches.size() ? matches[i + 1].position : rawDialogue.size();
        segment.dialogue = std::string(rawDialogue.substr(start, end - start));
        segments.push_back(std::move(segment));
    }
}
