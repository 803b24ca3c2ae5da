/*
 * Plays the coin source when one is set, and otherwise does nothing.
 */
#include "services/audio/CoinSound.h"

#include "engine/audio/AudioSource.h"

void CoinSound::SonidoMoneda() {
    if (engine::AudioSource* source = moneda.get()) source->Play();
}
