// The QA server client: every request goes to the configured address plus
// "/api/v2/cheats/game/...", and a reply counts only when the address that
// finally answered is that server's.

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/NativeDialog.h"
#include "engine/platform/NativeToast.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/http/JsonReply.h"
#include "framework/http/UrlOrigin.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/CheatsManagerState.h"
#include "qa/cheats/LogText.h"
#include "qa/cheats/QaAppInfo.h"
#include "qa/cheats/QaReplyAddress.h"

namespace VarnoxFramework::Cheats {

using engine::Log;
using engine::NativeToast;
using engine::PlayerPrefs;
using engine::WebRequest;
using Quorlin::Http::HttpRequestCore;
using Quorlin::Http::JsonReply;
using Quorlin::Http::UrlOrigin;
using Request = std::shared_ptr<WebRequest>;

namespace {

// Joins the parts with no separator and no escaping, so callers pass a path without a leading
// slash, such as "devices", built only from literals and formatted integers.
std::string Url(const std::string& path) {
    return CheatsManager::Domain() + CheatsManager::kApiPath + path;
}

std::string DeviceDescription() {
    return engine::DeviceInfo::Model() + " (" + engine::DeviceInfo::Name() + ")";
}

// The reply's text read as T, when it came from the QA server; none (logged)
// otherwise. Handlers run only for replies that pass.
template <class T>
std::optional<T> ReadReply(const WebRequest& request) {
    // The address is checked before the text is parsed, so text from elsewhere never reaches
    // JsonReply. Both failures come back as an empty result, and only the log tells them apart.
    if (!CheatsManager::IsFromQaServer(request)) return std::nullopt;
    std::string error;
    auto record = JsonReply::Read<T>(request.text(), &error);
    if (!record)
        Log::Error("The QA server's reply can't be read (" + error +
                   "): " + LogText::Excerpt(request.text()));
    return record;
}

// Runs a reply handler; an exception in it is logged with the reply text.
template <class Handle>
void Guarded(const WebRequest& request, Handle handle) {
    // The handler runs before this returns, which is what lets callers capture the request by
    // reference. Caller-supplied callbacks run inside this try too, so a std::exception from them
    // ends in the log and skips the rest of the handler.
    try {
        handle();
    } catch (const std::exception& e) {
        Log::Error(std::string(e.what()) + " " + LogText::Excerpt(request.text()));
    }
}

}  // namespace

std::string CheatsManager::Domain() {
    return QaAppInfo::Domain();
}

bool CheatsManager::IsFromQaServer(const WebRequest& request) {
    auto configured = UrlOrigin::Parse(Domain());
    if (!configured || !configured->IsTrustworthy()) {
        Log::Error("The QA server address is not a usable https address; its replies are ignored");
        return false;
    }
    // What counts is the address that answered, not the one asked for, so a redirect to another
    // host is refused even though the request began at the QA server. An answering address that
    // doesn't parse is refused as well.
    auto answered = UrlOrigin::Parse(QaReplyAddress::Of(request));
    if (answered && *answered == *configured) return true;
    Log::Error("A reply that does not come from the QA server is ignored (answered by " +
               (answered ? answered->ToString() : std::string("an unknown address")) + ")");
    return false;
}

// Registers this device under a mail address. The subscribed key is written only when the server
// reports success; a refusal shows a toast, an unreadable or foreign reply is only logged, and
// neither clears a key set earlier.
void CheatsManager::SubscribeMe(const std::string& address, bool /*disableTokenCheck*/) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    // With no HTTP core nothing is sent and the caller isn't told; the other request methods below
    // give up the same way.
    if (!http) return;
    std::string device = engine::DeviceInfo::Id();
    Log::Info("DUI: " + LogText::Shortened(device, 4));
    Log::Info("Device Description: " + DeviceDescription());
    engine::Resolution screen = engine::Screen::currentResolution();
    engine::WebForm form;
    form.AddField("deviceUniqueIdentifier", device);
    form.AddField("deviceDescription", DeviceDescription());
    form.AddField("OS", "Android");
    form.AddField("mailAddress", address);
    form.AddField("tokenCM", "");
    form.AddField("bundleName", QaAppInfo::BundleName());
    form.AddField("resH", std::to_string(screen.height));
    form.AddField("resW", std::to_string(screen.width));
    form.AddField("framerate", std::to_string(screen.refreshRate));
    http->HTTPPOST(Url("devices"), form, [](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<Response>(*request);
            if (!reply) return;
            // Any non-zero value is success here, in VerifyMe and in UploadSnapshot, while the
            // snapshot download and both macro requests accept exactly 1: a reply with 2 passes
            // the first group and fails the second.
            if (reply->success != 0) {
                NativeToast::ShowShort("SubscribeMe: " + reply->message);
                Log::Info(reply->message);
                PlayerPrefs::SetInt(kSubscribedKey, 1);
            } else {
                NativeToast::ShowShort("SubscribeMe: Not subscribed (" + reply->message + ")");
                Log::Info("Not subscribed (" + reply->message + ")");
            }
        });
    });
}

