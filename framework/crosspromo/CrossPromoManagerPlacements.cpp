// The placements: which app and picture to show, the spacing between two
// shown placements, and the items made from the templates.

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "framework/crosspromo/CrossPromoItem.h"
#include "framework/crosspromo/CrossPromoManager.h"

namespace QuorlinCrossPromo {

namespace {

using engine::Log;
using engine::PlayerPrefs;

bool Landscape() {
    return engine::Screen::width() > engine::Screen::height();
}

}  // namespace

// Runs a placement's body and turns an exception into a logged false, so a missing template or
// anchor doesn't stop the game. The slot is passed by reference and read after the failure, so an
// item the body has just stored there is switched off as well. Anything not derived from
// std::exception passes through.
template <class Body>
bool CrossPromoManager::Guarded(engine::Ref<CrossPromoItem>& item, Body body) {
    try {
        return body();
    } catch (const std::exception& e) {
        Log::Error(std::string("[CrossPromo] Exception: ") + e.what());
        if (CrossPromoItem* made = item.get()) made->gameObject()->SetActive(false);
        return false;
    }
}

// Gives a usable item or throws; it doesn't return null, and its callers rely on Guarded to catch.
// An object made from a template without the component is destroyed first, so it doesn't stay in
// the scene.
CrossPromoItem* CrossPromoManager::MakeItem(const std::string& templatePath,
                                            engine::Transform* parent) {
    engine::GameObject* root = engine::Prefabs::Instantiate(templatePath, parent);
    if (!root) throw std::runtime_error("no item template \"" + templatePath + "\"");
    auto* item = root->GetComponent<CrossPromoItem>();
    if (!item) {
        engine::Object::Destroy(root);
        throw std::runtime_error("the template \"" + templatePath + "\" has no CrossPromoItem");
    }
    root->SetActive(false);  // shown by ShowItem only
    return item;
}

// Makes the item while the slot is empty and returns that same item afterwards. The anchor's
// position is read at creation only, so moving the anchor later doesn't move the item.
CrossPromoItem* CrossPromoManager::PlacedItem(engine::Ref<CrossPromoItem>& item,
                                              const std::string& templatePath,
                                              const engine::Ref<engine::GameObject>& anchor,
                                              const char* anchorName) {
    if (CrossPromoItem* made = item.get()) return made;
    if (!anchor) throw std::runtime_error(std::string(anchorName) + " is not set");
    CrossPromoItem* made = MakeItem(templatePath, transform());
    made->transform()->SetPosition(anchor->transform()->position());
    made->transform()->SetRotation(0);
    item = engine::Ref<CrossPromoItem>(made);
    return made;
}

// The orientation picks the template only while the slot is empty, but it picks the picture size
// on each call. A 1920 by 1080 screen asks for InterstitialLandscape; a square one counts as
// portrait.
bool CrossPromoManager::ShowFullscreen(engine::Transform* parent) {
    return Guarded(_fullscreen, [&] {
        bool landscape = Landscape();
        if (!_fullscreen) {
            const std::string& path =
                landscape ? fullscreenTemplateLandscape : fullscreenTemplatePortrait;
            _fullscreen =
                engine::Ref<CrossPromoItem>(MakeItem(path, parent ? parent : transform()));
        }
        ImageSize size =
            landscape ? ImageSize::InterstitialLandscape : ImageSize::InterstitialPortrait;
        return ShowItem(_fullscreen.get(), size, AdDirection::None, parent);
    });
}

bool CrossPromoManager::ShowFullscreen() {
    return ShowFullscreen(nullptr);
}

// The anchor is needed until the item exists: without it PlacedItem throws, and the call ends as a
// logged false.
bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return Guarded(_largeBanner, [&] {
        CrossPromoItem* item = PlacedItem(_largeBanner, largeBannerTemplate,
                                          bannerPositionTransform, "bannerPositionTransform");
        return ShowItem(item, ImageSize::LargeBanner, direction, nullptr);
    });
}

bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return Guarded(_icon, [&] {
        CrossPromoItem* item =
            PlacedItem(_icon, iconTemplate, iconPositionTransform, "iconPositionTransform");
        return ShowItem(item, ImageSize::Icon, direction, nullptr);
    });
}

// Needs no anchor: the item is placed under the manager as its template lays it out.
bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return Guarded(_rectangle, [&] {
        if (!_rectangle)
            _rectangle = engine::Ref<CrossPromoItem>(MakeItem(rectangleTemplate, transform()));
        return ShowItem(_rectangle.get(), ImageSize::Rectangle, direction, nullptr);
    });
}

// Asks for InlineRectangle pictures, so an app that has only Rectangle ones gives no pop-up.
bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return Guarded(_popup, [&] {
        if (!_popup) _popup = engine::Ref<CrossPromoItem>(MakeItem(popupTemplate, transform()));
        return ShowItem(_popup.get(), ImageSize::InlineRectangle, direction, nullptr);
    });
}

// Goes through app, picture, spacing and loading in turn. If one of them fails, the item is
// hidden, so an earlier ad doesn't stay up, and the result is false. A single app is drawn per
// call: when it has no picture of this size, no other app is tried.
bool CrossPromoManager::ShowItem(CrossPromoItem* item, ImageSize size, AdDirection direction,
                                 engine::Transform* parent) {
    if (!item) throw std::runtime_error("no item to show");
    const CrossPromoPromotedApplication* app = ChooseAppForAd();
    if (!app) {
        item->HideItem();
        return false;
    }
    const CrossPromoMedia* media = ChooseMediaBySize(*app, size);
    if (!media) {
        Log::Info("[CrossPromo] there are no images of size " +
                  std::string(CrossPromoMedia::ValueName(size)) + " for " + app->id);
        item->HideItem();
        return false;
    }
    if (TooEarly()) {
        item->HideItem();
        return false;
    }
    item->SetData(*app, *media);
    // A picture that can't be shown is not an impression.
    if (!item->isLoaded()) {
        item->HideItem();
        return false;
    }
    // Stamped after the load check, so attempts that showed nothing don't restart the spacing that
    // TooEarly measures.
    PlayerPrefs::SetString(PlayPrefsLastImpressionTimeKey, std::to_string(NowSeconds()));
    Log::Info("[CrossPromo] showing ad of size " + std::string(CrossPromoMedia::ValueName(size)) +
              " for " + app->id);
    item->ShowItem(direction, parent);
    return true;
}

// The stamp is shared by all placements and kept in the preferences, so a banner also delays the
// next pop-up, even after a restart. With a spacing of 30, an ad 29 seconds after the last is
// refused and one at 30 is let through. A spacing of 0 or a missing stamp sets no limit.
bool CrossPromoManager::TooEarly() {
    if (!_appConfig || _appConfig->spacingLength == 0) return false;
    if (!PlayerPrefs::HasKey(PlayPrefsLastImpressionTimeKey)) return false;
    std::string stored = PlayerPrefs::GetString(PlayPrefsLastImpressionTimeKey);
    std::int64_t last = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
    // Leftover text makes the stamp unreadable: "12x" is not taken as 12, and the ad is let
    // through.
    if (ec != std::errc() || end != stored.data() + stored.size()) {
        Log::Error("[CrossPromo] last impression time \"" + stored + "\" isn't a number, ignored");
        return false;
    }
    std::int64_t elapsed = NowSeconds() - last;
    if (elapsed >= _appConfig->spacingLength) return false;
    Log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: " +
                 std::to_string(elapsed) +
                 " (waiting: " + std::to_string(_appConfig->spacingLength) + ")");
    return true;
}

