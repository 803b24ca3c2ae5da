#pragma once
// The game's one sound service, kept across scene loads: one play operation
// per named sound, the sound and music switches (stored as ints, 0 on and 1
// muted), and the dialogue typing sound that repeats while a conversation
// runs. Every sound operation plays only while sounds are on. Main loop only.
//
// The level-up, touch and dialogue clips share one source, so each cuts off
// whatever that source was playing.

#include <memory>
#include <optional>
#include <queue>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
    ENGINE_COMPONENT("AudioManager")

    using Source = engine::Ref<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // The registered service; none before one is created.
    static AudioManager* Instance();

    // One source per named sound, set in the scene.
    Source _audioclick, _audioMerge, _audioFillingExperienceBar, _audioClosePanel, _audioTab,
        _audioExperieciePoint, _Cashier, _llenaBarrita, _BuyCat, _audioClickDressup,
        _newRewardAvailable, _GetCoinsAway, _audioCoins, _audioDiamante, _audioSello,
        _audioBurbujaErronea, _audioAlBasurero, _audioBurbujaCorrecta, _audioSurprise, _openPanel,
        _Cerrar;
    // The shared source and its clips.
    Source _audioSource;
    Clip _dialogue, _LevelUp, _Touching;
    // Found by the object name "backgroundMusic" on the first frame.
    Source _audioMusicaFondo;
    Source _audioMusic;

    bool playSound = true;
    bool playMusic = true;
    bool playVibs = true;
    // Set when the service is created; the merge game's offline earnings look at it.
    bool AplicacionSeabrio = false;
    int siguienteMiau = 0;
    int _countStack = 0;
    // One entry per pending dialogue typing sound; made on first use.
    std::optional<std::queue<int>> soundscounter;
    // The last dialogue player started (0 before any).
    engine::RoutineId playingSound = 0;

    bool PlaySound() const { return playSound; }
    bool PlayMusic() const { return playMusic; }

    void sonidoClick();
    void sonidoMerge();
    void sonidoLevelUp();
    void sonidoTouch();
    void sonidoDialogue();
    void sonidoFillingExperienceBar();
    void sonidoExperiencePoint();
    void sonidoCerrarPanel();
    void sonidoTab();
    void sonidoCashier();
    void sonidollenarBarrita();
    void sonidoBuyCat();
    void sonidoClickDressup();
    void sonidoMiau();
    void sonidoRewardAvailable();
    void sonidoGetCoinsAway();
    void sonidoCoins();
    void sonidoDiamantes();
    void sonidoSello();
    void sonidoBurbujaErronea();
    void sonidoaudioAlBasurero();
    void sonidoBurbujaCorrecta();
    void surprise();
    void sonidoOpenPanel();
    void sonidoCerrar();

    // Stops the dialogue player and empties its queue, once one has started.
    void StopDialogueSound();
    // Stores the current sound switch (1 when it was on, 0 when off), then flips it.
    void ActivarDesactivarSonido();
    // Flips the music switch, storing the new state, and resumes or pauses the music.
    void ActivarDesactivarMusica();
    void ActivarDesactivarVibs() {}
    // Reads both switches again and pauses or starts the music to match.
    void EstablecerMusica();

    engine::Routine AddSoundToBePlayed();
    engine::Routine PlaySoundQueue();
    engine::Routine PlaySoundDialogue();

protected:
    void Awake() override;
    void Start() override;

private:
    void Play(const Source& source);
    void PlayShared(const Clip& clip);
    void LoadSwitches();
    bool DialoguePending() const { return soundscounter && !soundscounter->empty(); }
    using Registration = engine::SceneInstance<AudioManager, engine::Wins::Last>;
};
