/*
 * Redeems a typed code by asking two servers in turn. RedeemCheat splits the input into code and
 * parameters and posts the code to the reward address. A reply with bundles ends there; a blank
 * one, or one without bundles, leads to CallVarnoxCheat, which asks the cheat server and passes
 * its JSON to CheatsManager::RedeemJSONCheats. Outcomes go out through two static events shared
 * between instances, so an instance hears them only after Bind, including those of requests it
 * didn't start.
 */
#include "qa/redeem/HttpPasswordRequest.h"

#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextCase.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/http/RewardResponseParser.h"
#include "framework/http/UrlOrigin.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/LogText.h"
#include "qa/cheats/QaAppInfo.h"
#include "qa/cheats/QaReplyAddress.h"

namespace VarnoxFramework::Cheats {

using engine::Log;
using Quorlin::Http::HttpRequestCore;
using Quorlin::Http::RewardResponseParser;
using Request = std::shared_ptr<engine::WebRequest>;

namespace {

struct Events {
    HttpPasswordRequest::CheatEvent success;
    HttpPasswordRequest::CheatEvent fail;
};

// The events are built on first use, and the reset hook is registered once with them. A static
// reset swaps in a new Events object, which drops the listeners and leaves earlier references
// dangling, so callers should fetch the event each time.
Events& StaticEvents() {
    static auto events = std::make_unique<Events>();
    static const bool reset =
        engine::RegisterStaticReset([] { events = std::make_unique<Events>(); });
    (void)reset;
    return *events;
}

// The code as one path segment, every dot escaped too, so no code can turn
// into a dot segment that climbs the path.
std::string RedeemPathSegment(const std::string& code) {
    // Escape runs first; replacing dots before it would get the new percent signs escaped again.
    // "a.b" becomes "a%2Eb".
    std::string escaped;
    for (char c : engine::UrlEncoding::Escape(code))
        escaped += c == '.' ? std::string("%2E") : std::string(1, c);
    return escaped;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

HttpPasswordRequest::CheatEvent& HttpPasswordRequest::OnSuccessCheat() {
    return StaticEvents().success;
}

HttpPasswordRequest::CheatEvent& HttpPasswordRequest::OnFailCheat() {
    return StaticEvents().fail;
}

std::string HttpPasswordRequest::RewardsURL() {
    // Trailing slashes are cut so that the setting gives the same URL with or without them.
    std::string base = engine::Settings::GetString(RewardResponseParser::kAddressSetting);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kClaimPath;
}

std::string HttpPasswordRequest::inputText() const {
    // When both fields are assigned, reading prefers _inputField, while the setter writes to both.
    if (_inputField) return _inputField->text();
    if (_inputFieldUI) return _inputFieldUI->text();
    return "";
}

void HttpPasswordRequest::inputText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
    if (_inputFieldUI) _inputFieldUI->SetText(text);
}

void HttpPasswordRequest::Bind() {
    if (_acceptButton) _acceptButton->onClick.AddListener([this] { OnButtonClick(); });
    // The ids are kept because the events are static and outlive this component; Unsubscribe needs
    // them to remove exactly these two listeners.
    successListener_ = OnSuccessCheat().Add(
        Lifetime(), [this](const RewardResponse* reward) { OnSuccess(reward); });
    failListener_ =
        OnFailCheat().Add(Lifetime(), [this](const RewardResponse* reward) { OnError(reward); });
}

void HttpPasswordRequest::Unsubscribe() {
    OnSuccessCheat().Remove(successListener_);
    OnFailCheat().Remove(failListener_);
}

void HttpPasswordRequest::OnDestroy() {
    Unsubscribe();
}

void HttpPasswordRequest::OnButtonClick() {
    // Checked before OnRequestStart, because without an HTTP instance CallSafeCodeCheat returns
    // silently and a started request would get no outcome.
    if (!HttpRequestCore::Instance() || inputText().empty()) return;
    OnRequestStart.Invoke();
    RedeemCheat(inputText());
}

HttpPasswordRequest::SplitCode HttpPasswordRequest::Split(const std::string& input) {
    // "gold 50" splits into "gold" and "50". With no whitespace after the code, or another
    // character in it such as '!', the pattern fails and the whole input is taken as the code.
    static const engine::Regex pattern("^([a-zA-ZñÑ0-9\\-_@]*)\\s+(.*)");
    if (auto match = pattern.Match(input)) return {(*match)[1], (*match)[2], true};
    return {input, "", false};
}

void HttpPasswordRequest::RedeemCheat(const std::string& code) {
    SplitCode split = Split(code);
    std::string clean;
    // Without parameters `clean` stays empty, and CallVarnoxCheat then leaves "params" out of the
    // query.
    if (split.hasParameters) CheatsManager::CleanParameters(split.parameters, clean);
    CallSafeCodeCheat(engine::TextCase::ToLowerInvariant(split.code), clean);
}

void HttpPasswordRequest::CallSafeCodeCheat(const std::string& cheat,
                                            const std::string& parameters) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http) return;
    std::string code = engine::TextCase::ToLowerInvariant(cheat);
    engine::WebForm form;
    form.AddField("uuid", engine::DeviceInfo::Id());
    form.AddField("reward", engine::UrlEncoding::Escape(code));
    // The parameters aren't posted here; they travel in the callback in case the second request is
    // needed. The callback holds copies and no `this`, so the reply can arrive after the component
    // is destroyed.
    http->HTTPPOST(RewardsURL(), form,
                   [code, parameters](Request request) { OnSuccess(request, code, parameters); });
}

