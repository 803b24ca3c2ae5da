// The configuration: the cached copy or the service's request, and its activation.

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "framework/crosspromo/CrossPromoID.h"
#include "framework/crosspromo/CrossPromoManager.h"

namespace QuorlinCrossPromo {

namespace {

using engine::Log;
using engine::PlayerPrefs;

// Takes the whole text or nothing: "1700" gives 1700, while "", "17 s" and a number too large for
// 64 bits give none. from_chars skips no leading blanks, so " 17" fails too.
std::optional<std::int64_t> ParseSeconds(std::string_view text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A JSON or GraphQL string body: quotes and backslashes escaped, control
// characters as \u escapes.
std::string EscapeString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Unsigned, because a plain char may be signed and UTF-8 bytes from 0x80 up would then be
        // negative and pass for control characters.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

void LogUnsafeName(const char* what, const std::string& name) {
    Log::Warning(std::string("[CrossPromo] ") + what + " \"" + engine::UrlLauncher::ForLog(name) +
                 "\" isn't a plain name, nothing is fetched or shown for it");
}

}  // namespace

// A quote in the id becomes \" in the first pass and \\\" in the second. Reading the JSON takes
// off one level and reading the GraphQL string takes off the other.
std::string CrossPromoManager::QueryBody(std::string_view googleId) {
    // The id sits in a GraphQL string inside a JSON string, so it is escaped
    // for both; a plain package id comes out unchanged.
    return R"({"query": "query { application(googleId: \")" + EscapeString(EscapeString(googleId)) +
           R"(\") { id name googleId spacingLength crossSale { id name googleId media { )"
           R"(filename imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})";
}

// Either activates the stored copy at once or starts LoadConfig. Both keys are needed, since text
// without its time has no known age. With configCacheTime at 3600, an age of 3599 uses the copy
// and 3600 asks the service again; at 0 no age is young enough.
void CrossPromoManager::LoadConfigIfNecessary() {
    if (!PlayerPrefs::HasKey(PlayPrefsJsonKey) || !PlayerPrefs::HasKey(PlayPrefsTimeKey)) {
        Log::Info("[CrossPromo] Config is empty, requesting new");
        StartCoroutine(LoadConfig());
        return;
    }
    std::string stored = PlayerPrefs::GetString(PlayPrefsTimeKey);
    auto storedTime = ParseSeconds(stored);
    if (!storedTime) {
        Log::Error("[CrossPromo] Config time stamp \"" + stored +
                   "\" isn't a number, requesting new");
        StartCoroutine(LoadConfig());
        return;
    }
    std::int64_t age = NowSeconds() - *storedTime;
    // A clock moved back makes the copy's age unknown: it counts as stale.
    if (age >= 0 && age < configCacheTime) {
        if (UseCachedConfig(stored, age)) return;
    } else {
        Log::Info("Config is: " + std::to_string(age) + " seconds old, requesting new");
    }
    StartCoroutine(LoadConfig());
}

// When the stored text can't be parsed, returns false with the active configuration untouched, and
// the caller goes on to the request.
bool CrossPromoManager::UseCachedConfig(const std::string& storedTime, std::int64_t age) {
    std::string error;
    auto data = CrossPromoData::Parse(PlayerPrefs::GetString(PlayPrefsJsonKey), &error);
    if (!data) {
        Log::Error("[CrossPromo] Cached config can't be read (" + error + "), requesting new");
        return false;
    }
    Log::Info("[CrossPromo] Using existent config file from " + storedTime + " as its only " +
              std::to_string(age) + " seconds old");
    ActivateConfig(*data);
    return true;
}

// Without a store id the routine ends before any request is made. Otherwise it resumes when the
// request has finished and hands over the reply.
engine::Routine CrossPromoManager::LoadConfig() {
    auto ids = CrossPromoID::Load();
    std::string googleId = ids ? ids->googleId : "";
    if (googleId.empty()) {
        Log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        co_return;
    }
    auto request = engine::WebRequest::Post(GraphApi(), QueryBody(googleId),
                                            "application/json; charset=UTF-8");
    co_await engine::WaitForAsync(request->SendWebRequest());
    HandleConfigReply(*request);
}

// A reply has to be successful and parse before anything changes; until then the stored copy and
// the active configuration stay as they were.
void CrossPromoManager::HandleConfigReply(const engine::WebRequest& request) {
    switch (request.result()) {
        case engine::WebRequestResult::Success:
            break;
        case engine::WebRequestResult::ConnectionError:
        case engine::WebRequestResult::ProtocolError:
        case engine::WebRequestResult::DataProcessingError:
            Log::Error("[CrossPromo] API Error: " + request.error());
            return;
        case engine::WebRequestResult::InProgress:
            return;
        default:
            Log::Error("[CrossPromo] wrong result argument");
            return;
    }
    const std::string& text = request.text();
    Log::Info("[CrossPromo] Config json from API: " + text);
    std::string error;
    auto data = CrossPromoData::Parse(text, &error);
    if (!data) {
        // Kept out of the cache, so the next start asks again.
        Log::Error("[CrossPromo] Config json from API can't be read (" + error + ")");
        return;
    }
    // The text is stored as received, together with the time it arrived, because
    // LoadConfigIfNecessary accepts the copy only when both keys are present.
    PlayerPrefs::SetString(PlayPrefsJsonKey, text);
    PlayerPrefs::SetString(PlayPrefsTimeKey, std::to_string(NowSeconds()));
    PlayerPrefs::Save();
    ActivateConfig(*data);
}

// The order matters: the cleanup reads _appConfig to decide what to keep, and the addresses are
// built from _cdnUrl, so both are set first. Data without an application clears the active
// configuration and returns early, leaving the cached pictures and the download queue alone.
void CrossPromoManager::ActivateConfig(const CrossPromoData& data) {
    _appConfig = data.data.application;
    _cdnUrl = data.data.cdnUrl;
    if (!_appConfig) return;
    Log::Info("[CrossPromo] Activating new config with " +
              std::to_string(_appConfig->crossSale.size()) + " cross apps");
    CleanupCrossPromoStorage();
    std::vector<std::string> urls;
    for (const CrossPromoPromotedApplication& app : _appConfig->crossSale) {
        if (!IsPlainName(app.id)) {
            LogUnsafeName("app id", app.id);
            continue;
        }
        for (const CrossPromoMedia& media : app.media) {
            if (!IsPlainName(media.filename)) {
                LogUnsafeName("media file name", media.filename);
                continue;
            }
            // The path is joined on with no separator added: a _cdnUrl ending in "/a/" and the
            // path "7/x.png" give an address ending in "/a/7/x.png". WriteToDisk later takes the
            // same base off again.
            if (auto path = CheckIfMediaFileDownloaded(app.id, media.filename))
                urls.push_back(_cdnUrl + *path);
        }
    }
    Log::Info("[CrossPromo] files to download " + std::to_string(urls.size()));
    // Called with an empty list too, which drops addresses still waiting from an earlier
    // configuration.
    Download(std::move(urls));
}

}  // namespace QuorlinCrossPromo
