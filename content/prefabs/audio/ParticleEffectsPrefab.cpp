// The scene's named particle effects: short one-shot bursts in the game's
// candy colours.

#include "content/prefabs/AudioPrefabs.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "services/audio/ParticleSystemManager.h"

namespace content::prefabs {

namespace {

using engine::Color;

// Rows are filled by position, so giving an arc means giving gravity too. Left out, they mean no
// pull and a full circle.
struct Burst {
    const char* name;
    int count;
    float lifetime;
    float speed;
    float size;
    Color colour;
    float gravity = 0;
    float arc = 360;
};

engine::ParticleSystem* Effect(engine::Scene& scene, engine::GameObject* parent,
                               const Burst& burst) {
    auto* effect = scene.CreateObject(burst.name, parent)->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    // Particles all appear at time 0 and live this long, so the effect lasts exactly until they
    // fade.
    effect->duration = burst.lifetime;
    effect->startLifetime = burst.lifetime;
    effect->startSpeed = burst.speed;
    effect->startSize = burst.size;
    effect->startColor = burst.colour;
    effect->gravityModifier = burst.gravity;
    effect->shapeArc = burst.arc;
    // No steady stream: the single burst at time 0 emits everything, such as all 80 pieces of
    // confetti at once.
    effect->rateOverTime = 0;
    effect->bursts = {{0, burst.count}};
    // Particles already in the air stay where they are if the effect's object is moved for its
    // next use.
    effect->simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Age runs from 0 to 1, so a particle shrinks to 0.3 of its start size: a star of 0.25 ends at
    // 0.075.
    effect->sizeOverLifetime = [](float age) { return 1 - 0.7f * age; };
    // White keeps the burst's own colour, and only the opacity falls, from 1 to 0.
    effect->colorOverLifetime = [](float age) { return Color{1, 1, 1, 1 - age}; };
    return effect;
}

}  // namespace

engine::GameObject* BuildParticleEffects(engine::Scene& scene) {
    const Color pink{1, 0.55f, 0.75f}, gold{1, 0.85f, 0.3f}, mint{0.55f, 0.95f, 0.8f},
        sky{0.55f, 0.8f, 1}, white{1, 1, 1};
    engine::GameObject* root = scene.CreateObject("ParticleSystemManager");
    auto* effects = root->AddComponent<ParticleSystemManager>();
    effects->particulasConfeti = Effect(scene, root, {"Confetti", 80, 2.5f, 6, 0.15f, pink, 0.4f});
    effects->particulasEstrella = Effect(scene, root, {"Stars", 30, 1.5f, 2, 0.25f, gold});
    effects->particulasDestellos = Effect(scene, root, {"Sparkles", 16, 0.6f, 1.5f, 0.12f, white});
    effects->particulasEstrellasCompra =
        Effect(scene, root, {"PurchaseStars", 12, 0.8f, 2.5f, 0.2f, gold});
    effects->particulasTouch = Effect(scene, root, {"Touch", 8, 0.4f, 1.2f, 0.1f, sky});
    effects->particulasCambiarRopa =
        Effect(scene, root, {"ChangeClothes", 20, 0.8f, 2, 0.15f, mint});
    effects->particulasFireworks = Effect(scene, root, {"Fireworks", 120, 2, 5, 0.12f, pink, 0.3f});
    effects->estrellas = Effect(scene, root, {"StarsAt", 10, 1, 1.8f, 0.22f, gold});
    // A single particle. The 0 is gravity, written out only to reach the arc, whose 1 degree holds
    // the direction almost fixed.
    effects->plusOne = Effect(scene, root, {"PlusOne", 1, 0.8f, 1, 0.4f, mint, 0, 1});
    // An arc of 120 sends the coins into a third of the circle, and gravity of 0.6 then pulls them
    // down.
    effects->monedas = Effect(scene, root, {"Coins", 14, 1.2f, 3, 0.2f, gold, 0.6f, 120});
    return root;
}

}  // namespace content::prefabs
