#pragma once
// Advertises the maker's other apps. One per process, kept across scene
// loads: at creation it takes the cross-promotion configuration of this app
// from the service (or from a cached copy younger than configCacheTime),
// keeps the promoted apps' pictures in "crosspromo/<app id>/<file name>" of
// the data folder, and shows them in placements (full-screen, banner, icon,
// rectangle, pop-up) chosen at random by weight among the apps not installed.
//
// Names and addresses in the reply come from outside: an app id or file name
// is used only when it is a plain name, a file is written only inside the
// cache folder, and only http and https addresses are fetched or opened.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomStream.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/crosspromo/CrossPromoData.h"

namespace QuorlinCrossPromo {

class CrossPromoItem;

class CrossPromoManager : public engine::Component {
    ENGINE_COMPONENT("QuorlinCrossPromo.CrossPromoManager")
public:
    enum class AdDirection { None = 0, Top = 1, Pop = 2 };
    using ImageSize = CrossPromoMedia::ImageSize;
    using Batch = std::vector<std::shared_ptr<engine::WebRequest>>;

    static constexpr std::string_view PlayPrefsJsonKey = "CrossPromoManager.configData";
    static constexpr std::string_view PlayPrefsTimeKey = "CrossPromoManager.configTimeStamp";
    static constexpr std::string_view PlayPrefsLastImpressionTimeKey =
        "CrossPromoManager.lastImpressionTimeStamp";
    static constexpr std::string_view ContentDirectory = "crosspromo";
    static constexpr int MaxConcurrentDownloads = 3;
    static constexpr std::string_view kHostSetting = "crossPromo.host";
    static constexpr std::string_view kSchemeSetting = "crossPromo.scheme";

    // The service's GraphQL endpoint: scheme and host from the settings.
    static std::string GraphApi();
    static CrossPromoManager* Instance();

    // Set on the scene object.
    int configCacheTime = 3600;
    std::vector<std::string> crossAppIds;  // the editor's list of promoted ids; unused at run time
    engine::Ref<engine::ui::CanvasScaler> _canvasScaler;
    engine::Ref<engine::GameObject> bannerPositionTransform;
    engine::Ref<engine::GameObject> iconPositionTransform;
    // Item templates: prefab paths (the game's own unless a scene says otherwise).
    std::string largeBannerTemplate = "CrossPromo/LargeBanner";
    std::string popupTemplate = "CrossPromo/Popup";
    std::string rectangleTemplate = "CrossPromo/Rectangle";
    std::string fullscreenTemplateLandscape = "CrossPromo/FullscreenLandscape";
    std::string fullscreenTemplatePortrait = "CrossPromo/FullscreenPortrait";
    std::string iconTemplate = "CrossPromo/Icon";

    // The active configuration; none before activation.
    std::optional<CrossPromoCurrentApplication> _appConfig;
    std::string _cdnUrl;

    // Configuration.
    void LoadConfigIfNecessary();
    engine::Routine LoadConfig();
    void ActivateConfig(const CrossPromoData& data);
    // The request body for this package id.
    static std::string QueryBody(std::string_view googleId);

    // Media cache.
    void CleanupCrossPromoStorage();
    // "<app id>/<file name>" when the file still has to be fetched, else none.
    std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appId,
                                                          const std::string& fileName);
    void Download(std::vector<std::string> urls);
    engine::Routine DownloadFiles();
    static bool AllRequestsDone(const Batch& batch);
    void HandleAllRequestsWhenFinished(const Batch& batch);
    static bool RequestHasError(const engine::WebRequest& request);
    void WriteToDisk(const engine::WebRequest& request);
    // `address` relative to `base` (from base's last "/"), escapes decoded,
    // "/" as the platform's separator, "./" before a bare name; none when
    // `address` does not lie under `base`.
    static std::optional<std::string> GetRelativePath(std::string_view base,
                                                      std::string_view address);
    // Not empty, "." or "..", and free of separators and control characters.
    static bool IsPlainName(std::string_view name);
    static std::filesystem::path CacheFolder();
    static std::filesystem::path MediaFilePath(const std::string& appId,
                                               const std::string& fileName);

    // Placements: true when an item was filled and asked to show.
    bool ShowFullscreen(engine::Transform* parent);
    bool ShowFullscreen();
    bool ShowBanner(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    bool ShowItem(CrossPromoItem* item, ImageSize size, AdDirection direction,
                  engine::Transform* parent);
    const CrossPromoPromotedApplication* ChooseAppForAd();
    const CrossPromoMedia* ChooseMediaBySize(const CrossPromoPromotedApplication& app,
                                             ImageSize size);
    bool CheckGooglePackageForInstall(const std::string& packageId);
    bool CheckUrl(const std::string& address);

    // The generator of the random choices, seeded once; tests give their own.
    void SetRandom(std::shared_ptr<engine::RandomStream> random) { random_ = std::move(random); }

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<CrossPromoManager, engine::Wins::Last>;
    static std::int64_t NowSeconds();
    bool UseCachedConfig(const std::string& storedTime, std::int64_t age);
    void HandleConfigReply(const engine::WebRequest& request);
    bool TooEarly();
    std::uint64_t Draw(std::uint64_t count);
    CrossPromoItem* MakeItem(const std::string& templatePath, engine::Transform* parent);
    CrossPromoItem* PlacedItem(engine::Ref<CrossPromoItem>& item, const std::string& templatePath,
                               const engine::Ref<engine::GameObject>& anchor,
                               const char* anchorName);
    template <class Body>
    bool Guarded(engine::Ref<CrossPromoItem>& item, Body body);

    std::deque<std::string> _urlsToDownload;
    bool downloading_ = false;
    std::shared_ptr<engine::RandomStream> random_;
    engine::Ref<CrossPromoItem> _largeBanner;
    engine::Ref<CrossPromoItem> _icon;
    engine::Ref<CrossPromoItem> _popup;
    engine::Ref<CrossPromoItem> _rectangle;
    engine::Ref<CrossPromoItem> _fullscreen;
};

}  // namespace QuorlinCrossPromo
