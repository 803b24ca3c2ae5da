#pragma once
// The world chooser: browses the worlds with wrap-around, shows locked ones
// without making them current, starts the shown world, and unlocks the next
// world once 50 of this one's items have been won.

#include <string>
#include <vector>

#include "data/records/Mundo.h"
#include "dressup/wardrobe/WorldAnnouncer.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

class SeleccionMundoManager : public Quorlin::VarnoxFramework::Singleton<SeleccionMundoManager>,
                              public WorldAnnouncer {
    ENGINE_COMPONENT("SeleccionMundoManager")
public:
    static constexpr int kItemsParaDesbloquear = 50;

    bool makeEverythingAvailable = false;  // set by the scene
    Mundo _mundoActual;
    int _posicionActual = 0;
    std::vector<std::string> mundos;
    std::string _mundoActualNombre;
    bool isNextWorldUnlock = false;
    engine::Event<std::string> cambioMundo;
    engine::Event<> iniciarMundo;

    // The chooser announces its first world before the panels and the rest
    // read which world is shown.
    int ExecutionOrder() const override { return -10; }
    void Init() override;
    int PosicionActual() const { return _posicionActual; }
    void CambiarMundoIndice(int indice);
    void CambiarMundo(bool EsDerecha);
    void SeleccionarMundo();
    Mundo ObtenerMundoActual() const { return _mundoActual; }
    std::string ObtenerNombreMundoActual() const { return _mundoActualNombre; }
    void CambiarImgMundo(const std::string& nombreMundo);
    void actualizarSiguienteMundo();
    bool estaPanelMundoAbierto() const;
    void inicioMundo() { iniciarMundo.Invoke(); }
    void cambiarMundo(const std::string& nombre) { cambioMundo.Invoke(nombre); }

    void AddWorldListener(std::weak_ptr<const void> lifetime,
                          std::function<void(const std::string&)> listener) override;

protected:
    void Start() override;
};
