/*
 * Runs a CrossPromoManager against a local HTTP server, so that a test chooses each reply it gets.
 * SetUp directs the manager's scheme and host to that server, answers picture requests from a map
 * and registers a template for each placement. A test first prepares the world with ServeConfig,
 * CacheConfig, ServeMedia or PutMedia, then calls CreateManager and steps frames until the
 * transfers end. Replies carry the server's own media address, so pictures are requested from the
 * same place as the configuration. The picture map is shared between the server's handler and the
 * test, and both lock mediaMutex to use it.
 */
#pragma once
// Cross-promotion against a local server that stands in for the service
// ("/graphql") and its media address ("/cdn/..."), with item templates of
// the test's own.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/net/WebTransfers.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/serial/Json.h"
#include "engine/settings/Settings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/crosspromo/CrossPromoItem.h"
#include "framework/crosspromo/CrossPromoManager.h"
#include "tests/framework/http_fixture.h"

namespace tofflins::test {

using engine::serial::Json;
using QuorlinCrossPromo::CrossPromoItem;
using QuorlinCrossPromo::CrossPromoManager;

inline Json MediaJson(const std::string& file, const std::string& size, bool enabled = true) {
    return Json{{"filename", file}, {"imageSize", size}, {"enabled", enabled}};
}

// The id also makes the name and store id: "A" gives "App A" and "com.A". Both URLs are left
// empty.
inline Json AppJson(const std::string& id, int weight, std::vector<Json> media) {
    return Json{{"id", id},       {"name", "App " + id}, {"googleId", "com." + id},
                {"media", media}, {"weight", weight},    {"impressionUrl", ""},
                {"clickUrl", ""}};
}

// A small opaque picture of the given size.
inline std::string PngBytes(int width = 4, int height = 2) {
    engine::Image image(width, height);
    image.Fill({200, 40, 90, 255});
    return engine::PngCodec::Encode(image).value();
}

class CrossPromoFixture : public HttpAppFixture {
protected:
    static constexpr const char* kTemplates[] = {
        "CrossPromo/FullscreenLandscape", "CrossPromo/FullscreenPortrait",
        "CrossPromo/LargeBanner",         "CrossPromo/Icon",
        "CrossPromo/Rectangle",           "CrossPromo/Popup"};

    void SetUp() override {
        // The base comes first because the port used below belongs to its server.
        HttpAppFixture::SetUp();
        engine::Settings::Override(CrossPromoManager::kSchemeSetting, "http");
        engine::Settings::Override(CrossPromoManager::kHostSetting,
                                   "127.0.0.1:" + std::to_string(server.port()));
        engine::Settings::Override("crossPromo.storeAddress", "https://store.test");
        server.Get("/cdn/*", [this](const RecordedRequest& r) {
            // Requests may be handled on another thread while the test adds files, hence the lock.
            // The lookup is made at each request, so a file added after SetUp is still found, and
            // one never added gives the 404 that the failed-download test relies on.
            std::lock_guard lock(mediaMutex);
            auto it = media.find(r.path);
            if (it == media.end()) return TestResponse{404, "missing"};
            return TestResponse{200, it->second, "image/png"};
        });
        for (std::string path : kTemplates) {
            // The part after the slash names the item's root object: "CrossPromo/Icon" gives
            // "Icon". The builder captures the name by value because it runs after this loop has
            // ended.
            std::string name = path.substr(path.find('/') + 1);
            engine::Prefabs::Register(path,
                                      [name](engine::Scene& s) { return BuildItem(s, name); });
        }
    }

    std::string CdnUrl() const { return server.Url("/cdn/"); }

