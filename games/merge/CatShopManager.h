#pragma once
// The cat shop: one entry per level reached, each selling a cat of its level
// into the first empty slot. Every purchase raises that level's price 15 %.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"

class CatShopManager : public Quorlin::VarnoxFramework::Singleton<CatShopManager> {
    ENGINE_COMPONENT("CatShopManager")
public:
    static constexpr double porcentajeMultiplicadorComprarGato = 0.15;
    static constexpr const char* kNotEnoughText = "STORE_UI_6";
    static constexpr const char* kNewFriendText = "MERGE_GAME_UI_12";

    // Set in the scene.
    engine::Ref<engine::GameObject> shopGrid;
    std::string shopEntryPrefab;

    std::vector<engine::Ref<engine::GameObject>> listaGatosEnLaTienda;  // entry k sells level k

    void SpawnShopItems();
    void agregarInstanciaParaComprar(int level);
    void BuyCat(int level);
    void ActualizarGatoTienda(int level);
    void ActualizarNombresGatos();
    int ExecutionOrder() const override { return -40; }

protected:
    void Start() override { SpawnShopItems(); }

private:
    engine::GameObject* CrearEntrada(int level);
    void EnlazarCompra(engine::GameObject* entry, int level);
};
