// Cross-promotion items: the picture (tapped, it opens the promoted app's
// page), a close button, and an animator whose "Top", "Pop" and "Exit"
// states move the item's content in and out.

#include "content/prefabs/CrossPromoPrefabs.h"

#include <string>

#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/crosspromo/CrossPromoItem.h"

namespace content::prefabs {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using QuorlinCrossPromo::CrossPromoItem;

const Color kShade{0.05f, 0.02f, 0.1f, 0.75f};
const Color kFrame{1, 1, 1, 1};
const Color kClose{0.27f, 0.2f, 0.35f, 0.9f};
// Shared by the Top, Pop and Exit states, so changing it retimes all three moves together.
constexpr float kMoveSeconds = 0.3f;
const std::string kCloseLabel = "X";

// One row describes one item. The name is used twice: as the root object's name and as the last
// part of the prefab path, so renaming a row changes the path it is requested by.
struct ItemLayout {
    const char* name;
    Vector2 size;     // of the picture, in canvas units; unused when full-screen
    bool fullScreen;  // a shaded backdrop over the whole screen
};

// Has static storage, which the registered builders rely on: each keeps a reference to its row and
// reads it when an item is built.
const ItemLayout kItems[] = {
    {"FullscreenPortrait", {}, true},    {"FullscreenLandscape", {}, true},
    {"LargeBanner", {1000, 312}, false}, {"Icon", {220, 220}, false},
    {"Rectangle", {800, 800}, false},    {"Popup", {840, 700}, false},
};

// Poses the item's "Content" child: where it sits and how large it is.
void Pose(engine::Animator& animator, Vector3 offset, float scale) {
    // Only the child moves, so the root and a full-screen backdrop stay still while the content
    // animates. Without a child of this name the call does nothing.
    engine::Transform* content = animator.transform()->Find("Content");
    if (!content) return;
    content->localPosition = offset;
    content->localScale = {scale, scale, 1};
}

// Builds a new controller on each call, so every item gets its own. Each state computes the whole
// pose from t, offset and scale together, so nothing from the previous state is left behind.
std::shared_ptr<engine::AnimatorController> MakeController() {
    auto controller = std::make_shared<engine::AnimatorController>("CrossPromoItem");
    controller->AddState("Idle").Sample([](engine::Animator& a, float) { Pose(a, {}, 1); });
    controller->AddState("Top", kMoveSeconds).Sample([](engine::Animator& a, float t) {
        // The offset shrinks as t grows: 400 units up at t = 0, 200 at 0.5 and 0 at 1.
        Pose(a, {0, 400 * (1 - t), 0}, 1);  // slides down into place
    });
    controller->AddState("Pop", kMoveSeconds).Sample([](engine::Animator& a, float t) {
        // Grows from 0.6 of full size at t = 0, through 0.8 at 0.5, to full size at 1.
        Pose(a, {}, 0.6f + 0.4f * t);
    });
    controller->AddState("Exit", kMoveSeconds).Sample([](engine::Animator& a, float t) {
        // Shrinks from full size to nothing. The pose stays at scale 0 at the end, and this state
        // does not deactivate the object.
        Pose(a, {}, 1 - t);
    });
    // Trigger and state share a name, so one string serves both. Adding a move here also needs a
    // state of the same name above.
    for (const char* trigger : {"Top", "Pop", "Exit"}) {
        controller->AddTrigger(trigger);
        controller->AddAnyStateTransition(trigger).When(trigger).ToSelf(false);
    }
    return controller;
}

// A pointer to the function, so calls through it must pass all five arguments even where the
// function declares defaults.
constexpr auto* Box = &UiParts::Box;

void AddPicture(engine::Scene& scene, GameObject* content, CrossPromoItem* item) {
    GameObject* picture = scene.CreateObject("PromoImage", content);
    RectTransform::Of(picture)->Stretch();
    auto* image = picture->AddComponent<engine::ui::Image>();
    image->color = kFrame;
    // The rectangle is stretched over the content, whose shape need not match the picture's; this
    // keeps the picture's proportions.
    image->preserveAspect = true;
    item->promoImage = engine::Ref<engine::ui::Image>(image);
    auto* tap = picture->AddComponent<engine::ui::Button>();
    // The lambda holds a raw item pointer, so the listener is registered with the item's own
    // Lifetime().
    tap->onClick.AddPersistentListener(item->Lifetime(), [item] { item->GoToGame(); });
}

void AddCloseButton(engine::Scene& scene, GameObject* content, CrossPromoItem* item) {
    GameObject* close = Box(scene, "CloseButton", content, {-12, -12}, {96, 96});
    RectTransform* rect = RectTransform::Of(close);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    // Set again because the anchors and pivot have since moved to the top-right corner: the
    // button's corner now sits 12 units left of and 12 below the content's.
    rect->SetAnchoredPosition({-12, -12});
    close->AddComponent<engine::ui::Image>()->color = kClose;
    auto* button = close->AddComponent<engine::ui::Button>();
    button->onClick.AddPersistentListener(item->Lifetime(), [item] { item->HideItem(); });
    GameObject* cross = scene.CreateObject("Label", close);
    RectTransform::Of(cross)->Stretch();
    auto* label = cross->AddComponent<engine::ui::Text>();
    label->text = kCloseLabel;
    label->fontSize = 56;
    label->color = kFrame;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    // The label covers the whole button, so it must not be a touch target itself; touches are left
    // to the button's image.
    label->raycastTarget = false;
}

// The order matters: the item component comes first because the picture and close button bind
// their listeners to it and fill its fields. The content is stretched over the root, so the
// layout's size also sets the picture's.
GameObject* BuildItem(engine::Scene& scene, const ItemLayout& layout) {
    GameObject* root = scene.CreateObject(layout.name);
    RectTransform* rect = RectTransform::Of(root);
    if (layout.fullScreen) {
        rect->Stretch();
        // The backdrop takes the touches meant for the screen under it.
        root->AddComponent<engine::ui::Image>()->color = kShade;
    } else {
        rect->SetSizeDelta(layout.size);
    }
    auto* item = root->AddComponent<CrossPromoItem>();
    GameObject* content = scene.CreateObject("Content", root);
    RectTransform::Of(content)->Stretch();
    AddPicture(scene, content, item);
    AddCloseButton(scene, content, item);
    // Goes on the root because Pose looks for "Content" directly below the animator's own
    // transform.
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(MakeController());
    item->animatorController = engine::Ref<engine::Animator>(animator);
    return root;
}

}  // namespace

void RegisterCrossPromoPrefabs() {
    for (const ItemLayout& layout : kItems) {
        std::string path = "CrossPromo/";
        path.append(layout.name);
        // Capturing the row by reference is sound because it lives in the static table, not in
        // this loop. The "Icon" row, for example, is registered as "CrossPromo/Icon".
        engine::Prefabs::Register(
            path, [&layout](engine::Scene& scene) { return BuildItem(scene, layout); });
    }
}

}  // namespace content::prefabs
