/*
 * Fills the play area with bubbles, cycle by cycle. IniciarCicloSpawn raises the cycle number,
 * clears what hangs below the spawner, then spawns the targets and after them the currency
 * bubbles. Both kinds go through spawnearBurbuja, which takes a point from PuntoLibre and makes
 * the bubble a child of the spawner; that parentage is how the next cycle finds what to clear.
 */
#include "games/bubbles/SpawnerBurbujas.h"

#include "data/smallvalues/Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "games/bubbles/BurbujasController.h"

namespace {

void CollectBelow(engine::Transform* parent, std::vector<engine::GameObject*>& out) {
    for (engine::Transform* child : parent->children()) {
        out.push_back(child->gameObject());
        CollectBelow(child, out);
    }
}

}  // namespace

// The number goes up before spawning, so the first call spawns one set of kinds, and once
// _cantidadMaximaObjetivos is reached later calls repeat that largest cycle.
void SpawnerBurbujas::IniciarCicloSpawn() {
    if (_ciclosSpawn < _cantidadMaximaObjetivos) ++_ciclosSpawn;
    DestruirBurbujasRestantes();
    SpawnearBurbujas();
}

void SpawnerBurbujas::DestruirBurbujasRestantes() {
    // The whole subtree is listed before the first Destroy, so the walk does not run over a
    // hierarchy that is being changed. An object that shares the spawner's name is spared.
    std::vector<engine::GameObject*> below;
    CollectBelow(transform(), below);
    for (engine::GameObject* object : below)
        if (object->name != gameObject()->name) engine::Object::Destroy(object);
}

void SpawnerBurbujas::SpawnearBurbujas() {
    BurbujasController* kinds = burbujasController.get();
    if (!kinds) {
        engine::Log::Error("burbujasController es NULL :: Asignar en el inspector");
        return;
    }
    std::vector<std::string> picked = Helper::GetRandomItemsFromList(kinds->ObtenerBurbujas(), 3);
    std::vector<engine::Ref<engine::GameObject>> cycle;
    for (int n = 0; n < _ciclosSpawn; ++n) {
        for (const std::string& kind : picked)
            if (engine::GameObject* bubble = spawnearBurbuja(kind)) cycle.emplace_back(bubble);
        // Counts sets, not bubbles: cycle 2 asks for six bubbles and adds 2. The counter is not
        // reset here.
        ++_cantidadObjetivosActuales;
    }
    // The list is stored before the currency bubbles are made, so they are neither in it nor in
    // the target count.
    _burbujasSpawneadas = std::move(cycle);
    SpawnearCurrency();
}

void SpawnerBurbujas::SpawnearCurrency() {
    BurbujasController* kinds = burbujasController.get();
    if (!kinds || kinds->BurbujasSpawnCurrencyPool().size() < 2) return;
    int coins = engine::Random::Range(0, 5);
    int diamond = engine::Random::Range(0, 10);
    const auto& pool = kinds->BurbujasSpawnCurrencyPool();
    for (int i = 0; i < coins; ++i) spawnearBurbuja(pool[BurbujasController::kCoin]);
    if (diamond >= 9) spawnearBurbuja(pool[BurbujasController::kDiamond]);
}

// The point is drawn before the bubble exists, so its own collider cannot block it.
engine::GameObject* SpawnerBurbujas::spawnearBurbuja(const std::string& plantilla) {
    engine::Vector2 point = PuntoLibre();
    engine::GameObject* bubble = engine::Prefabs::Instantiate(plantilla);
    if (!bubble) {
        engine::Log::Error("No existe la burbuja " + plantilla);
        return nullptr;
    }
    bubble->transform()->SetPosition({point.x, point.y, 0});
    bubble->transform()->SetRotation(0);
    bubble->transform()->SetParent(transform(), true);
    return bubble;
}

engine::Vector2 SpawnerBurbujas::PuntoLibre() {
    float left = _limiteIzquierda ? _limiteIzquierda->transform()->position().x : 0;
    float right = _limiteDerecha ? _limiteDerecha->transform()->position().x : 0;
    float bottom = _limiteAbajo ? _limiteAbajo->transform()->position().y : 0;
    float top = _limiteArriba ? _limiteArriba->transform()->position().y : 0;
    engine::Vector2 point;
    for (int attempt = 0; attempt < kMaxIntentosPosicion; ++attempt) {
        point = {engine::Random::Range(left, right), engine::Random::Range(bottom, top)};
        if (SePuedeSpawnear(point)) return point;
    }
    return point;
}

// The circle is centred on the spawner, not on the candidate, so a collider wholly outside _radio
// does not block a point.
bool SpawnerBurbujas::SePuedeSpawnear(engine::Vector2 posicionSpawn) {
    engine::Vector3 centre = transform()->position();
    _colliders = engine::physics::Physics2D::OverlapCircleAll({centre.x, centre.y}, _radio);
    for (engine::physics::Collider2D* collider : _colliders)
        if (collider->bounds().Contains({posicionSpawn.x, posicionSpawn.y, 0})) return false;
    return true;
}
