/*
 * Drives one advertised app's placement: its picture, its entrance and exit, its impression report
 * and the tap that opens the store. SetData must succeed before ShowItem does anything, since
 * _isLoaded gates it. _isShowing and exitRoutine_ then track whether the item is up or on its way
 * out, and ShowItem and HideItem use them to cope with calls that overlap an exit animation.
 */
#include "framework/crosspromo/CrossPromoItem.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/scene/GameObject.h"
#include "framework/crosspromo/CrossPromoTexture.h"

namespace QuorlinCrossPromo {

namespace {

using engine::Log;

// Uses nothing of the item, so it can run after the item is hidden or gone. The outcome is only
// logged; a failed report isn't sent again.
void LogImpressionReply(engine::WebRequest& request) {
    switch (request.result()) {
        case engine::WebRequestResult::Success:
            Log::Info("Impression tracking Received: " + request.text());
            break;
        case engine::WebRequestResult::ProtocolError:
            Log::Error("Impression tracking HTTP Error: " + request.error());
            break;
        case engine::WebRequestResult::ConnectionError:
        case engine::WebRequestResult::DataProcessingError:
            Log::Error("Impression tracking Error: " + request.error());
            break;
        default:
            break;
    }
}

// None never gets here, because ShowItem returns before it; whatever isn't Top becomes "Pop".
const char* TriggerName(CrossPromoItem::AdDirection direction) {
    return direction == CrossPromoItem::AdDirection::Top ? "Top" : "Pop";
}

}  // namespace

int CrossPromoItem::Exit() {
    static const int id = engine::Animator::StringToHash("Exit");
    return id;
}

void CrossPromoItem::SetData(const CrossPromoPromotedApplication& app,
                             const CrossPromoMedia& media) {
    _adApp = app;
    _adMedia = media;
    std::filesystem::path path = CrossPromoManager::MediaFilePath(app.id, media.filename);
    // Both names become parts of a file path. If either isn't plain, no file is read and the item
    // counts as not loaded.
    bool plain =
        CrossPromoManager::IsPlainName(app.id) && CrossPromoManager::IsPlainName(media.filename);
    auto sprite = plain ? CrossPromoTexture::LoadSprite(path) : nullptr;
    // Follows this picture alone, so a failed load after a good one stops ShowItem from presenting
    // the new app with the old picture.
    _isLoaded = sprite != nullptr;
    if (!_isLoaded) {
        Log::Error("[CrossPromo] failed to load texture from " + path.string());
        return;
    }
    if (engine::ui::Image* image = promoImage.get()) image->sprite = sprite;
}

void CrossPromoItem::ShowItem(AdDirection direction, engine::Transform* parent) {
    if (!_isLoaded) return;
    // Without this, an exit still under way would switch the item off again after it has been
    // shown anew.
    if (exitRoutine_) StopCoroutine(exitRoutine_);
    exitRoutine_ = 0;
    gameObject()->SetActive(true);
    // A UI item keeps its own layout under its new parent.
    if (parent)
        transform()->SetParent(parent, false);
    else
        transform()->SetAsLastSibling();
    _isShowing = true;
    ReportImpression();
    // Records only an entrance that is really played: it stays None when no animation is asked for
    // or no animator is found.
    _showDirection = AdDirection::None;
    if (direction == AdDirection::None) return;
    engine::Animator* animator = FindAnimator();
    if (!animator) return;
    _showDirection = direction;
    animator->SetTrigger(TriggerName(direction));
}

void CrossPromoItem::HideItem(AdDirection direction) {
    // The direction only decides between hiding at once and animating; whichever animated
    // direction is given, the same Exit trigger is used.
    if (!_isShowing || direction == AdDirection::None) {
        gameObject()->SetActive(false);
        _isShowing = false;
        return;
    }
    if (exitRoutine_) return;  // already on its way out
    if (engine::Animator* animator = FindAnimator()) animator->SetTrigger(Exit());
    // Runs without an animator too; the item then goes after the routine's short waits.
    exitRoutine_ = StartCoroutine(ExitRoutine());
}

engine::Routine CrossPromoItem::ExitRoutine() {
    // Gives the animator time to enter the exit state. Otherwise the test below could read the
    // finished entrance, whose normalizedTime may already be above 1, and hide the item at once.
    co_await engine::WaitForSeconds(0.1);
    auto playedThrough = [this] {
        engine::Animator* animator = FindAnimator();
        // normalizedTime counts plays of the state: 0.5 is halfway, above 1 is played through. A
        // missing animator counts as finished, so the wait can't hang on it.
        return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1;
    };
    while (!playedThrough()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Both fields are reset before the object goes inactive, so anything that the deactivation
    // runs already sees the item as hidden.
    exitRoutine_ = 0;
    _isShowing = false;
    gameObject()->SetActive(false);
}

engine::Animator* CrossPromoItem::FindAnimator() {
    // Found once and kept; `true` includes inactive children in the search. If nothing was found,
    // the next call searches again.
    if (!animatorController) {
        animatorController = engine::Ref<engine::Animator>(
            gameObject()->GetComponentInChildren<engine::Animator>(true));
    }
    return animatorController.get();
}

void CrossPromoItem::ReportImpression() {
    const std::string& url = _adApp.impressionUrl;
    // An app without an impression address is shown without a report or a warning.
    if (url.empty()) return;
    if (!engine::UrlLauncher::IsOpenable(url)) {
        Log::Warning("[CrossPromo] impression url isn't an http or https address: " +
                     engine::UrlLauncher::ForLog(url));
        return;
    }
    // Reported on completion even when the item is hidden before the reply.
    auto request = engine::WebRequest::Get(url);
    // Attached before sending, so that no reply can arrive without its handler.
    request->OnComplete(LogImpressionReply);
    request->SendWebRequest();
}

void CrossPromoItem::GoToGame() {
    std::string url = _adApp.GetStoreURL();
    // Addresses that aren't openable are logged through ForLog and never reach the platform.
    if (!engine::UrlLauncher::IsOpenable(url)) {
        Log::Warning("[CrossPromo] can't open url that isn't an http or https address: " +
                     engine::UrlLauncher::ForLog(url));
        return;
    }
    Log::Info("[CrossPromo] open url: " + url);
    engine::Platform::OpenURL(url);
}

}  // namespace QuorlinCrossPromo
