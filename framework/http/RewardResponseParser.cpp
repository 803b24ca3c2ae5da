/*
 * Turns a finished request into a reward reply in two steps: the origin of the address that
 * answered is compared with the configured one, and only on a match is the body parsed. Callers of
 * ParseData alone skip the origin check.
 */
#include "framework/http/RewardResponseParser.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "framework/http/JsonReply.h"
#include "framework/http/UrlOrigin.h"

namespace Quorlin::Http {

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string error;
    auto response = JsonReply::Read<RewardResponse>(text, &error);
    if (!response) engine::Log::Error("RewardResponseParser: the reply can't be read: " + error);
    return response;
}

std::optional<RewardResponse> RewardResponseParser::ParseReply(const engine::WebRequest& request) {
    // The address that answered: a redirect may have taken the request elsewhere.
    if (!IsRewardServiceAddress(request.answeredUrl())) {
        engine::Log::Error(
            "RewardResponseParser: a reply that does not come from the reward service is "
            "ignored");
        return std::nullopt;
    }
    return ParseData(request.text());
}

bool RewardResponseParser::IsRewardServiceAddress(std::string_view url) {
    auto configured = UrlOrigin::Parse(engine::Settings::GetString(kAddressSetting));
    // Without a usable setting there is nothing to compare with, so every reply is refused.
    if (!configured || !configured->IsTrustworthy()) {
        engine::Log::Error(
            "RewardResponseParser: the reward service address is not a usable "
            "https address: " +
            engine::Settings::Loggable(kAddressSetting));
        return false;
    }
    auto origin = UrlOrigin::Parse(url);
    return origin && *origin == *configured;
}

}  // namespace Quorlin::Http
