/*
 * Maps each named request to a play or stop on its particle system through three small helpers,
 * which skip an effect that isn't set. Requests without a position play the system where it
 * already stands; the others move it first.
 */
#include "services/audio/ParticleSystemManager.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Transform.h"

void ParticleSystemManager::Play(const Effect& effect) {
    if (engine::ParticleSystem* system = effect.get()) system->Play();
}

void ParticleSystemManager::Stop(const Effect& effect) {
    if (engine::ParticleSystem* system = effect.get()) system->Stop();
}

void ParticleSystemManager::PlayAt(const Effect& effect, engine::Vector3 position) {
    engine::ParticleSystem* system = effect.get();
    if (!system) return;
    // Moved before playing, so that the effect starts at the new place and not at the last one.
    system->transform()->SetPosition(position);
    system->Play();
}

void ParticleSystemManager::mostrarConfetti() {
    Play(particulasConfeti);
}
void ParticleSystemManager::detenerConfetti() {
    Stop(particulasConfeti);
}
void ParticleSystemManager::mostrarEstrellas() {
    Play(particulasEstrella);
}
void ParticleSystemManager::detenerEstrellas() {
    Stop(particulasEstrella);
}
// Uses a different system from the overload without a position, so detenerEstrellas does not stop
// these stars.
void ParticleSystemManager::mostrarEstrellas(engine::Vector3 p) {
    PlayAt(estrellas, p);
}
void ParticleSystemManager::mostrarDestellos(engine::Vector3 p) {
    PlayAt(particulasDestellos, p);
}
void ParticleSystemManager::mostrarEstrellaCompra(engine::Vector3 p) {
    PlayAt(particulasEstrellasCompra, p);
}
void ParticleSystemManager::mostrarParticulasTouch(engine::Vector3 p) {
    PlayAt(particulasTouch, p);
}
void ParticleSystemManager::mostrarMonedas(engine::Vector3 p) {
    PlayAt(monedas, p);
}
void ParticleSystemManager::mostrarPlusOne(float x, float y) {
    // The caller gives only x and y; the effect is placed at z 0.
    PlayAt(plusOne, {x, y, 0});
}
void ParticleSystemManager::mostrarFireworks() {
    Play(particulasFireworks);
}
