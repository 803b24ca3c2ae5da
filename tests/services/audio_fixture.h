/*
 * Builds a small sound scene and reports what was played in it. SetUp only selects the silent back
 * end; a test or derived fixture then calls MakeAll, which starts the music, builds the service
 * and runs one frame, so stored switches can be written beforehand. Played and Starts read the
 * back end's running record from a mark that Forget moves, so they cover only what came after it.
 * The audio and music pointers belong to the scene and have to be made again after a restart.
 */
#pragma once
// Sound-service tests: the silent audio back end (it records what played),
// a "backgroundMusic" object with a looping source, and a sound service
// whose every named source sits on a child object named after its field.
// Clips are made in code with set lengths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioManager.h"
#include "services/audio/BgMusicManager.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

// The member pointer lets a loop fill the service's fields, and the same name ends up on the child
// object, where Played reports it.
struct NamedSource {
    const char* name;
    AudioManager::Source AudioManager::*field;
};

// A named source added to the service needs a row here, or MakeService leaves its field unset. The
// shared _audioSource is missing on purpose, as it starts without a clip.
inline const std::vector<NamedSource>& NamedSources() {
    static const std::vector<NamedSource> sources = {
        {"_audioclick", &AudioManager::_audioclick},
        {"_audioMerge", &AudioManager::_audioMerge},
        {"_audioFillingExperienceBar", &AudioManager::_audioFillingExperienceBar},
        {"_audioClosePanel", &AudioManager::_audioClosePanel},
        {"_audioTab", &AudioManager::_audioTab},
        {"_audioExperieciePoint", &AudioManager::_audioExperieciePoint},
        {"_Cashier", &AudioManager::_Cashier},
        {"_llenaBarrita", &AudioManager::_llenaBarrita},
        {"_BuyCat", &AudioManager::_BuyCat},
        {"_audioClickDressup", &AudioManager::_audioClickDressup},
        {"_newRewardAvailable", &AudioManager::_newRewardAvailable},
        {"_GetCoinsAway", &AudioManager::_GetCoinsAway},
        {"_audioCoins", &AudioManager::_audioCoins},
        {"_audioDiamante", &AudioManager::_audioDiamante},
        {"_audioSello", &AudioManager::_audioSello},
        {"_audioBurbujaErronea", &AudioManager::_audioBurbujaErronea},
        {"_audioAlBasurero", &AudioManager::_audioAlBasurero},
        {"_audioBurbujaCorrecta", &AudioManager::_audioBurbujaCorrecta},
        {"_audioSurprise", &AudioManager::_audioSurprise},
        {"_openPanel", &AudioManager::_openPanel},
        {"_Cerrar", &AudioManager::_Cerrar},
    };
    return sources;
}

class AudioFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::AudioBackend::UseSilent();
    }

    static std::shared_ptr<engine::AudioClip> ClipOf(const std::string& name, float seconds) {
        return std::make_shared<engine::AudioClip>(name, seconds);
    }

    // A null parent leaves the object at the top of the scene. The source has no clip while it is
    // added, and playOnAwake is off before it gets one, so it starts only when told to.
    static engine::AudioSource* AddSource(engine::GameObject* parent, const std::string& name,
                                          std::shared_ptr<engine::AudioClip> clip) {
        auto* object = engine::GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        auto* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(std::move(clip));
        return source;
    }

    void MakeMusic() {
        auto* object = engine::GameObject::Create("backgroundMusic");
        object->AddComponent<BgMusicManager>();
        music = object->AddComponent<engine::AudioSource>();
        music->loop = true;
        music->SetClip(ClipOf("music", 10));
        music->Play();
    }

    // The service with every named source, the shared source and its clips.
    AudioManager* MakeService() {
        auto* object = engine::GameObject::Create("AudioManager");
        auto* audio = object->AddComponent<AudioManager>();
        for (const NamedSource& s : NamedSources())
            audio->*s.field = AddSource(object, s.name, ClipOf(std::string("clip") + s.name, 0.3f));
        // The shared source begins empty because the service puts in the dialogue, level-up or
        // touch clip as needed.
        audio->_audioSource = AddSource(object, "_audioSource", nullptr);
        // The dialogue tests rely on these lengths: 0.1 s allows about ten plays in a second, and
        // 1.0 s of level-up still holds the typing back after 0.9 s.
        audio->_dialogue = ClipOf("dialogue", 0.1f);
        audio->_LevelUp = ClipOf("levelup", 1.0f);
        audio->_Touching = ClipOf("touch", 0.2f);
        return audio;
    }

    void MakeAll() {
        MakeMusic();
        audio = MakeService();
        // The first frame applies the stored music switch, pausing music that MakeMusic has just
        // started.
        StepFrames(1);
    }

    // Sources that started a clip since the last Forget, in order.
    std::vector<std::string> Played() const {
        // These are names of sources, while Starts compares names of clips. Level-up and touch
        // both show as "_audioSource" here, so only Starts tells them apart.
        std::vector<std::string> out;
        const auto& all = engine::AudioBackend::Recorded();
        for (size_t i = forgotten_; i < all.size(); ++i) out.push_back(all[i].source);
        return out;
    }
    // Starts of `clip` since the last Forget.
    int Starts(const std::string& clip) const {
        int n = 0;
        const auto& all = engine::AudioBackend::Recorded();
        for (size_t i = forgotten_; i < all.size(); ++i) n += all[i].clip == clip ? 1 : 0;
        return n;
    }
    // The mark is an index and nothing is erased. After the record itself is emptied, Forget must
    // be called again, or new entries below the old mark are skipped.
    void Forget() { forgotten_ = engine::AudioBackend::Recorded().size(); }

    // A missing key gives -1, which differs from both stored switch values.
    static int Stored(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }

    AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;

private:
    size_t forgotten_ = 0;
};

}  // namespace tofflins::test
