#pragma once
// The wardrobe panel of the bubble-game scene: a row of item slots showing a
// world's items page by page, masks over those not owned yet, a large view
// of an owned item, and the collected counters.

#include <memory>
#include <string>
#include <vector>

#include "dressup/wardrobe/VestrelController.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ItemDisplayController;

namespace VESTREL {

class VestrelPresenter : public engine::Component {
    ENGINE_COMPONENT("VESTREL.VestrelPresenter")
public:
    static constexpr const char* kMascara = "Mask";
    static constexpr int kTextoColeccion = 9;

    // Set by the scene.
    std::vector<engine::Ref<engine::GameObject>> VestrelSlots;
    engine::Ref<engine::ui::Text> VestrelBtnText;
    engine::Ref<engine::ui::Text> VestrelPanelText;
    engine::Ref<engine::GameObject> panelContainer;
    engine::Ref<ItemDisplayController> displayController;

    std::vector<engine::Ref<engine::GameObject>> vestrelSlotMask;
    std::unique_ptr<VestrelController> vestrelController;
    std::string Collected = "Collected: ";

    void ShowItems();
    void MoveToLeft();
    void MoveToRight();
    void NoOtherPanelsOpen();
    void WorldChanged(const std::string& name);
    void PutItemToDisplay(const engine::ui::SpritePtr& sprite);

protected:
    void Start() override;

private:
    void PutItemsOnObjects(const std::vector<ItemIndividual>& page);
    void updateTexts();
};

}  // namespace VESTREL
