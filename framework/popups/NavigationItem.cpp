/*
 * Drives a popup through opening, being covered, reopening and closing. Open, Close, Save and
 * ReOpen only start an animator state; the matching end method, called by that state's link, does
 * the rest. Without a playable animator, Open and Close call the end method themselves. itemSaved
 * tells a covering close from a real one, and animating tells the controller when a pop must wait.
 */
#include "framework/popups/NavigationItem.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popups/NavItemCloseLink.h"
#include "framework/popups/NavItemOpenLink.h"
#include "framework/popups/PopupNames.h"
#include "framework/time/NTimeManager.h"

namespace Quorlin::VarnoxFramework {

using engine::Animator;

// Starts invisible and deaf to input until Open; the state hashes are computed once here for every
// later Play and InState.
void NavigationItem::Awake() {
    _animator = engine::Ref<Animator>(GetComponent<Animator>());
    _canvasGroup = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
    _openHash = Animator::StringToHash("open");
    _closeHash = Animator::StringToHash("close");
    itemSaved = false;
    SetGroup(0, false, false);
}

void NavigationItem::OnEnable() {
    Animator* animator = _animator.get();
    if (!animator) return;
    // Clears a flag left by an animation that deactivation interrupted; the controller refuses to
    // pop a popup still marked as animating.
    animating = false;
    for (auto* link : animator->GetBehaviours<NavItemOpenLink>()) link->SetNavItem(this);
    for (auto* link : animator->GetBehaviours<NavItemCloseLink>()) link->SetNavItem(this);
}

Animator* NavigationItem::PlayableAnimator() const {
    Animator* animator = _animator.get();
    // An animator that can't step (inactive, no controller) would leave the
    // popup animating for good, so it opens and closes at once instead.
    if (!animator || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController())
        return nullptr;
    return animator;
}

// True only while the state is still running on layer 0: "close" at normalized time 0.4 counts, at
// 1 it no longer does.
bool NavigationItem::InState(int hash) const {
    Animator* animator = _animator.get();
    if (!animator || !animator->runtimeAnimatorController()) return false;
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.shortNameHash == hash && info.normalizedTime < 1;
}

void NavigationItem::SetGroup(float alpha, bool interactable, bool blocksRaycasts) {
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
}

void NavigationItem::Open() {
    transform()->SetAsLastSibling();
    // Raycasts are blocked from the start so taps don't reach what lies beneath, while
    // interactable waits for the end of the opening.
    if (auto* group = _canvasGroup.get()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    // Must come before PlayableAnimator, which rejects an inactive animator, and before animating
    // is set, because OnEnable clears it.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (Animator* animator = PlayableAnimator()) {
        animating = true;
        animator->Play(_openHash);
        return;
    }
    OnOpenAnimationEnds();
}

void NavigationItem::OnOpenAnimationEnds() {
    animating = false;
    closeCutShort_ = false;
    // The member is emptied before the call, so the callback runs once and may itself register a
    // new one.
    if (auto callback = std::exchange(_onOpenCallback, nullptr)) callback();
    if (auto* group = _canvasGroup.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void NavigationItem::Close() {
    itemSaved = false;
    if (memoryType == MemoryPopupType::Cached) transform()->SetAsFirstSibling();
    if (auto* group = _canvasGroup.get()) group->interactable = false;
    if (Animator* animator = PlayableAnimator()) {
        animating = true;
        animator->Play(_closeHash);
        return;
    }
    gameObject()->SetActive(false);
    OnCloseAnimationEnds();
}

void NavigationItem::OnCloseAnimationEnds() {
    // Consumes the flag set by ReOpen, so the exit from the interrupted "close" state neither
    // hides the popup nor runs its close callback.
    if (std::exchange(closeCutShort_, false)) return;  // the reopening goes on
    animating = false;
    if (memoryType == MemoryPopupType::Disposable) {
        OnClose();
        gameObject()->SetActive(false);
        // A covered disposable popup is only deactivated, so ReOpen can still bring it back.
        if (!itemSaved) engine::Object::Destroy(gameObject());
        return;
    }
    SetGroup(0, false, false);
    // A covered cached popup stays active but invisible, and keeps its close callback for the real
    // close.
    if (itemSaved) return;
    OnClose();
    gameObject()->SetActive(false);
}

void NavigationItem::Save() {
    itemSaved = true;
    if (Animator* animator = PlayableAnimator()) {
        animator->Play(_closeHash);
        return;
    }
    engine::Log::Warning("ON CLOSE : No animator attached to Navigation Item");
}

void NavigationItem::ReOpen() {
    itemSaved = false;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (Animator* animator = PlayableAnimator()) {
        // Must be read before Play replaces the current state. Reopening with "close" at 0.5 sets
        // the flag; with "close" finished there is no exit to ignore.
        closeCutShort_ = InState(_closeHash);
        animating = true;
        animator->Play(_openHash);
    } else {
        engine::Log::Warning("ON OPEN : No animator attached to Navigation Item");
    }
    transform()->SetAsLastSibling();
    if (auto* group = _canvasGroup.get()) group->alpha = 1;
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
    SetGroup(0, false, false);
    Close();
}

void NavigationItem::OnClose() {
    if (auto callback = std::exchange(_onCloseCallback, nullptr)) callback();
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
    _onOpenCallback = std::move(onOpen);
    _onCloseCallback = std::move(onClose);
}

void NavigationItem::CountTimeStarts() {
    startedTime = TimeManager::NTimeManager::CurrentTime();
}

int NavigationItem::CountTimeEnds() {
    // Whole seconds on screen; a clock moved backwards counts nothing.
    double seconds = (TimeManager::NTimeManager::CurrentTime() - startedTime).TotalSeconds();
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // 12.9 s gives 12.
    timeSpent = static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT_MAX)));
    if (gameObject() && !gameObject()->IsDestroyed()) {
        // Summed in 64 bits so that a stored 2147483640 plus 20 stops at INT_MAX instead of
        // overflowing.
        std::int64_t total =
            static_cast<std::int64_t>(engine::PlayerPrefs::GetInt(TimeKey(), 0)) + timeSpent;
        engine::PlayerPrefs::SetInt(TimeKey(),
                                    static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
    }
    return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const {
    return engine::PlayerPrefs::GetInt(TimeKey(), 0);
}

// Copies share one total: "Shop" and "Shop(Clone)" both use "Total_Time_Spent_Looking_Shop".
std::string NavigationItem::TimeKey() const {
    return kTimeKeyPrefix + ScreenName(name());
}

}  // namespace Quorlin::VarnoxFramework