// Draws an app by weight. Weights 3, 0 and 1 make a total of 4: a draw of 0 to 2 picks the first
// app; a draw of 3 becomes 0 after it, is not below the second's share of 0, and picks the third.
// The pointer leads into _appConfig, so don't keep it beyond the next activation.
const CrossPromoPromotedApplication* CrossPromoManager::ChooseAppForAd() {
    if (!_appConfig) {
        Log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
        return nullptr;
    }
    const auto& apps = _appConfig->crossSale;
    if (apps.empty()) {
        Log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
        return nullptr;
    }
    std::vector<std::string> excluded;
    for (const auto& app : apps) {
        if (!CheckGooglePackageForInstall(app.googleId)) continue;
        Log::Info("[CrossPromo] app " + app.id + " won't be advertised as already installed");
        excluded.push_back(app.id);
    }
    // Each app counts `weight` times; the total is summed, not spelled out,
    // so a huge weight from the service costs nothing.
    auto counted = [&](const CrossPromoPromotedApplication& app) {
        // Compared by id, so if one entry of a repeated id is installed, the others with that id
        // count 0 too. A negative weight also counts as 0.
        bool out = std::find(excluded.begin(), excluded.end(), app.id) != excluded.end();
        return out ? 0 : std::max(app.weight, 0);
    };
    std::uint64_t total = 0;
    // Summed in 64 bits, as two weights of 2147483647 already exceed an int.
    for (const auto& app : apps) total += static_cast<std::uint64_t>(counted(app));
    if (total == 0) {
        Log::Info("[CrossPromo] no more apps to advertise");
        return nullptr;
    }
    std::uint64_t drawn = Draw(total);
    // Set by the loop as long as drawn is below total, because the shares add up to total. The
    // search after the loop dereferences it on that ground.
    const std::string* id = nullptr;
    for (const auto& app : apps) {
        auto share = static_cast<std::uint64_t>(counted(app));
        if (drawn < share) {
            id = &app.id;
            break;
        }
        drawn -= share;
    }
    // The first app with the drawn id, as when an id is listed twice.
    auto first = std::find_if(apps.begin(), apps.end(), [&](const auto& a) { return a.id == *id; });
    return &*first;
}

// The count must be at least 1; both callers return early when there is nothing to draw from.
// Counts beyond int are drawn by scaling a fraction, where rounding could give count itself, so
// the result is capped at count - 1. A generator is made here if none has been set yet.
std::uint64_t CrossPromoManager::Draw(std::uint64_t count) {
    if (!random_) random_ = std::make_shared<engine::RandomStream>();
    if (count <= static_cast<std::uint64_t>(INT_MAX))
        return static_cast<std::uint64_t>(random_->Next(static_cast<int>(count)));
    return std::min(count - 1, static_cast<std::uint64_t>(random_->NextDouble() * count));
}

// Draws one of the enabled pictures of this size whose file is already in the cache. Names are
// tested before a path is built from them. The file is looked for before the size is compared, so
// the log also mentions missing pictures of other sizes. The pointer leads into app.media and
// lasts no longer than that list.
const CrossPromoMedia* CrossPromoManager::ChooseMediaBySize(
    const CrossPromoPromotedApplication& app, ImageSize size) {
    std::vector<const CrossPromoMedia*> kept;
    for (const CrossPromoMedia& media : app.media) {
        if (!media.enabled || !IsPlainName(app.id) || !IsPlainName(media.filename)) continue;
        std::filesystem::path path = MediaFilePath(app.id, media.filename);
        if (!engine::Files::Exists(path)) {
            Log::Info("[CrossPromo] image isn't ready yet: " + path.string());
            continue;
        }
        if (media.imageSize == CrossPromoMedia::SizeName(size)) kept.push_back(&media);
    }
    if (kept.empty()) return nullptr;
    return kept[Draw(kept.size())];
}

// A test that throws counts as not installed, so the app stays in the draw and the placement goes
// on.
bool CrossPromoManager::CheckGooglePackageForInstall(const std::string& packageId) {
    try {
        return engine::Platform::IsAppInstalled(packageId);
    } catch (const std::exception& e) {
        Log::Warning("[CrossPromo] can't test if " + packageId +
                     " app installed. Reason: " + e.what());
        return false;
    }
}

}  // namespace QuorlinCrossPromo
