/*
 * Plays the game's named sounds and switches its background music, with both switches stored
 * through ManejadorDatos. Awake registers the first manager and reads the switches; Start then
 * finds the music source and pauses it when music is off. Named sounds go through Play on a source
 * of their own, or through PlayShared on the common one. Dialogue requests fill a queue instead,
 * and a coroutine replays the clip while that queue holds anything, until StopDialogueSound ends
 * it.
 */
#include "services/audio/AudioManager.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

AudioManager* AudioManager::Instance() {
    return Registration::Get();
}

void AudioManager::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());  // a duplicate; the rest of this still runs
    } else {
        // Claimed only when nothing is registered, so a manager arriving with a later scene can't
        // take over from the one already running.
        Registration::Claim(this);
        engine::Object::DontDestroyOnLoad(gameObject());
    }
    AplicacionSeabrio = true;
    LoadSwitches();
}

void AudioManager::LoadSwitches() {
    // Any stored value other than 0 reads as muted, not just 1.
    playSound = ManejadorDatos::Instance().obtenerSonido() == 0;
    playMusic = ManejadorDatos::Instance().obtenerMusica() == 0;
}

void AudioManager::Start() {
    // A duplicate's object is already marked for destruction, so it must not look up or pause the
    // music that the registered manager controls.
    if (Instance() != this) return;
    engine::GameObject* music = engine::GameObject::Find("backgroundMusic");
    _audioMusicaFondo = Source(music ? music->GetComponent<engine::AudioSource>() : nullptr);
    if (!_audioMusicaFondo) engine::Log::Warning("AudioManager: no backgroundMusic source");
    // Only the muted case needs action: with music on, the source is left as the scene set it up.
    if (!playMusic && _audioMusicaFondo) _audioMusicaFondo->Pause();
}

// ---- named sounds ----

void AudioManager::Play(const Source& source) {
    // A request made while sounds are off is dropped, not kept, so nothing is heard late when they
    // come back on.
    if (!playSound) return;
    if (engine::AudioSource* s = source.get()) s->Play();
}

void AudioManager::PlayShared(const Clip& clip) {
    if (!playSound) return;
    engine::AudioSource* s = _audioSource.get();
    if (!s) return;
    // The clip has to be set before Play, because the source may still hold the one from an
    // earlier level-up, touch or dialogue sound.
    s->SetClip(clip);
    s->Play();
}

void AudioManager::sonidoClick() {
    Play(_audioclick);
}
void AudioManager::sonidoMerge() {
    Play(_audioMerge);
}
void AudioManager::sonidoLevelUp() {
    PlayShared(_LevelUp);
}
void AudioManager::sonidoTouch() {
    PlayShared(_Touching);
}
void AudioManager::sonidoFillingExperienceBar() {
    Play(_audioFillingExperienceBar);
}
void AudioManager::sonidoExperiencePoint() {
    Play(_audioExperieciePoint);
}
void AudioManager::sonidoCerrarPanel() {
    Play(_audioClosePanel);
}
void AudioManager::sonidoTab() {
    Play(_audioTab);
}
void AudioManager::sonidoCashier() {
    Play(_Cashier);
}
void AudioManager::sonidollenarBarrita() {
    Play(_llenaBarrita);
}
void AudioManager::sonidoBuyCat() {
    Play(_BuyCat);
}
void AudioManager::sonidoClickDressup() {
    Play(_audioClickDressup);
}
void AudioManager::sonidoMiau() {
    Play(_audioClickDressup);
}
void AudioManager::sonidoRewardAvailable() {
    Play(_newRewardAvailable);
}
void AudioManager::sonidoGetCoinsAway() {
    Play(_GetCoinsAway);
}
void AudioManager::sonidoCoins() {
    Play(_audioCoins);
}
void AudioManager::sonidoDiamantes() {
    Play(_audioDiamante);
}
void AudioManager::sonidoSello() {
    Play(_audioSello);
}
void AudioManager::sonidoBurbujaErronea() {
    Play(_audioBurbujaErronea);
}
void AudioManager::sonidoaudioAlBasurero() {
    Play(_audioAlBasurero);
}
void AudioManager::sonidoBurbujaCorrecta() {
    Play(_audioBurbujaCorrecta);
}
void AudioManager::surprise() {
    Play(_audioSurprise);
}
void AudioManager::sonidoOpenPanel() {
    Play(_openPanel);
}
void AudioManager::sonidoCerrar() {
    Play(_Cerrar);
}