// Both callbacks are copied into the reply handler, because the reply can arrive after this call
// has returned. Either may be empty.
void CheatsManager::VerifyMe(const std::string& key, std::function<void()> onSuccess,
                             std::function<void()> onError) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http) return;
    engine::WebForm form;
    form.AddField("deviceUniqueIdentifier", engine::DeviceInfo::Id());
    form.AddField("bundleName", QaAppInfo::BundleName());
    form.AddField("key", key);
    http->HTTPPOST(Url("verifyDevice"), form, [onSuccess, onError](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<Response>(*request);
            if (!reply) {
                // An ignored or unreadable reply counts as a failed verification, so a caller
                // waiting for an answer still gets one.
                if (onError) onError();
                return;
            }
            if (reply->success != 0) {
                Log::Info("Verified");
                NativeToast::ShowShort("Verified");
                // The key is stored before onSuccess runs, so the callback can already read the
                // device as verified. A refusal leaves a stored key as it is.
                PlayerPrefs::SetInt(kVerifiedKey, 1);
                if (onSuccess) onSuccess();
            } else {
                NativeToast::ShowShort("VerifyMeError: Not subscribed (" + reply->message + ")");
                Log::Info("Not subscribed (" + reply->message + ")");
                if (onError) onError();
            }
        });
    });
}

void CheatsManager::DownloadSnapshot(const std::string& id) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http) return;
    Log::Info(id);
    // Text that is empty or isn't a 32-bit integer ends the call here, before any request and
    // without an event.
    auto parsed = engine::NumberText::ParseInt32(id);
    if (id.empty() || !parsed) return;
    HttpRequestCore::QueryParameters query{{"bundleName", QaAppInfo::BundleName()},
                                           {"version", QaAppInfo::Version()},
                                           {"dui", engine::DeviceInfo::Id()}};
    // The parsed number, not the text, goes into the path.
    http->HTTPGET(Url("snapshots/" + std::to_string(*parsed)), query, [](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<SnapshotData>(*request);
            if (reply && reply->success == 1) {
                HandleDownloadedSnapshot(reply->bundle);
                OnDownloadSetSuccess().Invoke();
            } else {
                OnDownloadSetFail().Invoke();
            }
        });
    });
}

// Turns the server's bundle into a record of the online kind, hands it to ReciveSnapshot and then
// offers to apply it. The date is parsed first because the record's file stem is made from it.
void CheatsManager::HandleDownloadedSnapshot(const Snapshot& bundle) {
    auto time = engine::DateTime::TryParse(bundle.creationTime);
    if (!time) {
        Log::Error("The downloaded snapshot's time \"" + bundle.creationTime +
                   "\" is not a date; it is not stored");
        return;
    }
    SnapShot record = SnapShot::FromFields(
        *time, SnapShot::FileStemFor(*time), TypeSH::online, bundle.device.description, "", "",
        bundle.name, bundle.description, true, bundle.version, bundle.device.OS, bundle.idSnapshot);
    ReciveSnapshot(bundle.json, std::move(record));
    // The dialog's button can be pressed after the reply and its bundle are gone, so the button's
    // handler holds its own copy of the text.
    std::string json = bundle.json;
    // The first button does nothing. The second goes straight to ApplySnap, past RestoreSnapshot,
    // so no "Present" snapshot is made and the clock and branch keys stay as they are.
    engine::NativeDialog::Show(
        {"Snapshot download",
         "Snapshot " + std::to_string(bundle.idSnapshot) + " downloaded successfully", "Ok",
         "Apply snapshot", [] {}, [json] { ApplySnap(json); }});
}

