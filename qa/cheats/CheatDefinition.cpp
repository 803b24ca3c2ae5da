/*
 * Reads the QA server's redeem reply into a CheatResponse, with an empty result when the text
 * cannot be read.
 */
#include "qa/cheats/CheatDefinition.h"

#include "framework/http/JsonReply.h"

namespace VarnoxFramework::Cheats {

std::optional<CheatDefinition::CheatResponse> CheatDefinition::CheatResponseParser::ParseData(
    std::string_view text) {
    std::string error;
    return Quorlin::Http::JsonReply::Read<CheatResponse>(text, &error);
}

}  // namespace VarnoxFramework::Cheats