void HttpPasswordRequest::OnSuccess(const Request& request, const std::string& cheat,
                                    const std::string& parameters) {
    if (!request || !request->IsDone()) {
        OnFailCheat().Invoke(nullptr);
        return;
    }
    const std::string& text = request->text();
    std::string code = engine::TextCase::ToLowerInvariant(cheat);
    // A blank reply has nothing to grant, so it goes on to the cheat server without the address
    // check below.
    if (IsBlank(text)) {
        Log::Info("Cheats server response invalid " + LogText::Excerpt(text));
        CallVarnoxCheat(code, parameters);
        return;
    }
    // The sender is checked before the body is parsed, and a refusal ends the redeem: the cheat
    // server isn't asked.
    if (!RewardResponseParser::IsRewardServiceAddress(QaReplyAddress::Of(*request))) {
        Log::Error("A reward reply that does not come from the reward service is ignored");
        OnFailCheat().Invoke(nullptr);
        return;
    }
    auto reward = RewardResponseParser::ParseData(text);
    if (!reward) {
        Log::Error("The reward reply can't be read: " + LogText::Excerpt(text));
        return;
    }
    if (reward->bundles) {
        Log::Info("Success");
        // Listeners get a pointer to this function's local result, so they must not keep it after
        // the call.
        OnSuccessCheat().Invoke(&*reward);
        return;
    }
    CallVarnoxCheat(code, parameters);
}

void HttpPasswordRequest::CallVarnoxCheat(const std::string& cheat, const std::string& parameters) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http) return;
    HttpRequestCore::QueryParameters query;
    // The device id goes along only when the subscribed preference is 1.
    if (engine::PlayerPrefs::GetInt(CheatsManager::kSubscribedKey) == 1)
        query.emplace_back("dui", engine::DeviceInfo::Id());
    query.emplace_back("bundleName", QaAppInfo::BundleName());
    query.emplace_back("version", QaAppInfo::Version());
    query.emplace_back("lrc", std::to_string(CheatsManager::GetCheatUses(cheat)));
    if (!parameters.empty()) query.emplace_back("params", parameters);
    // The code is part of the path here, not a form field, which is why it goes through
    // RedeemPathSegment.
    std::string url = CheatsManager::Domain() + RewardsNewURL + RedeemPathSegment(cheat);
    http->HTTPGET(url, query, [cheat](Request request) { OnSuccessNew(request, cheat); });
}

void HttpPasswordRequest::OnSuccessNew(const Request& request, const std::string& cheat) {
    // Only a connection error is refused at this point; other results go on to the sender and body
    // checks.
    if (!request || !request->IsDone() ||
        request->result() == engine::WebRequestResult::ConnectionError) {
        Log::Info("Error: " + (request ? request->error() : std::string("no request")));
        OnFailCheat().Invoke(nullptr);
        return;
    }
    const std::string& text = request->text();
    // Comes before parsing because the reply's JSON is acted on at the end of this function.
    if (!CheatsManager::IsFromQaServer(*request)) {
        OnFailCheat().Invoke(nullptr);
        return;
    }
    auto reply = CheatDefinition::CheatResponseParser::ParseData(text);
    if (!reply) {
        Log::Info("VarnoxCheats server response invalid " + LogText::Excerpt(text));
        OnFailCheat().Invoke(nullptr);
        return;
    }
    if (reply->success != 1) {
        OnFailCheat().Invoke(nullptr);
        Log::Info("Error : " + LogText::Excerpt(text));
        return;
    }
    // There is no RewardResponse in this reply, so success listeners must accept null.
    OnSuccessCheat().Invoke(nullptr);
    try {
        CheatsManager::RedeemJSONCheats(reply->bundle.json, cheat);
    } catch (const std::exception& e) {
        Log::Error(std::string(e.what()) + " " + LogText::Excerpt(text));
    }
}

void HttpPasswordRequest::OnSuccess(const RewardResponse* reward) {
    // A null reward marks a success from the cheat server, for which OnRequestSuccess isn't
    // raised, as it has no reward to pass on.
    if (reward) OnRequestSuccess.Invoke(*reward);
}

void HttpPasswordRequest::OnError(const RewardResponse* /*reward*/) {
    OnRequestError.Invoke();
}

}  // namespace VarnoxFramework::Cheats
