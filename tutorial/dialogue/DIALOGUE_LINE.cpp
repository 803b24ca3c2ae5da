/*
 * Hands each non-blank text of a split line to the constructor of its part; an error thrown there
 * ends construction, so no half-built line is left.
 */
#include "tutorial/dialogue/DIALOGUE_LINE.h"

#include "engine/core/TextTrim.h"

namespace DIALOGUE {

DIALOGUE_LINE::DIALOGUE_LINE(std::string rawLine, std::string_view speaker,
                             std::string_view dialogue, std::string_view commands)
    : rawData(std::move(rawLine)) {
    if (!engine::TextTrim::IsBlank(speaker)) speakerData.emplace(speaker);
    if (!engine::TextTrim::IsBlank(dialogue)) dialogueData.emplace(dialogue);
    if (!engine::TextTrim::IsBlank(commands)) commandData.emplace(commands);
}

}  // namespace DIALOGUE
