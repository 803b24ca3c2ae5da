/*
 * Turns elapsed time into the fill of a bar and, once it is full, asks SpawnCatManager for a cat
 * after a short wait. FixedUpdate starts the wait and PedirSpawnNewCat ends it; corutinaActiva,
 * shared by both, keeps a second wait from starting meanwhile.
 */
#include "games/merge/RutinaRellenoNuevoGato.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/SpawnCatManager.h"

// Cuts add up, as each call works on the current value: 7 less 2 gives 5, and 2 again gives 3.
void RutinaRellenoNuevoGato::RestarValorMaximo(int seconds) {
    valorMaximo -= static_cast<float>(seconds);
    float smallest = static_cast<float>(engine::Time::fixedDeltaTime);
    if (valorMaximo < smallest) {
        engine::Log::Warning("Refill time " + std::to_string(valorMaximo) + " s is too short; " +
                             std::to_string(smallest) + " s it is");
        valorMaximo = smallest;
    }
}

void RutinaRellenoNuevoGato::FixedUpdate() {
    valorActual += static_cast<float>(engine::Time::deltaTime);
    if (mascara) mascara->SetFillAmount(valorActual / valorMaximo);
    float fill = PorcentajeLlenado();
    if (fill < 1) estaAnimado = false;
    if (fill != 1.0f) return;
    if (!estaAnimado) {
        MergeUIManager* ui = MergeUIManager::Current();
        if (ui && ui->AdNewCatButton) ui->AdNewCatButton->SetTrigger("isWaiting");
        estaAnimado = true;
    }
    if (!corutinaActiva) {
        corutinaActiva = true;
        StartCoroutine(EsperarSpawn());
    }
}

engine::Routine RutinaRellenoNuevoGato::EsperarSpawn() {
    co_await engine::WaitForSeconds(kSpawnDelay);
    PedirSpawnNewCat();
}

void RutinaRellenoNuevoGato::PedirSpawnNewCat() {
    // Cleared before the attempt, so a bar still full afterwards starts another wait.
    corutinaActiva = false;
    // Two alerts raise the count to 2; the third attempt resets it and stays silent.
    if (contadorDeAlertas > 1) {
        contadorDeAlertas = 0;
        reproducirAnimacionAlerta = false;
    }
    SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull();
    if (spawner && !spawner->NoSePuedeSpawnerAutomaticamente) spawner->SpawnNewCat();
}
