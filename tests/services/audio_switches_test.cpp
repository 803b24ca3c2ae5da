// The sound service's switches (stored ints, 0 on and 1 muted), the named
// sounds, and the settings panel that flips the switches.

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/audio/SettingsController.h"
#include "services/localisation/Localization.h"
#include "tests/services/audio_fixture.h"

namespace tofflins::test {
namespace {

// These must match the keys the service writes; with any other key, Stored would find nothing and
// return -1.
constexpr const char* kSound = "ESTA_BLECER_SONIDO";
constexpr const char* kMusic = "ESTA_BLECER_MUSICA";

class AudioSwitchesTest : public AudioFixture {
protected:
    // isPlaying is false for paused and stopped music alike, so the voice itself is asked. A
    // missing voice is reported as a failure, because the plain false returned after it would
    // satisfy a check that the music is not paused.
    bool MusicPaused() {
        for (const auto& voice : engine::SilentAudio::Instance().Voices())
            if (voice.source == "backgroundMusic") return voice.paused;
        ADD_FAILURE() << "no music voice";
        return false;
    }
};

// Since Stored gives -1 for an absent key, the two zeros prove that the service wrote its defaults
// and did not merely assume them.
TEST_F(AudioSwitchesTest, FirstRunHasBothOnAndStoresZero) {
    MakeAll();
    EXPECT_TRUE(audio->PlaySound());
    EXPECT_TRUE(audio->PlayMusic());
    EXPECT_TRUE(audio->AplicacionSeabrio);
    EXPECT_EQ(Stored(kSound), 0);
    EXPECT_EQ(Stored(kMusic), 0);
    EXPECT_EQ(AudioManager::Instance(), audio);
}

TEST_F(AudioSwitchesTest, StoredIntsDecideTheSwitchesAtStart) {
    struct Case {
        int sound, music;
        bool soundOn, musicOn;
    };
    // 7 and -3 mute just as 1 does, so only 0 means on. The ints are written before the restart
    // and survive it, so each new service reads them as it starts.
    for (Case c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{0, 1, true, false},
                   Case{7, -3, false, false}}) {
        engine::PlayerPrefs::SetInt(kSound, c.sound);
        engine::PlayerPrefs::SetInt(kMusic, c.music);
        Restart();
        engine::AudioBackend::UseSilent();
        MakeAll();
        EXPECT_EQ(audio->PlaySound(), c.soundOn) << c.sound;
        EXPECT_EQ(audio->PlayMusic(), c.musicOn) << c.music;
        EXPECT_EQ(music->isPlaying(), c.musicOn) << "the first frame pauses muted music";
    }
}

TEST_F(AudioSwitchesTest, EachNamedSoundPlaysItsOwnSourceOnlyWhileSoundsAreOn) {
    MakeAll();
    using Op = void (AudioManager::*)();
    struct Case {
        Op op;
        const char* source;
    };
    // Two sources serve more than one call: sonidoMiau shares _audioClickDressup, and level-up and
    // touch share _audioSource. No frame passes between rows, so touch has to start even though
    // the level-up clip has only just begun on the same source.
    const Case cases[] = {
        {&AudioManager::sonidoClick, "_audioclick"},
        {&AudioManager::sonidoMerge, "_audioMerge"},
        {&AudioManager::sonidoFillingExperienceBar, "_audioFillingExperienceBar"},
        {&AudioManager::sonidoExperiencePoint, "_audioExperieciePoint"},
        {&AudioManager::sonidoCerrarPanel, "_audioClosePanel"},
        {&AudioManager::sonidoTab, "_audioTab"},
        {&AudioManager::sonidoCashier, "_Cashier"},
        {&AudioManager::sonidollenarBarrita, "_llenaBarrita"},
        {&AudioManager::sonidoBuyCat, "_BuyCat"},
        {&AudioManager::sonidoClickDressup, "_audioClickDressup"},
        {&AudioManager::sonidoMiau, "_audioClickDressup"},
        {&AudioManager::sonidoRewardAvailable, "_newRewardAvailable"},
        {&AudioManager::sonidoGetCoinsAway, "_GetCoinsAway"},
        {&AudioManager::sonidoCoins, "_audioCoins"},
        {&AudioManager::sonidoDiamantes, "_audioDiamante"},
        {&AudioManager::sonidoSello, "_audioSello"},
        {&AudioManager::sonidoBurbujaErronea, "_audioBurbujaErronea"},
        {&AudioManager::sonidoaudioAlBasurero, "_audioAlBasurero"},
        {&AudioManager::sonidoBurbujaCorrecta, "_audioBurbujaCorrecta"},
        {&AudioManager::surprise, "_audioSurprise"},
        {&AudioManager::sonidoOpenPanel, "_openPanel"},
        {&AudioManager::sonidoCerrar, "_Cerrar"},
        {&AudioManager::sonidoLevelUp, "_audioSource"},
        {&AudioManager::sonidoTouch, "_audioSource"},
    };
    for (const Case& c : cases) {
        Forget();
        (audio->*c.op)();
        EXPECT_EQ(Played(), std::vector<std::string>{c.source}) << c.source;
    }
    // One flip mutes everything. The whole table then runs without a Forget in between, since any
    // single play would spoil the empty result.
    audio->ActivarDesactivarSonido();
    Forget();
    for (const Case& c : cases) (audio->*c.op)();
    EXPECT_TRUE(Played().empty());
}

// The test object plays the bubble game's part itself: it implements the holder interface and
// notes each value the panel passes. It is registered only in the test that needs it.
class SettingsPanelTest : public AudioSwitchesTest, public OtrosPanelesActivosHolder {
protected:
    void SetUp() override {
        AudioSwitchesTest::SetUp();
        MakeAll();
        on = engine::ui::Sprite::Create("on", 10, 10);
        off = engine::ui::Sprite::Create("off", 10, 10);
        panelObject = engine::GameObject::Create("SettingsPanel");
        // The panel stays inactive while its pictures and images are filled in, so the first
        // showing finds them ready. The sprite order matters: on comes first, off second.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<SettingsController>();
        panel->sp_sonidos = {on, off};
        panel->img_btn_music = Switch("Music");
        panel->img_btn_sounds = Switch("Sounds");
    }
    engine::ui::Image* Switch(const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(panelObject->transform());
        return object->AddComponent<engine::ui::Image>();
    }
    void SetOtrosPanelesActivos(bool value) override { gameHeld.push_back(value); }