void CheatsManager::UploadSnapshot(const SnapShotDB::Record& snapshot,
                                   std::optional<std::string> json) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    // An idServer of -1 marks a record without a server id. One with, say, 57 is skipped silently,
    // so a downloaded snapshot isn't sent back.
    if (!http || !snapshot || snapshot->idServer != -1) return;
    if (!json) json = snapshot->GetJSON();
    if (!json) {
        Log::Error("The snapshot " + snapshot->name + " has no save file; nothing is uploaded");
        OnUploadSetFail().Invoke();
        return;
    }
    engine::WebForm form;
    form.AddField("json", *json);
    form.AddField("name", snapshot->name);
    form.AddField("description", snapshot->description);
    form.AddField("deviceUniqueIdentifier", engine::DeviceInfo::Id());
    form.AddField("version", QaAppInfo::Version());
    form.AddField("bundleName", QaAppInfo::BundleName());
    form.AddField("version", QaAppInfo::Version());
    form.AddField("creationTime", snapshot->Timestamp().ToString());
    http->HTTPPOST(Url("snapshots"), form, [](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<Response>(*request);
            // The raw text picks the pair of events and success picks one of the pair. A reply
            // with success 1, insertId 57 and no "Update" in its text raises OnUploadSetSuccess
            // with 57; with that word, matched by case, OnUpdateSetSuccess is raised without an
            // id.
            bool update = request->text().find("Update") != std::string::npos;
            bool ok = reply && reply->success != 0;
            if (update) {
                ok ? OnUpdateSetSuccess().Invoke() : OnUpdateSetFail().Invoke();
            } else if (ok) {
                OnUploadSetSuccess().Invoke(reply->insertId);
            } else {
                OnUploadSetFail().Invoke();
            }
        });
    });
}

// An empty macro is never sent. On failure onSuccess simply isn't called, and the reason goes to
// the log.
void CheatsManager::UploadMacro(const std::string& name, const std::string& description,
                                const std::string& macro, engine::DateTime creationTime,
                                std::function<void(int)> onSuccess) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http || macro.empty()) return;
    engine::WebForm form;
    form.AddField("macro", macro);
    form.AddField("name", name);
    form.AddField("description", description);
    form.AddField("deviceUniqueIdentifier", engine::DeviceInfo::Id());
    form.AddField("bundleName", QaAppInfo::BundleName());
    form.AddField("version", QaAppInfo::Version());
    form.AddField("creationTime", creationTime.ToString());
    http->HTTPPOST(Url("macros"), form, [onSuccess](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<Response>(*request);
            if (!reply) return;
            if (reply->success == 1) {
                Log::Info("Macro uploaded: " + std::to_string(reply->insertId));
                if (onSuccess) onSuccess(reply->insertId);
            } else {
                Log::Info("Error uploading macro: " + reply->message);
            }
        });
    });
}

// The device id is named "deviceUniqueIdentifier" in this query but "dui" in the snapshot
// download, so the two can't simply share one query.
void CheatsManager::DownloadMacro(int idMacro, std::function<void(const Macro&)> onSuccess) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (!http) return;
    HttpRequestCore::QueryParameters query{{"bundleName", QaAppInfo::BundleName()},
                                           {"version", QaAppInfo::Version()},
                                           {"deviceUniqueIdentifier", engine::DeviceInfo::Id()}};
    http->HTTPGET(Url("macros/" + std::to_string(idMacro)), query, [onSuccess](Request request) {
        Guarded(*request, [&] {
            auto reply = ReadReply<MacroData>(*request);
            if (!reply) return;
            if (reply->success == 1) {
                Log::Info("Definitions: " + reply->message.ToString() + " for " +
                          QaAppInfo::Version() + " version");
                // The macro is a reference into the reply, which lives only until this handler
                // ends; a callback that needs it later must copy it.
                if (onSuccess) onSuccess(reply->message);
            } else {
                Log::Info("Error downloading macro: " + reply->message.ToString());
            }
        });
    });
}

}  // namespace VarnoxFramework::Cheats
