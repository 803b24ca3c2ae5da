/*
 * Answers the game's QA and reward-claim requests from a local HTTP server, so tests can run whole
 * exchanges without the real services. The constructor ties each path to an endpoint, and requests
 * then pass through Answer, which returns a scripted reply if one is set and otherwise lets Handle
 * build one from the stored data. Uploads are kept under an id that the reply reports as insertId,
 * and a download with that id gives them back. Scripts, codes, the key and the uploads are shared
 * between the test and the request handlers, so lock_ is held wherever they are touched.
 */
#include "tests/support/QaServerDouble.h"

#include <thread>

#include "engine/net/UrlEncoding.h"
#include "engine/serial/Json.h"
#include "engine/settings/Settings.h"

namespace tofflins::test {

namespace {

using engine::serial::Json;

// The constant ends in a slash, so paths are passed to Api without a leading one. The claim
// address lies outside this prefix and is written out in full.
constexpr const char* kApi = "/api/v2/cheats/game/";

std::string Api(std::string_view path) {
    return std::string(kApi) + std::string(path);
}

TestResponse Reply(const Json& json) {
    return TestResponse::Json(engine::serial::Dump(json));
}

// The envelope shared by most replies. A refusal is told by success being 0, while code stays 0
// either way.
Json Response(int success, std::string message, int insertId = 0) {
    Json json = Json::object();
    json["success"] = success;
    json["code"] = 0;
    json["message"] = std::move(message);
    json["insertId"] = insertId;
    return json;
}

// The form's field names in order must be exactly these.
bool FieldsInOrder(const RecordedRequest& request, const std::vector<std::string>& names) {
    // Comparing the counts first rejects extra or missing fields and keeps the index below within
    // both lists.
    if (request.formFields.size() != names.size()) return false;
    for (size_t i = 0; i < names.size(); ++i)
        if (request.formFields[i].first != names[i]) return false;
    return true;
}

// The id after the last "/" of the path, when it is a number.
std::optional<int> TrailingId(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is taken as
    // the tail.
    std::string tail = path.substr(path.rfind('/') + 1);
    // Only plain digits pass: "12" gives 12, while "12a", "-1" and an empty tail give no id.
    if (tail.empty() || tail.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(tail);
}

// The screen size is sent as text but the frame rate as a number, so a reader of this object has
// to accept both kinds.
Json Device(const std::string& description) {
    Json device = Json::object();
    device["email"] = "tester@tofflins.example";
    device["description"] = description;
    device["OS"] = "Android";
    device["resH"] = "1920";
    device["resW"] = "1080";
    device["framerate"] = 60;
    return device;
}

// Splits at commas and keeps empty fields, so positions stay true: "a,,b" gives "a", "" and "b".
// An empty text gives one empty field.
std::vector<std::string> SplitParams(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last field comma is npos, and the huge count that results is cut by substr to
        // what is left of the text.
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

QaServerDouble::Scripted QaServerDouble::Success(int success, std::string message, int insertId) {
    return {Reply(Response(success, std::move(message), insertId))};
}

// A successful status with no body, unlike Failing, where the status itself carries the error.
QaServerDouble::Scripted QaServerDouble::Empty() {
    return {TestResponse(200, "", "application/json")};
}

QaServerDouble::Scripted QaServerDouble::NotJson() {
    return {TestResponse(200, "<html>Service unavailable</html>", "text/html")};
}

QaServerDouble::Scripted QaServerDouble::Failing(int status) {
    return {TestResponse(status, "", "text/plain")};
}

QaServerDouble::Scripted QaServerDouble::RedirectTo(std::string url) {
    return {TestResponse(302, "", "text/plain", {{"Location", std::move(url)}})};
}

// Wraps another scripted answer and changes nothing but its delay, as in Slow(Empty(), delay).
QaServerDouble::Scripted QaServerDouble::Slow(Scripted answer, std::chrono::milliseconds delay) {
    answer.delay = delay;
    return answer;
}

QaServerDouble::QaServerDouble(TestHttpServer::Scheme scheme) : server_(scheme) {
    // The handlers keep a pointer to this object, so it has to stay at the same address for as
    // long as the server may call them.
    auto route = [this](Endpoint endpoint) {
        return
            [this, endpoint](const RecordedRequest& request) { return Answer(endpoint, request); };
    };
    server_.Post(Api("devices"), route(Endpoint::Devices));
    server_.Post(Api("verifyDevice"), route(Endpoint::VerifyDevice));
    server_.Post(Api("snapshots"), route(Endpoint::UploadSnapshot));
    server_.Get(Api("snapshots/*"), route(Endpoint::DownloadSnapshot));
    server_.Post(Api("macros"), route(Endpoint::UploadMacro));
    server_.Get(Api("macros/*"), route(Endpoint::DownloadMacro));
    server_.Get(Api("redeem/*"), route(Endpoint::Redeem));
    server_.Post("/api/claimV2/", route(Endpoint::Claim));
}

bool QaServerDouble::Start() {
    return server_.Start();
}

void QaServerDouble::Stop() {
    server_.Stop();
}

void QaServerDouble::UseAsServices() const {
    engine::Settings::Override("qa.address", server_.Url());
    engine::Settings::Override("rewardClaim.address", server_.Url());
}

// The answer is used for each request to the endpoint until it is replaced or cleared. It is not
// used up by the first one.
void QaServerDouble::Script(Endpoint endpoint, Scripted answer) {
    std::lock_guard hold(lock_);
    scripts_[endpoint] = std::move(answer);
}

void QaServerDouble::ClearScript(Endpoint endpoint) {
    std::lock_guard hold(lock_);
    scripts_.erase(endpoint);
}

void QaServerDouble::AddServerCheat(std::string code, std::string document) {
    std::lock_guard hold(lock_);
    serverCheats_[std::move(code)] = std::move(document);
}

void QaServerDouble::AddClaimCode(std::string code, std::string replyJson) {
    std::lock_guard hold(lock_);
    claimCodes_[std::move(code)] = std::move(replyJson);
}

void QaServerDouble::SetVerificationKey(std::string key) {
    std::lock_guard hold(lock_);
    verificationKey_ = std::move(key);
}

// The id in the argument is overwritten. Snapshots and macros draw from the same counter, so an id
// given to one is not given to the other: a snapshot stored as 5 is followed by a macro with 6.
int QaServerDouble::AddSnapshot(StoredSnapshot snapshot) {
    std::lock_guard hold(lock_);
    snapshot.id = nextId_++;
    snapshots_.push_back(snapshot);
    return snapshot.id;
}

int QaServerDouble::AddMacro(StoredMacro macro) {
    std::lock_guard hold(lock_);
    macro.id = nextId_++;
    macros_.push_back(macro);
    return macro.id;
}

// Returns a copy made under the lock, so a test can go through it while further uploads arrive.
std::vector<QaServerDouble::StoredSnapshot> QaServerDouble::Snapshots() const {
    std::lock_guard hold(lock_);
    return snapshots_;
}

std::vector<QaServerDouble::StoredMacro> QaServerDouble::Macros() const {
    std::lock_guard hold(lock_);
    return macros_;
}

TestResponse QaServerDouble::Answer(Endpoint endpoint, const RecordedRequest& request) {
    std::optional<Scripted> scripted;
    {
        // The script is copied and the lock released before anything else happens. A slow answer
        // then sleeps without blocking the test or other requests, and Handle's methods can take
        // the lock themselves.
        std::lock_guard hold(lock_);
        if (auto found = scripts_.find(endpoint); found != scripts_.end()) scripted = found->second;
    }
    // A scripted endpoint never gets here, so an upload answered by a script is not stored.
    if (!scripted) return Handle(endpoint, request);
    if (scripted->delay.count() > 0) std::this_thread::sleep_for(scripted->delay);
    return scripted->response;
}

TestResponse QaServerDouble::Handle(Endpoint endpoint, const RecordedRequest& request) {
    switch (endpoint) {
        case Endpoint::Devices:
            return Devices(request);
        case Endpoint::VerifyDevice:
            return Verify(request);
        case Endpoint::UploadSnapshot:
            return UploadSnapshot(request);
        case Endpoint::DownloadSnapshot:
            return DownloadSnapshot(request);
        case Endpoint::UploadMacro:
            return UploadMacro(request);
        case Endpoint::DownloadMacro:
            return DownloadMacro(request);
        case Endpoint::Redeem:
            return Redeem(request);
        case Endpoint::Claim:
            return Claim(request);
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return TestResponse(404);
}

TestResponse QaServerDouble::Devices(const RecordedRequest& request) {
    if (!FieldsInOrder(request, {"deviceUniqueIdentifier", "deviceDescription", "OS", "mailAddress",
                                 "tokenCM", "bundleName", "resH", "resW", "framerate"}))
        return Reply(Response(0, "Unexpected fields"));
    return Reply(Response(1, "Subscribed " + request.Form("mailAddress")));
}

// The fields are checked before the key, so a badly formed request is told apart from a wrong key
// by its message. The lock covers only the comparison with the key, which a test may change in
// between.
TestResponse QaServerDouble::Verify(const RecordedRequest& request) {
    if (!FieldsInOrder(request, {"deviceUniqueIdentifier", "bundleName", "key"}))
        return Reply(Response(0, "Unexpected fields"));
    std::lock_guard hold(lock_);
    if (request.Form("key") != verificationKey_) return Reply(Response(0, "Wrong key"));
    return Reply(Response(1, "Verified"));
}

TestResponse QaServerDouble::UploadSnapshot(const RecordedRequest& request) {
    // The form has to carry version twice, before and after bundleName. A request with it only
    // once is refused.
    if (!FieldsInOrder(request, {"json", "name", "description", "deviceUniqueIdentifier", "version",
                                 "bundleName", "version", "creationTime"}))
        return Reply(Response(0, "Unexpected fields"));
    // The leading 0 only fills the id's place until AddSnapshot assigns one. AddSnapshot takes the
    // lock itself, so it is called without holding it.
    int id = AddSnapshot({0, request.Form("name"), request.Form("description"),
                          request.Form("deviceUniqueIdentifier"), request.Form("version"),
                          request.Form("creationTime"), request.Form("json")});
    return Reply(Response(1, "Stored", id));
}

TestResponse QaServerDouble::DownloadSnapshot(const RecordedRequest& request) {
    auto id = TrailingId(request.path);
    std::lock_guard hold(lock_);
    for (const StoredSnapshot& snapshot : snapshots_) {
        // A path without a usable id skips each snapshot and so ends in the same "not found" reply
        // as an unknown number.
        if (!id || snapshot.id != *id) continue;
        Json json = Response(1, "ok");
        Json bundle = Json::object();
        bundle["idSnapshot"] = snapshot.id;
        bundle["name"] = snapshot.name;
        bundle["description"] = snapshot.description;
        bundle["device"] = Device("Test phone (" + snapshot.device + ")");
        bundle["version"] = snapshot.version;
        bundle["creationTime"] = snapshot.creationTime;
        // The snapshot goes back as the text that was uploaded, not parsed into the surrounding
        // reply.
        bundle["json"] = snapshot.json;
        json["bundle"] = bundle;
        return Reply(json);
    }
    return Reply(Response(0, "Snapshot not found"));
}

TestResponse QaServerDouble::UploadMacro(const RecordedRequest& request) {
    if (!FieldsInOrder(request, {"macro", "name", "description", "deviceUniqueIdentifier",
                                 "bundleName", "version", "creationTime"}))
        return Reply(Response(0, "Unexpected fields"));
    int id = AddMacro({0, request.Form("name"), request.Form("description"),
                       request.Form("deviceUniqueIdentifier"), request.Form("version"),
                       request.Form("creationTime"), request.Form("macro")});
    return Reply(Response(1, "Stored", id));
}

TestResponse QaServerDouble::DownloadMacro(const RecordedRequest& request) {
    auto id = TrailingId(request.path);
    std::lock_guard hold(lock_);
    for (const StoredMacro& macro : macros_) {
        if (!id || macro.id != *id) continue;
        // For macros the message field holds the macro as an object, where snapshots use a
        // separate bundle. Response takes only text as its message, so the envelope is built by
        // hand below.
        Json message = Json::object();
        message["idMacro"] = macro.id;
        message["name"] = macro.name;
        message["description"] = macro.description;
        message["device"] = Device(macro.device);
        message["version"] = macro.version;
        message["creationTime"] = macro.creationTime;
        message["macro"] = macro.macro;
        Json json = Json::object();
        json["success"] = 1;
        json["code"] = 0;
        json["message"] = message;
        json["insertId"] = 0;
        return Reply(json);
    }
    Json json = Json::object();
    json["success"] = 0;
    // A missing macro is told by code 404 inside the body, and the reply has no message at all,
    // unlike the one for a missing snapshot.
    json["code"] = 404;
    return Reply(json);
}

TestResponse QaServerDouble::Redeem(const RecordedRequest& request) {
    std::string code = request.path.substr(request.path.rfind('/') + 1);
    std::string document;
    {
        std::lock_guard hold(lock_);
        auto found = serverCheats_.find(code);
        if (found == serverCheats_.end()) return Reply(Response(0, "Unknown code"));
        // The document is copied so that filling in the placeholders leaves the stored one as it
        // was for the next request.
        document = found->second;
    }
    std::string params = request.Query("params");
    // Without params the placeholders stay in the document as they are.
    if (!params.empty()) {
        auto fields = SplitParams(params);
        // Fields fill the placeholders by position, counted from 1: with params "5,gold" the text
        // "%%1%% %%2%%" becomes "5 gold". Fields after the ninth are ignored, and placeholders
        // without a field are left standing.
        for (size_t n = 0; n < fields.size() && n < 9; ++n) {
            std::string placeholder = "%%" + std::to_string(n + 1) + "%%";
            // A placeholder may occur several times. The search goes on behind the inserted text,
            // so a field that contains its own placeholder does not keep the loop running for
            // ever.
            for (size_t at = document.find(placeholder); at != std::string::npos;
                 at = document.find(placeholder, at + fields[n].size()))
                document.replace(at, placeholder.size(), fields[n]);
        }
    }
    Json json = Response(1, "ok");
    json["bundle"] = Json::object({{"json", document}});
    return Reply(json);
}

TestResponse QaServerDouble::Claim(const RecordedRequest& request) {
    if (!FieldsInOrder(request, {"uuid", "reward"}))
        return Reply(Json::object({{"success", 0}, {"message", "Unexpected fields"}}));
    // The game escapes the code before the form escapes it again.
    std::string code = engine::UrlEncoding::Unescape(request.Form("reward"));
    std::lock_guard hold(lock_);
    auto found = claimCodes_.find(code);
    if (found == claimCodes_.end())
        return Reply(Json::object({{"success", 0}, {"reply", ""}, {"message", "Unknown code"}}));
    // The reply goes out word for word as the test registered it, so a test can give it any shape,
    // even one that is not valid JSON.
    return TestResponse::Json(found->second);
}

}  // namespace tofflins::test
