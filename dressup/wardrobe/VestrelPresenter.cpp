/*
 * Connects the paging controller to the slots, texts and large view of the panel. Opening the
 * panel or moving left or right asks the controller for a page and spreads it over the slots,
 * whose buttons then lead an owned item to the display controller. A world announced by the
 * chooser reloads the controller and the counters. The controller is created in Start, so calls
 * that need it do nothing before then.
 */
#include "dressup/wardrobe/VestrelPresenter.h"

#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/wardrobe/ItemDisplayController.h"
#include "dressup/wardrobe/WorldAnnouncer.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/localisation/IDIOMA.h"

namespace VESTREL {

void VestrelPresenter::Start() {
    for (auto& slot : VestrelSlots) {
        engine::Transform* mask = slot ? slot->transform()->Find(kMascara) : nullptr;
        // An empty reference is stored when a slot or its mask is missing, so the mask list keeps
        // the same indices as the slots.
        vestrelSlotMask.emplace_back(mask ? mask->gameObject() : nullptr);
    }
    // The page size equals the slot count, so item i of a page belongs to slot i.
    vestrelController = std::make_unique<VestrelController>(static_cast<int>(VestrelSlots.size()));
    updateTexts();
    Collected = IDIOMA::DATOS_GAMEPLAY(kTextoColeccion);
    // The chooser is looked up once, here; if none is registered at this moment, no world changes
    // are heard. The lifetime token limits the listener, which captures this, to the presenter's
    // life.
    if (WorldAnnouncer* chooser = WorldAnnouncer::Current())
        chooser->AddWorldListener(Lifetime(), [this](const std::string& n) { WorldChanged(n); });
}

void VestrelPresenter::ShowItems() {
    if (OtrosPanelesActivosHolder* game = OtrosPanelesActivosHolder::Current())
        game->SetOtrosPanelesActivos(true);
    if (vestrelController) PutItemsOnObjects(vestrelController->GetBatchItem());
}

void VestrelPresenter::MoveToLeft() {
    if (vestrelController) PutItemsOnObjects(vestrelController->getNextBatchOfItemToLeft());
}

void VestrelPresenter::MoveToRight() {
    if (vestrelController) PutItemsOnObjects(vestrelController->getNextBatchOfItemToRight());
}

void VestrelPresenter::NoOtherPanelsOpen() {
    if (OtrosPanelesActivosHolder* game = OtrosPanelesActivosHolder::Current())
        game->SetOtrosPanelesActivos(false);
}

// Only the counters are redrawn here. The slots keep their pictures until the next ShowItems or
// paging call, which starts from the new world's index 0.
void VestrelPresenter::WorldChanged(const std::string& name) {
    engine::Log::Info("the world changed!");
    if (!vestrelController) return;
    vestrelController->LoadWorld(name);
    updateTexts();
}

void VestrelPresenter::PutItemsOnObjects(const std::vector<ItemIndividual>& page) {
    for (size_t i = 0; i < VestrelSlots.size(); ++i) {
        engine::GameObject* slot = VestrelSlots[i].get();
        if (!slot) continue;
        // A short page leaves slots over: with 4 slots and 2 items, slots 2 and 3 are hidden. They
        // are switched on again once a fuller page arrives.
        if (i >= page.size()) {
            slot->SetActive(false);
            continue;
        }
        const ItemIndividual& item = page[i];
        slot->SetActive(true);
        engine::ui::SpritePtr picture =
            ControlJuegoItems::obtenerSpriteItem(TextOrEmpty(item.nombre));
        if (auto* image = slot->GetComponent<engine::ui::Image>()) image->sprite = picture;
        if (i < vestrelSlotMask.size() && vestrelSlotMask[i])
            vestrelSlotMask[i]->SetActive(!item.disponible);
        if (auto* button = slot->GetComponent<engine::ui::Button>()) {
            // Slots are reused from page to page, so the old listener must go first; otherwise one
            // click would also display items of earlier pages. A locked item gets no new listener
            // and its click does nothing.
            button->onClick.RemoveAllListeners();
            if (item.disponible)
                button->onClick.AddListener(Lifetime(),
                                            [this, picture] { PutItemToDisplay(picture); });
        }
    }
}

void VestrelPresenter::PutItemToDisplay(const engine::ui::SpritePtr& sprite) {
    if (engine::GameObject* view = panelContainer.get()) view->SetActive(true);
    if (ItemDisplayController* display = displayController.get())
        display->ColocarItem(sprite, ItemDisplayController::ASSETSVESTREL);
}

void VestrelPresenter::updateTexts() {
    if (!vestrelController) return;
    std::string s = engine::NumberText::FormatInt(vestrelController->GetUnlockedItems()) + "/" +
                    engine::NumberText::FormatInt(vestrelController->GetTotalItems());
    if (engine::ui::Text* button = VestrelBtnText.get()) button->text = s;
    if (engine::ui::Text* panel = VestrelPanelText.get()) panel->text = Collected + s;
}

}  // namespace VESTREL
