#pragma once
// A demonstration of every placement, its operations bound to buttons.

#include "engine/scene/Component.h"

namespace QuorlinCrossPromo {

class CrossPromoExample : public engine::Component {
    ENGINE_COMPONENT("QuorlinCrossPromo.CrossPromoExample")
public:
    void ShowBanner();
    void ShowBannerAnimated();
    void ShowIcon();
    void ShowIconAnimated();
    void ShowRectangle(bool animated);
    void ShowPopup();
    void ShowPopupAnimated();
    void ShowFullscreen();
};

}  // namespace QuorlinCrossPromo
