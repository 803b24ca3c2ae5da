#pragma once
// A stand-in for the QA server and the reward-claim service on 127.0.0.1,
// for tests and for testers running a desktop build against it
// (tools/qa_server_double). It answers every QA endpoint under
// "/api/v2/cheats/game/" and the claim endpoint "/api/claimV2/", keeps what
// is uploaded (snapshots, macros) in memory, and records every request.
//
//   QaServerDouble qa;
//   qa.AddServerCheat("ñbrimfalloq", R"({"Variables":[],"Methods":[]})");
//   qa.AddClaimCode("gift", R"({"success":1,"reply":"Yay","game":"Tofflins","bundles":[]})");
//   ASSERT_TRUE(qa.Start());
//   qa.UseAsServices();  // points the game's settings at it
//
// Any endpoint's reply can be scripted instead (a fixed reply, an empty or
// unreadable body, a slow or failing answer, a redirect elsewhere).

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestHttpServer.h"

namespace tofflins::test {

class QaServerDouble {
public:
    enum class Endpoint {
        Devices,
        VerifyDevice,
        UploadSnapshot,
        DownloadSnapshot,
        UploadMacro,
        DownloadMacro,
        Redeem,
        Claim
    };

    // One scripted answer; `delay` holds it back first (a slow server).
    struct Scripted {
        TestResponse response;
        std::chrono::milliseconds delay{0};
    };
    static Scripted Success(int success, std::string message = "ok", int insertId = 0);
    static Scripted Empty();
    static Scripted NotJson();
    static Scripted Failing(int status = 500);
    static Scripted RedirectTo(std::string url);
    static Scripted Slow(Scripted answer, std::chrono::milliseconds delay);

    explicit QaServerDouble(TestHttpServer::Scheme scheme = TestHttpServer::Scheme::Http);

    bool Start();
    void Stop();
    std::string Url(std::string_view path = "") const { return server_.Url(path); }
    // Sets "qa.address" and "rewardClaim.address" to this server.
    void UseAsServices() const;
    TestHttpServer& http() { return server_; }

    // Every later request to the endpoint gets this answer (until cleared).
    void Script(Endpoint endpoint, Scripted answer);
    void ClearScript(Endpoint endpoint);

    // A server cheat the redeem endpoint answers for `code` (compared as
    // sent); "%%n%%" in it stands for the n-th "params" field (from 1).
    void AddServerCheat(std::string code, std::string document);
    // A claim reply (a RewardResponse's JSON) for the code as typed.
    void AddClaimCode(std::string code, std::string replyJson);
    // The verification key the server accepts (default "123456").
    void SetVerificationKey(std::string key);

    // Stored uploads.
    struct StoredSnapshot {
        int id = 0;
        std::string name, description, device, version, creationTime, json;
    };
    struct StoredMacro {
        int id = 0;
        std::string name, description, device, version, creationTime, macro;
    };
    int AddSnapshot(StoredSnapshot snapshot);
    int AddMacro(StoredMacro macro);
    std::vector<StoredSnapshot> Snapshots() const;
    std::vector<StoredMacro> Macros() const;

    std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
    std::optional<RecordedRequest> LastRequest() const { return server_.LastRequest(); }
    void ClearRequests() { server_.ClearRequests(); }

private:
    TestResponse Answer(Endpoint endpoint, const RecordedRequest& request);
    TestResponse Handle(Endpoint endpoint, const RecordedRequest& request);
    TestResponse Devices(const RecordedRequest& request);
    TestResponse Verify(const RecordedRequest& request);
    TestResponse UploadSnapshot(const RecordedRequest& request);
    TestResponse DownloadSnapshot(const RecordedRequest& request);
    TestResponse UploadMacro(const RecordedRequest& request);
    TestResponse DownloadMacro(const RecordedRequest& request);
    TestResponse Redeem(const RecordedRequest& request);
    TestResponse Claim(const RecordedRequest& request);

    TestHttpServer server_;
    mutable std::mutex lock_;
    std::map<Endpoint, Scripted> scripts_;
    std::map<std::string, std::string> serverCheats_;
    std::map<std::string, std::string> claimCodes_;
    std::string verificationKey_ = "123456";
    std::vector<StoredSnapshot> snapshots_;
    std::vector<StoredMacro> macros_;
    int nextId_ = 1;
};

}  // namespace tofflins::test
