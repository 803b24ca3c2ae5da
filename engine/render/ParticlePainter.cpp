/*
 * Each live particle becomes one square quad on the surface, which the Painter fills through a
 * disc shape laid over that same quad.
 */
#include "engine/render/ParticlePainter.h"

#include <algorithm>

#include "engine/fx/ParticleSimulation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace engine::render {

void ParticlePainter::Paint(Painter& raster, const SurfaceMapping& mapping) {
    const Camera* camera = Camera::main();
    // A zero unitsPerPixel would be divided by below.
    if (!camera || camera->unitsPerPixel() <= 0) return;
    static const DiscShape kDisc;
    float pixelsPerUnit = mapping.scale() / camera->unitsPerPixel();
    // The systems the simulation steps: no search through every object each frame.
    ParticleSimulation::ForEach([&](ParticleSystem& ps) {
        ParticleSystem* system = &ps;
        if (!system->isActiveAndEnabled()) return;
        for (const Particle& p : system->particles()) {
            Vector3 screen = camera->WorldToScreenPoint(system->WorldPosition(p));
            Vector2 c = mapping.ToSurface({screen.x, screen.y});
            // Radius in surface pixels, never under 0.5: size 0.02 at 10 pixels a unit gives 0.1,
            // raised to 0.5 so that the dot stays a pixel wide.
            float r = std::max(0.5f, p.size * 0.5f * pixelsPerUnit);
            Quad quad{{c.x - r, c.y + r}, {2 * r, 0}, {0, -2 * r}};
            raster.Fill(quad, p.color, {&kDisc, quad});
        }
    });
}

}  // namespace engine::render
