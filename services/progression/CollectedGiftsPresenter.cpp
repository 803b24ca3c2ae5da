/*
 * Opens the panel of collected gifts, writes their number and adds one tile per picture. Scene
 * references that are not set are skipped one by one.
 */
#include "services/progression/CollectedGiftsPresenter.h"

#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"

void CollectedGiftsPresenter::ShowCollectedGifts(
    const std::vector<engine::ui::SpritePtr>& sprites) {
    if (engine::GameObject* panel = CollectedGiftsPanel.get()) panel->SetActive(true);
    if (engine::ui::Text* count = numberOfGiftsText.get()) {
        // Three sprites give "x 3"; an empty list gives "x 0" and no tiles.
        count->text = "x " + std::to_string(sprites.size());
    }
    engine::GameObject* container = CollectedGiftsContainer.get();
    for (const auto& sprite : sprites) {
        engine::GameObject* tile = engine::Prefabs::Instantiate(
            giftTilePrefab, container ? container->transform() : nullptr);
        // A tile without that child or its Image is still created, but keeps the prefab's look.
        engine::Transform* picture = tile ? tile->transform()->Find(NAME_OF_IMG_GIFT) : nullptr;
        auto* image = picture ? picture->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
        if (image) image->sprite = sprite;
    }
    if (engine::GameObject* wear = btnWear.get()) wear->SetActive(true);
}
