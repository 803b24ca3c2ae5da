/*
 * Parses the service's reply through the shared JSON reader, handing back its result and error
 * text unchanged.
 */
#include "framework/crosspromo/CrossPromoData.h"

#include "framework/http/JsonReply.h"

namespace QuorlinCrossPromo {

std::optional<CrossPromoData> CrossPromoData::Parse(std::string_view text, std::string* error) {
    return Quorlin::Http::JsonReply::Read<CrossPromoData>(text, error);
}

}  // namespace QuorlinCrossPromo
