#pragma once
// Lists the clothing gifts collected in a bubble-game round, one tile per
// gift's picture. Tiles stay until the scene ends.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class CollectedGiftsPresenter : public engine::Component {
    ENGINE_COMPONENT("CollectedGiftsPresenter")
public:
    static constexpr const char* NAME_OF_IMG_GIFT = "ImageRegalo";

    // Set by the scene.
    engine::Ref<engine::GameObject> CollectedGiftsPanel;
    engine::Ref<engine::GameObject> CollectedGiftsContainer;
    std::string giftTilePrefab;  // its child "ImageRegalo" shows the picture
    engine::Ref<engine::ui::Text> numberOfGiftsText;
    engine::Ref<engine::GameObject> btnWear;

    void ShowCollectedGifts(const std::vector<engine::ui::SpritePtr>& sprites);
};
