// The bubble prefabs (five kinds per world and the two currency bubbles) and
// the mascot's variants, one per world.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/Burbuja.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

namespace {

// A bubble: its shell, the kind's picture as its first child, the pop and
// wrong-tap animations, and a round drifting body.
GameObject* BuildBubble(engine::Scene& scene, const std::string& name,
                        const engine::ui::SpritePtr& kind, const std::string& tag) {
    GameObject* root = UiParts::Box(scene, name, nullptr, {0, 0}, {kBubbleSize, kBubbleSize});
    root->tag = tag;
    // The picture is 93 units wide (150 * 0.62), so it sits well inside the shell. It must be made
    // before the shell to stay the first child.
    GameObject* icon =
        UiParts::Box(scene, "Tipo", root, {0, 0}, {kBubbleSize * 0.62f, kBubbleSize * 0.62f});
    UiParts::Picture(icon, UiParts::kLight)->sprite = kind;
    GameObject* shell = UiParts::Fill(scene, "Burbuja", root);
    // At 0.85 alpha the shell, made after the picture and covering the whole root, still lets the
    // kind show through.
    UiParts::Picture(shell, {1, 1, 1, 0.85f})->sprite = UiParts::Sprite("Sprites/Burbujas/burbuja");
    root->AddComponent<engine::Animator>()->SetController(UiParts::Triggers(
        "Burbuja", {{"reventar", "Reventar", 0.2f, true}, {"erronea", "Erronea", 0.3f}}));
    // Half of 150 gives a radius of 75, so the collider's circle touches the edges of the root's
    // square box.
    root->AddComponent<engine::physics::CircleCollider2D>()->radius = kBubbleSize / 2;
    auto* body = root->AddComponent<engine::physics::Rigidbody2D>();
    // Without gravity or friction and with full bounce, a bubble drifts on and comes back off the
    // walls instead of settling at the bottom. Frozen rotation keeps its picture upright through
    // collisions.
    body->SetGravityScale(0);
    body->SetBounciness(1);
    body->SetFriction(0);
    body->SetFreezeRotation(true);
    body->SetMass(0.4f);  // a push of up to 5 gives a slow drift, a quarter unit a second
    root->AddComponent<Burbuja>();
    return root;
}
// A mascot variant: its picture and the sleeping and happy states.
GameObject* BuildMascot(engine::Scene& scene, int world) {
    // The world index goes only into the name: each variant gets the same picture and the same
    // states.
    GameObject* root =
        UiParts::Box(scene, "Tofflin_" + std::to_string(world), nullptr, {0, 0}, {220, 220});
    UiParts::Picture(root, UiParts::kLight)->sprite = UiParts::Sprite("Sprites/Mascota/idle");
    auto controller = std::make_shared<engine::AnimatorController>("Tofflin");
    controller->AddState("TofflinIddle", 1, true);
    controller->AddState("TofflinSleeping", 1, true);
    controller->AddState("TofflinHappy", 0.6f);
    controller->AddBool("isSleeping");
    controller->AddTrigger("IsHappy");
    // isSleeping is a bool, not a trigger, so it keeps its value for as long as the rest lasts.
    // Both idle and happy lead to sleep on it.
    controller->AddTransition("TofflinIddle", "TofflinSleeping").When("isSleeping");
    controller->AddTransition("TofflinHappy", "TofflinSleeping").When("isSleeping");
    // IfNot passes once isSleeping is false. Waking leads to idle, and happy is entered only from
    // there, so a sleeping mascot has no direct way to the happy state.
    controller->AddTransition("TofflinSleeping", "TofflinIddle")
        .AddCondition(engine::AnimatorConditionMode::IfNot, 0, "isSleeping");
    controller->AddTransition("TofflinIddle", "TofflinHappy").When("IsHappy");
    // No parameter guards this transition; the exit time alone brings the mascot back to idle.
    controller->AddTransition("TofflinHappy", "TofflinIddle").ExitTime(1);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return root;
}
}  // namespace

// Registers builders under path names rather than finished objects: 5 worlds of 5 kinds, 2
// currency bubbles and 5 mascots, 32 in all. The paths come from the same helpers and constants
// that fill the game panel's lists, so both sides stay in step.
void RegisterBubblePrefabs() {
    for (const std::string& world : kWorlds) {
        for (int k = 0; k < kKindsPerWorld; ++k) {
            std::string path = KindPrefab(world, k);
            // The world's name and the kind are captured by copy, because the builder can run
            // after these loop variables are gone.
            engine::Prefabs::Register(path, [world, k](engine::Scene& scene) {
                auto sheet = engine::SpriteSheets::LoadAll("Sprites/Burbujas/" + world);
                // A sheet with too few sprites doesn't fail: with three, kinds 3 and 4 get a 100
                // by 100 sprite created under a name such as "flower_3".
                engine::ui::SpritePtr sprite =
                    k < static_cast<int>(sheet.size())
                        ? sheet[k]
                        : engine::ui::Sprite::Create(world + "_" + std::to_string(k), 100, 100);
                return BuildBubble(scene, world + "_" + std::to_string(k), sprite, "Untagged");
            });
        }
    }
    // The currency bubbles share the build of the ordinary ones and differ in picture and tag;
    // ordinary kinds are "Untagged".
    engine::Prefabs::Register(kCoinBubble, [](engine::Scene& scene) {
        return BuildBubble(scene, "Coin", UiParts::Sprite("Sprites/Monedas/corazon"), "Coin");
    });
    engine::Prefabs::Register(kDiamondBubble, [](engine::Scene& scene) {
        return BuildBubble(scene, "Diamond", UiParts::Sprite("Sprites/Monedas/estrella"),
                           "Diamond");
    });
    for (size_t w = 0; w < kWorlds.size(); ++w) {
        engine::Prefabs::Register(MascotPrefab(static_cast<int>(w)), [w](engine::Scene& scene) {
            return BuildMascot(scene, static_cast<int>(w));
        });
    }
}

}  // namespace content::scenes::bubbles
