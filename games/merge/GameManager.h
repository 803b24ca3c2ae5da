#pragma once
// The merge board's start and its cats: the cat factory with the pet
// pictures, the first-frame start sequence (tables, board, daily login,
// offline earnings) and the coins-per-second label.
//
// The first frame of this component runs before the spawner's, the shop's
// and the album's (they need the slot list and the pet sheet).

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/core/Singleton.h"

class GameManager : public Quorlin::VarnoxFramework::Singleton<GameManager> {
    ENGINE_COMPONENT("GameManager")
public:
    static constexpr int NumeroDeObjEnHolder = 3;
    // Minutes of offline earnings at most, and the absence after which empty slots refill.
    static constexpr double kOfflineMinutesCap = 240;
    static constexpr double kOfflineRefillMinutes = 5;
    static constexpr const char* kLoginFormat = "dd-MM-yyyy HH:mm:ss";

    // Set in the scene: the prefab path of a cat.
    std::string gatoPrefab;
    std::string PetsPath = "Sprites/Pet/Pet";

    std::vector<engine::ui::SpritePtr> spritesGatos;      // by level, as far as reached
    std::vector<engine::ui::SpritePtr> spritesHojaGatos;  // the whole sheet, in level order
    std::vector<int> ListaGatosActualesEnPantalla;        // one level per cat on the board

    int ExecutionOrder() const override { return -50; }

    // A new cat of that level under this object's parent, at its position;
    // none for a level the sheet doesn't have.
    engine::GameObject* ObtenerGatoPorNumero(int level);
    engine::GameObject* ObtenerGatoInicial() {
        return ObtenerGatoPorNumero(ObtenerIndiceInicial());
    }
    int ObtenerIndiceInicial() const { return 0; }
    void AgregarGatoAListaSprites(int level);
    // The number of levels: the sprites of the sheet.
    int CantidadNiveles() const { return static_cast<int>(spritesHojaGatos.size()); }
    void actualizarListaIndiceGatos();
    void CargarJuegoGuardado();
    void VerificarLoginDiario();
    void CalcularGananciaOffline();
    // Minutes since the stored last login, never below 0; none when it is absent or doesn't read.
    static std::optional<double> MinutosDesdeUltimoLogin();

protected:
    void Start() override;
};