// ---- dialogue typing sound ----

void AudioManager::sonidoDialogue() {
    if (!playSound) return;
    StartCoroutine(AddSoundToBePlayed());
}

engine::Routine AudioManager::AddSoundToBePlayed() {
    if (!soundscounter) soundscounter.emplace();
    // Only whether the queue is empty is ever read, so the pushed value has no meaning. The push
    // comes before the busy check so that a player already looping sees the request.
    soundscounter->push(1);
    engine::AudioSource* source = _audioSource.get();
    if (!source || source->isPlaying()) co_return;
    // The id is kept so that StopDialogueSound can stop this player later.
    playingSound = StartCoroutine(PlaySoundQueue());
}

// Plays the dialogue clip again and again while requests are queued, waiting
// out whatever else the shared source plays in between.
engine::Routine AudioManager::PlaySoundQueue() {
    do {
        // Fetched again on each pass because frames go by in the wait below, and the source may be
        // gone by then.
        engine::AudioSource* source = _audioSource.get();
        if (!source || !_dialogue) co_return;
        // Set on every pass, since PlayShared may have put another clip on the source during the
        // wait.
        source->SetClip(_dialogue);
        source->Play();
        // At least one frame per pass, so a source that can't play never spins.
        do {
            co_await engine::NextFrame{};
        } while (_audioSource && _audioSource->isPlaying());
    } while (DialoguePending());
}

// Plays the dialogue clip a single time without touching the queue, and finishes once the source
// falls silent or is gone.
engine::Routine AudioManager::PlaySoundDialogue() {
    engine::AudioSource* source = _audioSource.get();
    if (!source || !_dialogue) co_return;
    source->SetClip(_dialogue);
    source->Play();
    do {
        co_await engine::NextFrame{};
    } while (_audioSource && _audioSource->isPlaying());
}

void AudioManager::StopDialogueSound() {
    if (playingSound == 0) return;
    StopCoroutine(playingSound);
    // Playback doesn't pop entries, so three requests stay three until this swap for an empty
    // queue. Without it, the next player would find old requests still pending.
    if (soundscounter) soundscounter.emplace();
}

// ---- switches ----

void AudioManager::ActivarDesactivarSonido() {
    // Stored before the flip because the value comes from the old state: when sound is on, 1 is
    // written and playSound becomes false, which is what LoadSwitches would read back from 1.
    ManejadorDatos::Instance().establecersonido(playSound ? 1 : 0);
    playSound = !playSound;
}

void AudioManager::ActivarDesactivarMusica() {
    engine::AudioSource* music = _audioMusicaFondo.get();
    if (!playMusic) {
        ManejadorDatos::Instance().establecerMusica(0);
        playMusic = true;
        if (music) music->Play();
    } else {
        ManejadorDatos::Instance().establecerMusica(1);
        if (music) music->Pause();
        playMusic = false;
    }
}

void AudioManager::EstablecerMusica() {
    // This refreshes the sound switch as well as the music one, so both follow the stored values
    // after this call.
    LoadSwitches();
    engine::AudioSource* music = _audioMusicaFondo.get();
    if (!playMusic) {
        engine::Log::Info("se deberia de quitar la musica");
        if (music) music->Pause();
    } else if (music && !music->isPlaying()) {
        // Reached only when the music is on but silent, so music already playing is not started
        // over.
        music->Play();
    }
}
