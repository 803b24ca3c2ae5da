#pragma once
// Brings cats onto the board: the refill timer's spawns and the new-cat
// button's taps (first empty slot, spawn level), bought cats, and the
// offline refill; and gives every cat its gain label.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"

class RutinaRellenoNuevoGato;

class SpawnCatManager : public Quorlin::VarnoxFramework::Singleton<SpawnCatManager> {
    ENGINE_COMPONENT("SpawnCatManager")
public:
    static constexpr float kRefillSeconds = 7;
    static constexpr const char* kBoardFullText = "MERGE_GAME_UI_14";

    std::vector<engine::Ref<engine::GameObject>> Espacios;  // the slot list, in creation order
    // Set in the scene.
    std::string BaseGato;  // the cat template; only its presence is checked
    engine::Ref<RutinaRellenoNuevoGato> rutinaRellenoNuevoGato;
    std::string gananciaPrefab;  // the gain label's prefab path

    bool NoSePuedeSpawnerAutomaticamente = false;

    void BuscarEspacios();
    void PedirSpawnNewCat();
    void SpawnNewCat();
    engine::GameObject* ObtenerSiguienteEspacioDisponible() const;
    bool BuyNewCat(int level);
    void SpawnCatWhileOffGame(int position);
    void MostrarOcultarItems(engine::GameObject* cat, int level);
    void ActualizarSegundosSpawnCat();
    void RestarUnSegundoBotonSpawnCat();
    void ReiniciarConteo();

protected:
    void Start() override;

private:
    // A new cat of `level` in `slot`, with its gain label and counted on the board.
    engine::GameObject* Colocar(engine::GameObject* slot, int level);
    // The board-full warning, logged once until a cat is placed again.
    void AvisarTableroLleno();
    bool tableroLlenoAvisado_ = false;
};
