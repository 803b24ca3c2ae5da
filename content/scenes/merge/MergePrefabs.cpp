// The board's prefabs: the cat, the slot, the gain label, and the shop's and
// the album's entries.

#include "content/prefabs/UiParts.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/DragAndDrop.h"
#include "games/merge/ItemsGato.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeCat.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;

namespace {

// A cat: its picture takes the pointer; the name carries its level.
GameObject* BuildCat(engine::Scene& scene) {
    GameObject* cat = Parts::Box(scene, "Pet_0", nullptr, {0, 0}, {170, 170});
    cat->tag = ::merge::kCatTag;
    Parts::Picture(cat, Parts::kLight, true);
    cat->AddComponent<MergeCat>();
    cat->AddComponent<DragAndDrop>();
    cat->AddComponent<ItemsGato>();
    cat->AddComponent<engine::physics::BoxCollider2D>();
    cat->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Pet", {{"merge", "Merge", 0.3f}}));
    return cat;
}

// A slot: exactly three children of its own, the level label first among its texts.
GameObject* BuildSlot(engine::Scene& scene) {
    GameObject* slot = Parts::Box(scene, "Espacio", nullptr, {0, 0}, kCell);
    slot->tag = ::merge::kSlotTag;
    Parts::Picture(slot, kSlotColour);
    slot->AddComponent<engine::physics::BoxCollider2D>();
    Parts::Drawing(Parts::Box(scene, "Cama", slot, {0, -60}, {200, 100}), "Sprites/Merge/espacio");
    Parts::Picture(Parts::Box(scene, "Marco", slot, {0, 115}, {200, 12}), {0.9f, 0.7f, 0.55f, 1});
    // Drawn over the bed; still the first text of the slot.
    Parts::Label(Parts::Box(scene, "Nivel", slot, {-80, -100}, {60, 50}), "", 36);
    return slot;
}

GameObject* BuildGain(engine::Scene& scene) {
    GameObject* gain = Parts::Box(scene, "Ganancia", nullptr, {0, 95}, {200, 50});
    Parts::Label(gain, "", 32, {0.55f, 0.35f, 0.05f, 1})->raycastTarget = false;
    return gain;
}

// Shop entry: 0 picture, 1 name, 2 buy button (its child 0 the price).
GameObject* BuildShopEntry(engine::Scene& scene) {
    GameObject* entry = Parts::Box(scene, "ShopEntry", nullptr, {0, 0}, {280, 360});
    Parts::Picture(entry, Parts::kPanel);
    Parts::Picture(Parts::Box(scene, "Image", entry, {0, 70}, {170, 170}), Parts::kLight);
    Parts::Label(Parts::Box(scene, "Name", entry, {0, -40}, {260, 50}), "", 32);
    GameObject* buy = Parts::Box(scene, "Buy", entry, {0, -125}, {230, 80});
    Parts::Button(buy, Parts::kGold);
    Parts::Label(Parts::Fill(scene, "Price", buy), "", 34);
    buy->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Buy", {{"isBuy", "Buy", 0.3f}}));
    return entry;
}

// Album entry: its name text first, then the picture with its locked overlay.
GameObject* BuildAlbumEntry(engine::Scene& scene) {
    GameObject* entry = Parts::Box(scene, "AlbumEntry", nullptr, {0, 0}, {105, 135});
    Parts::Picture(entry, Parts::kPanel, true);
    Parts::Label(Parts::Box(scene, "Name", entry, {0, -52}, {105, 30}), "", 18);
    GameObject* picture = Parts::Box(scene, "Cat Image", entry, {0, 14}, {92, 92});
    Parts::Picture(picture, Parts::kLight);
    Parts::Picture(Parts::Fill(scene, "Cat Image Mask", picture), {0.2f, 0.2f, 0.25f, 0.92f});
    return entry;
}

}  // namespace

void RegisterMergePrefabs() {
    engine::Prefabs::Register(kCatPrefab, BuildCat);
    engine::Prefabs::Register(kSlotPrefab, BuildSlot);
    engine::Prefabs::Register(kGainPrefab, BuildGain);
    engine::Prefabs::Register(kShopEntryPrefab, BuildShopEntry);
    engine::Prefabs::Register(kAlbumEntryPrefab, BuildAlbumEntry);
}

}  // namespace content::scenes::merge
