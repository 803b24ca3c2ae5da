#pragma once
// The album of all 50 levels: reached ones with their picture, name and a
// button to an information panel with a still cat; the others locked and
// named "?????". Names follow the language.

#include <array>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"
#include "games/merge/MergeBoard.h"

class AlbumManager : public Quorlin::VarnoxFramework::Singleton<AlbumManager> {
    ENGINE_COMPONENT("AlbumManager")
public:
    static constexpr const char* kLocked = "?????";
    static constexpr double kPanelClose = 0.5;

    // Set in the scene.
    std::string albumEntryPrefab;
    engine::Ref<engine::GameObject> albumPanel;
    engine::Ref<engine::GameObject> InfoCatPanel;
    engine::Ref<engine::GameObject> InfoCatImage;
    engine::Ref<engine::ui::Text> catNameText;

    engine::Ref<engine::GameObject> GatoSeleccionado;  // the still cat shown in the panel
    std::array<engine::Ref<engine::ui::Text>, merge::kLevelCount> listaNombres;
    std::array<std::string, merge::kLevelCount> listaNombresGato;

    int ExecutionOrder() const override { return -40; }

    void SetListaNombresGato();
    void colocarGatitosDesbloqueados();
    void agregarGatito(int level);
    void SetButtonListaSprite(engine::GameObject* entry, int level);
    void cambiarNombreGatitos();
    void abrirPanelGatito(int level);
    void CerrarInfoCatPanel();
    void quitarPonerObjeto(int /*index*/) {}

protected:
    void Start() override;

private:
    engine::Routine AjustarGatoInfo();
    void Desbloquear(engine::GameObject* entry);
};