    // The service's reply for this app with these promoted apps.
    std::string Reply(std::vector<Json> apps, int spacing = 0) const {
        Json application{{"id", "self"},
                         {"name", "Tofflins"},
                         {"googleId", "com.quorlin.tofflins"},
                         {"spacingLength", spacing},
                         {"crossSale", apps}};
        // cdnUrl stands beside application, not inside it, as in the query the manager sends.
        return engine::serial::Dump(
            Json{{"data", Json{{"application", application}, {"cdnUrl", CdnUrl()}}}});
    }
    void ServeConfig(const std::string& reply, int status = 200) {
        // Captured by value: the handler answers later, when the caller's string may be gone.
        server.Post("/graphql", [reply, status](const RecordedRequest&) {
            return TestResponse::Json(reply, status);
        });
    }
    void ServeMedia(const std::string& appId, const std::string& file, std::string bytes) {
        std::lock_guard lock(mediaMutex);
        // The key is the whole request path, such as "/cdn/A/icon.png", and must match the path
        // the handler sees exactly.
        media["/cdn/" + appId + "/" + file] = std::move(bytes);
    }

    static std::int64_t Now() { return engine::DateTime::UtcNow().ToUnixTimeSeconds(); }
    // A cached configuration of the given age, as an earlier run left it.
    void CacheConfig(const std::string& text, std::int64_t ageSeconds) {
        // Both keys are written because a cache with either one missing is requested anew. A
        // negative age puts the stamp in the future: -10 stores Now() + 10.
        engine::PlayerPrefs::SetString(CrossPromoManager::PlayPrefsJsonKey, text);
        engine::PlayerPrefs::SetString(CrossPromoManager::PlayPrefsTimeKey,
                                       std::to_string(Now() - ageSeconds));
    }
    // A picture already in the media cache.
    void PutMedia(const std::string& appId, const std::string& file,
                  const std::string& bytes = PngBytes()) {
        // Follows the cache's layout of one folder per app id, so the manager finds the file and
        // doesn't download it.
        auto folder = CrossPromoManager::CacheFolder() / appId;
        engine::Files::CreateDirectories(folder);
        engine::Files::WriteAll(folder / file, bytes);
    }

    CrossPromoManager* CreateManager() {
        auto* object = engine::GameObject::Create("CrossPromoCanvas");
        // Added before the manager, which sets the scaler's match value as it is itself being
        // added: the canvas test reads that value without stepping a frame.
        object->AddComponent<engine::ui::CanvasScaler>();
        return object->AddComponent<CrossPromoManager>();
    }
    // Frames until every request (the configuration, then the batches of
    // pictures, each sent in the frame the one before ended) has been handled.
    bool StepUntilIdle() {
        // The count is also 0 when nothing was ever sent, so a true result doesn't prove that a
        // request was made. Tests check the server's requests for that.
        return StepUntil([] { return engine::WebTransfers::ActiveCount() == 0; });
    }

    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        // Paths come in the order the server recorded them. Requests sent together have no fixed
        // order, so tests sort the list or compare sets.
        for (const auto& r : server.Requests()) paths.push_back(r.path);
        return paths;
    }

    // The test's item: a picture and an animator with the entrance and exit states.
    static engine::GameObject* BuildItem(engine::Scene& scene, const std::string& name) {
        engine::GameObject* root = scene.CreateObject(name);
        auto* item = root->AddComponent<CrossPromoItem>();
        engine::GameObject* picture = scene.CreateObject("Picture", root);
        item->promoImage =
            engine::Ref<engine::ui::Image>(picture->AddComponent<engine::ui::Image>());
        auto controller = std::make_shared<engine::AnimatorController>("Item");
        // The resting state: it has no trigger, so an item only leaves it when one of the three
        // below is set.
        controller->AddState("Idle");
        for (const char* state : {"Top", "Pop", "Exit"}) {
            controller->AddState(state, 0.25f);
            controller->AddTrigger(state);
            // Each state is entered by the trigger of its own name from whatever state is current.
            // ToSelf(false) keeps a state from being entered again while it is playing.
            controller->AddAnyStateTransition(state).When(state).ToSelf(false);
        }
        root->AddComponent<engine::Animator>()->SetController(controller);
        return root;
    }

    // Guards media, which the test fills while the server's handler reads it.
    std::mutex mediaMutex;
    std::map<std::string, std::string> media;
};

}  // namespace tofflins::test
