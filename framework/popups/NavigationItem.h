#pragma once
// Base of every popup shown on the popup stack. It fades and locks its
// canvas group, plays its animator's "open" and "close" states (their state
// links report the ends back here), runs its one-shot open and close
// callbacks, and counts the seconds it was on screen.
//
// A popup without an animator opens and closes at once; one without a canvas
// group skips every opacity and input change.

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/popups/MemoryPopupType.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
}

namespace Quorlin::VarnoxFramework {

class PopupNavigationController;

class NavigationItem : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.NavigationItem")

    using OpenCloseEvent = std::function<void()>;

    static constexpr const char* kTimeKeyPrefix = "Total_Time_Spent_Looking_";

    MemoryPopupType memoryType = MemoryPopupType::Cached;
    engine::Ref<PopupNavigationController> controller;
    bool animating = false;
    int timeSpent = 0;
    engine::DateTime startedTime;
    bool itemSaved = false;

    virtual void Open();
    virtual void Close();
    virtual void CloseWithoutWaitingForAnimation();
    virtual void OnOpenAnimationEnds();
    virtual void OnCloseAnimationEnds();
    virtual void ReOpen();
    virtual void CountTimeStarts();
    virtual int CountTimeEnds();

    // Covered by a newer popup: plays "close" and stays under it.
    void Save();
    // Runs the close callback once.
    void OnClose();
    void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
    // The seconds counted for this popup's name over every showing.
    int GetTotalTimeOpened() const;
    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

protected:
    NavigationItem() = default;

    void Awake() override;
    void OnEnable() override;
    void Start() override {}

    OpenCloseEvent _onOpenCallback;
    OpenCloseEvent _onCloseCallback;
    int _openHash = 0;
    int _closeHash = 0;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _animator;

private:
    engine::Animator* PlayableAnimator() const;
    bool InState(int hash) const;
    void SetGroup(float alpha, bool interactable, bool blocksRaycasts);
    std::string TimeKey() const;

    // A reopening that cuts a covering "close" short: leaving that state is no close.
    bool closeCutShort_ = false;
};

}  // namespace Quorlin::VarnoxFramework
