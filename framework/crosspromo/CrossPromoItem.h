#pragma once
// One placement's item, made from a template: shows a promoted app's
// picture, reports the impression when shown, plays its "Top" or "Pop"
// entrance and "Exit" on its animator, and opens the app's store page when
// tapped.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/crosspromo/CrossPromoManager.h"

namespace QuorlinCrossPromo {

class CrossPromoItem : public engine::Component {
    ENGINE_COMPONENT("QuorlinCrossPromo.CrossPromoItem")
public:
    using AdDirection = CrossPromoManager::AdDirection;

    // The animator trigger that plays the way out.
    static int Exit();

    // Set by the template.
    engine::Ref<engine::ui::Image> promoImage;
    engine::Ref<engine::Animator> animatorController;  // else the first on the item or below

    // Remembers the app and picture and loads the picture from the media cache.
    void SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
    // Nothing happens unless the picture loaded.
    void ShowItem(AdDirection direction, engine::Transform* parent);
    void HideItem() { HideItem(_showDirection); }
    void HideItem(AdDirection direction);
    // Bound to the item's tap control.
    void GoToGame();

    bool isLoaded() const { return _isLoaded; }
    bool isShowing() const { return _isShowing; }
    AdDirection showDirection() const { return _showDirection; }
    const CrossPromoPromotedApplication& adApp() const { return _adApp; }
    const CrossPromoMedia& adMedia() const { return _adMedia; }

protected:
    void OnDisable() override { exitRoutine_ = 0; }  // its routines stop with it

private:
    engine::Animator* FindAnimator();
    void ReportImpression();
    engine::Routine ExitRoutine();

    CrossPromoPromotedApplication _adApp;
    CrossPromoMedia _adMedia;
    AdDirection _showDirection = AdDirection::None;
    bool _isLoaded = false;
    bool _isShowing = false;
    engine::RoutineId exitRoutine_ = 0;
};

}  // namespace QuorlinCrossPromo
