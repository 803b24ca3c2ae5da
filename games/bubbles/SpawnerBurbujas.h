#pragma once
// Spawns the bubbles of each cycle as its children: n copies of each of three
// kinds of the current world (n = 1, 2, ... up to 8), then a few currency
// bubbles, each at a free point of the spawn rectangle.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class BurbujasController;

class SpawnerBurbujas : public engine::Component {
    ENGINE_COMPONENT("SpawnerBurbujas")
public:
    // A crowded area may have no free point: after this many draws the bubble
    // goes to the last point drawn, so every target bubble exists and the
    // cycle can end.
    static constexpr int kMaxIntentosPosicion = 50;

    // Set by the scene.
    engine::Ref<engine::GameObject> _limiteArriba, _limiteAbajo, _limiteIzquierda, _limiteDerecha;
    engine::Ref<BurbujasController> burbujasController;
    int _cantidadMaximaObjetivos = 8;
    float _radio = 3;

    std::vector<engine::Ref<engine::GameObject>> _burbujasSpawneadas;
    std::vector<engine::physics::Collider2D*> _colliders;
    int _ciclosSpawn = 0;
    int _cantidadObjetivosActuales = 0;

    int CantidadObjetivosActuales() const { return _cantidadObjetivosActuales; }
    void CantidadObjetivosActuales(int value) { _cantidadObjetivosActuales = value; }

    void IniciarCicloSpawn();
    void SpawnearBurbujas();
    void SpawnearCurrency();
    engine::GameObject* spawnearBurbuja(const std::string& plantilla);
    bool SePuedeSpawnear(engine::Vector2 posicionSpawn);
    void DestruirBurbujasRestantes();
    const std::vector<engine::Ref<engine::GameObject>>& ObtenerBurbujasSpawneadas() const {
        return _burbujasSpawneadas;
    }

private:
    engine::Vector2 PuntoLibre();
};
