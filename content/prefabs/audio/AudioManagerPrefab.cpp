// The sound service: each named sound on its own child source, clips from
// the generated files under "Sounds/".

#include <string>

#include "content/prefabs/AudioPrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "services/audio/AudioManager.h"
#include "services/audio/BgMusicManager.h"

namespace content::prefabs {

namespace {

// One row of the sound table: the child object's name, the clip's name under "Sounds/", and the
// AudioManager member that receives the source. The pointer to member lets one loop fill
// differently named fields.
struct NamedSound {
    const char* object;
    const char* clip;
    AudioManager::Source AudioManager::*field;
};

// A new sound needs a row here and a matching member in AudioManager. Give each member one row,
// since a later row would overwrite the earlier source. The "Bin" row, for example, makes a child
// "Bin", loads "Sounds/bin" and stores the source in _audioAlBasurero.
const NamedSound kSounds[] = {
    {"Click", "click", &AudioManager::_audioclick},
    {"Merge", "merge", &AudioManager::_audioMerge},
    {"FillingExperienceBar", "experience_bar", &AudioManager::_audioFillingExperienceBar},
    {"ClosePanel", "close_panel", &AudioManager::_audioClosePanel},
    {"Tab", "tab", &AudioManager::_audioTab},
    {"ExperiencePoint", "experience_point", &AudioManager::_audioExperieciePoint},
    {"Cashier", "cashier", &AudioManager::_Cashier},
    {"FillBar", "fill_bar", &AudioManager::_llenaBarrita},
    {"BuyCat", "buy_cat", &AudioManager::_BuyCat},
    {"ClickDressup", "click_dressup", &AudioManager::_audioClickDressup},
    {"NewRewardAvailable", "reward_available", &AudioManager::_newRewardAvailable},
    {"GetCoinsAway", "coins_away", &AudioManager::_GetCoinsAway},
    {"Coins", "coins", &AudioManager::_audioCoins},
    {"Diamond", "diamond", &AudioManager::_audioDiamante},
    {"Stamp", "stamp", &AudioManager::_audioSello},
    {"WrongBubble", "bubble_wrong", &AudioManager::_audioBurbujaErronea},
    {"Bin", "bin", &AudioManager::_audioAlBasurero},
    {"RightBubble", "bubble_right", &AudioManager::_audioBurbujaCorrecta},
    {"Surprise", "surprise", &AudioManager::_audioSurprise},
    {"OpenPanel", "open_panel", &AudioManager::_openPanel},
    {"Close", "close", &AudioManager::_Cerrar},
};

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::Load(std::string("Sounds/") + name);
}

// A null clip leaves the source empty, as for the shared one. playOnAwake is switched off because
// otherwise the whole table would sound as soon as the scene starts.
engine::AudioSource* Source(engine::Scene& scene, engine::GameObject* parent, const char* name,
                            const char* clip) {
    auto* source = scene.CreateObject(name, parent)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    if (clip) source->SetClip(Clip(clip));
    return source;
}

// Doesn't use Source, because the music must be free to start by itself and BgMusicManager has to
// be on the object before the audio source is.
engine::AudioSource* BackgroundMusic(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* object = scene.CreateObject("backgroundMusic", parent);
    object->AddComponent<BgMusicManager>();  // first, so a copy is silenced before it plays
    auto* music = object->AddComponent<engine::AudioSource>();
    music->SetClip(Clip("music_loop"));
    music->loop = true;
    music->volume = 0.6f;
    return music;
}

}  // namespace

engine::GameObject* BuildAudioManager(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("AudioManager");
    auto* audio = root->AddComponent<AudioManager>();
    // The dot binds tighter than ->*, so sound.field is read first and then applied to the
    // manager.
    for (const NamedSound& sound : kSounds)
        audio->*sound.field = Source(scene, root, sound.object, sound.clip);
    // This source has no clip of its own. The three clips after it are stored as bare clips,
    // without a child source each.
    audio->_audioSource = Source(scene, root, "Shared", nullptr);
    audio->_dialogue = Clip("dialogue");
    audio->_LevelUp = Clip("level_up");
    audio->_Touching = Clip("touch");
    audio->_audioMusic = BackgroundMusic(scene, root);
    return root;
}

}  // namespace content::prefabs