    engine::ui::SpritePtr on, off;
    engine::GameObject* panelObject = nullptr;
    SettingsController* panel = nullptr;
    std::vector<bool> gameHeld;
};

// Covers the full round trip, with the stored int, the picture and the audible result checked
// after each flip.
TEST_F(SettingsPanelTest, SoundSwitchMutesAndUnmutesByItsStoredInt) {
    panelObject->SetActive(true);
    EXPECT_EQ(panel->img_btn_sounds->sprite, on);

    panel->changeSounds();
    EXPECT_EQ(Stored(kSound), 1);
    EXPECT_EQ(panel->img_btn_sounds->sprite, off);
    Forget();
    audio->sonidoClick();
    EXPECT_TRUE(Played().empty());

    panel->changeSounds();
    EXPECT_EQ(Stored(kSound), 0);
    EXPECT_EQ(panel->img_btn_sounds->sprite, on);
    audio->sonidoClick();
    // Nothing was forgotten since the muted click, so a single entry shows that the click was
    // dropped, not saved up, and that flipping the switch back makes no sound of its own.
    EXPECT_EQ(Played(), std::vector<std::string>{"_audioclick"});
}

TEST_F(SettingsPanelTest, MusicSwitchPausesAndResumesTheSameMusic) {
    panelObject->SetActive(true);
    // MakeMusic's own start is put behind the mark here, so that the final count of 0 can tell
    // resuming from playing again.
    Forget();
    panel->ChangeMusic();
    EXPECT_EQ(Stored(kMusic), 1);
    EXPECT_EQ(panel->img_btn_music->sprite, off);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(MusicPaused());

    panel->ChangeMusic();
    EXPECT_EQ(Stored(kMusic), 0);
    EXPECT_EQ(panel->img_btn_music->sprite, on);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(MusicPaused());
    EXPECT_EQ(Starts("music"), 0) << "resumed, not started over";
}

TEST_F(SettingsPanelTest, ReloadedSwitchesFollowWhatIsStored) {
    engine::PlayerPrefs::SetInt(kMusic, 1);
    engine::PlayerPrefs::SetInt(kSound, 1);
    // Despite its name, the call reloads both switches, as the sound check after it shows. The log
    // text is compared too, so rewording that message breaks this test.
    audio->EstablecerMusica();
    EXPECT_FALSE(audio->PlaySound());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(logs().Contains("se deberia de quitar la musica"));

    engine::PlayerPrefs::SetInt(kMusic, 0);
    audio->EstablecerMusica();
    EXPECT_TRUE(music->isPlaying());
    // Only the music int went back to 0, so the panel has to open with mixed pictures: sounds off,
    // music on.
    panelObject->SetActive(true);
    EXPECT_EQ(panel->img_btn_sounds->sprite, off);
    EXPECT_EQ(panel->img_btn_music->sprite, on);
}

TEST_F(SettingsPanelTest, LabelsComeFromTheLanguageTablesAndFollowALanguageChange) {
    // The developer's name comes from a setting, overridden before the panel opens and fills its
    // labels. It is inserted into the translated sentence, so it stays the same in both languages.
    engine::Settings::Override(SettingsController::kDeveloperSetting, "Little Lantern");
    std::vector<engine::ui::Text*> labels;
    // The enum constants of SettingsController index this list, so the labels must be added in
    // that order.
    for (int i = 0; i < 7; ++i) {
        labels.push_back(engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>());
        panel->txt_Settings.emplace_back(labels.back());
    }
    panelObject->SetActive(true);
    EXPECT_EQ(labels[SettingsController::TITULO_SETTINGS]->text, "Settings");
    EXPECT_EQ(labels[SettingsController::BTN_SOUNDS]->text, "Sounds");
    EXPECT_EQ(labels[SettingsController::DEVELOPED_BY]->text, "Developed by Little Lantern");
    EXPECT_EQ(labels[SettingsController::LANGUAGE]->text, "Language");
    // Nothing calls SetText here: an open panel follows the language change by itself. Once closed
    // it no longer does, which is why the title below stays "Ajustes" after the switch to "en".
    Lexiwell::Localization::Instance()->SelectLanguage("es");  // chosen while the panel is open
    EXPECT_EQ(labels[SettingsController::TITULO_SETTINGS]->text, "Ajustes");
    EXPECT_EQ(labels[SettingsController::DEVELOPED_BY]->text, "Desarrollado por Little Lantern");
    panelObject->SetActive(false);
    Lexiwell::Localization::Instance()->SelectLanguage("en");  // closed: left as it was
    EXPECT_EQ(labels[SettingsController::TITULO_SETTINGS]->text, "Ajustes");
    // Without language tables the panel still has its English labels.
    EXPECT_EQ(SettingsController::textos_prueba()[SettingsController::LANGUAGE], "LANGUAGE");
    panelObject->SetActive(true);

    panel->txt_Settings.emplace_back(
        engine::GameObject::Create("Extra")->AddComponent<engine::ui::Text>());
    panel->SetText();  // an eighth label has no text and is left alone
    EXPECT_EQ(panel->txt_Settings.back()->text, "");
}

TEST_F(SettingsPanelTest, OverTheBubbleGameThePanelHoldsTheGameWhileOpen) {
    // An object stands for the bubble game; its component's lifetime is the game's.
    auto* game = engine::GameObject::Create("BubbleGame")->AddComponent<engine::Component>();
    // The registration is tied to the life of the game's component, not to the holder. This test
    // object outlives the game, yet Current() must turn null once the component is gone.
    OtrosPanelesActivosHolder::Register(this, *game);
    panelObject->SetActive(true);
    panelObject->SetActive(false);
    EXPECT_TRUE(gameHeld.empty()) << "not over the bubble game";

    // A registered holder is not enough; the panel reaches it only with this flag set. Opening
    // then passes true and closing passes false, in that order.
    panel->isGameplayScene = true;
    panelObject->SetActive(true);
    panelObject->SetActive(false);
    EXPECT_EQ(gameHeld, (std::vector<bool>{true, false}));

    engine::Object::Destroy(
        game->gameObject());  // the game has gone: the panel no longer reaches it
    // The destroyed object is gone only after a frame. Opening the panel afterwards must add no
    // third entry, although the flag is still set.
    StepFrames(1);
    EXPECT_EQ(OtrosPanelesActivosHolder::Current(), nullptr);
    panelObject->SetActive(true);
    EXPECT_EQ(gameHeld.size(), 2u);
}

TEST_F(AudioSwitchesTest, ADuplicateServiceRemovesItselfButStillReadsTheSwitches) {
    MakeAll();
    // Written after the first service has read its switches, so a muted second service proves that
    // it read the stored value itself and copied nothing from the first.
    engine::PlayerPrefs::SetInt(kSound, 1);
    AudioManager* second = MakeService();
    EXPECT_FALSE(second->PlaySound());
    EXPECT_TRUE(second->AplicacionSeabrio);
    // The switches are checked before the frame because the duplicate is destroyed in it. From
    // then on only the Ref may be used, as second dangles.
    engine::Ref<AudioManager> secondRef(second);
    StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AudioManager::Instance(), audio);
}

}  // namespace
}  // namespace tofflins::test
