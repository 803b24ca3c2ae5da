#pragma once
// A shop's 24-hour restock countdown: its wait label steps every second, and
// when the period is over (or the player paid to restock early) the shop
// draws a new offer. The clothing and furniture timers are its two kinds.

#include <cstdint>
#include <string>

#include "data/neighbours/OpcionTienda.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class IdiomaController;

class StoreTimer : public engine::Component {
    ENGINE_COMPONENT("StoreTimer")
public:
    static constexpr int kTimeLeftText = 13;  // of the merge-game texts

    uint64_t ultimoRestart = 0;  // local-clock ticks of the last restock
    float msToWait = 8.64e7f;
    float waitBtwnUpdates = 1;
    bool isWaitTime = true;
    OpcionTienda myType = OpcionTienda::Clothig;
    engine::Ref<IdiomaController> idioma;
    std::string timeLeft;

    // More than the period has passed since the last restock. Unsigned
    // arithmetic: a clock set back counts as a very long time.
    bool isStoreReady() const;
    // The label followed by the time left ("Time left: 1H 02 : 05").
    std::string ObtenerSegundoEspera() const;
    // Restocks now and counts the period from now.
    void ReestablecerConteoPorAd();
    // Restocks when due, then (re)starts the countdown.
    void EmpezarConteo();

    // "1H 02 : 05" for 3725.9 s; never below "0H 00 : 00".
    static std::string TextoTiempo(float secondsLeft);

protected:
    void Start() override;

private:
    float SegundosRestantes() const;
    void Restock();
    void ActualizarEtiqueta();
    engine::Routine Conteo();

    engine::RoutineId countdown_ = 0;
};

// The clothing shop's timer; the first created is the one the shop uses, a
// later one destroys its own object.
class StoreClothingTimer : public StoreTimer {
    ENGINE_COMPONENT("StoreClothingTimer")
public:
    static StoreClothingTimer* Instance() { return Registration::Get(); }

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<StoreClothingTimer, engine::Wins::First>;
};

// The furniture shop's timer; the first created is the one the shop uses, a
// later one destroys its own object.
class StoreFurnitureTimer : public StoreTimer {
    ENGINE_COMPONENT("StoreFurnitureTimer")
public:
    static StoreFurnitureTimer* Instance() { return Registration::Get(); }

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<StoreFurnitureTimer, engine::Wins::First>;
};
