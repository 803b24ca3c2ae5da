// Feedback around the sound service: button sounds by kind, the coin sound,
// tap feedback on empty space, the scene's particle effects and the music
// holder.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioButtonController.h"
#include "services/audio/CoinSound.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/audio/TouchingController.h"
#include "tests/services/audio_fixture.h"

namespace tofflins::test {
namespace {

class AudioFeedbackTest : public AudioFixture {
protected:
    // MakeAll starts the music, so Forget comes last to let each test begin with an empty list of
    // plays.
    void SetUp() override {
        AudioFixture::SetUp();
        MakeAll();
        Forget();
    }

    // The object is made inactive, when asked, before the controller is added, so a panel can
    // receive its type before it is first shown. With active left true, the type is set only after
    // the controller is already live.
    AudioButtonController* ButtonOfKind(AudtioType type, bool active = true) {
        auto* object = engine::GameObject::Create("Button");
        object->SetActive(active);
        auto* controller = object->AddComponent<AudioButtonController>();
        controller->type = type;
        return controller;
    }

    // The object stays inactive until playOnAwake is off, so the effect cannot start by itself and
    // isPlaying reflects only what a test asked for.
    engine::ParticleSystem* Effect(const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        object->SetActive(true);
        return system;
    }
};

TEST_F(AudioFeedbackTest, ButtonKindsPlayTheirSounds) {
    struct Case {
        AudtioType type;
        std::vector<std::string> played;
    };
    const Case cases[] = {{AudtioType::Button, {"_audioclick"}},
                          {AudtioType::Tab, {"_audioTab"}},
                          {AudtioType::close, {"_Cerrar"}},
                          {AudtioType::Panel, {}}};
    for (const Case& c : cases) {
        AudioButtonController* button = ButtonOfKind(c.type);
        // A frame passes and the record is marked before PlaySound, so a sound made while the
        // button appears is not counted as its click. The Panel row expects nothing: that kind
        // sounds on being shown, not through PlaySound.
        StepFrames(1);
        Forget();
        button->PlaySound();
        EXPECT_EQ(Played(), c.played) << static_cast<int>(c.type);
    }
}

// Only activation makes the sound. Show, hide, show gives two plays, so hiding is silent.
TEST_F(AudioFeedbackTest, APanelPlaysThePanelSoundEachTimeItShows) {
    AudioButtonController* panel = ButtonOfKind(AudtioType::Panel, false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(Played(), std::vector<std::string>{"_audioClosePanel"});
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioFeedbackTest, ThePanelSoundNeedsAService) {
    // The restart leaves no sound service, and the silent back end has to be chosen again. The
    // check reads the whole record, because the mark set by Forget belongs to the earlier one.
    Restart();
    engine::AudioBackend::UseSilent();
    ButtonOfKind(AudtioType::Panel)->PlaySound();
    StepFrames(1);
    EXPECT_TRUE(engine::AudioBackend::Recorded().empty());
}

// Both calls are made with sounds switched off. SonidoMoneda plays its own source without asking
// the service, while sonidoCoins goes through the switch and stays silent, leaving "moneda" alone
// in the list.
TEST_F(AudioFeedbackTest, CoinSoundIgnoresTheSoundSwitch) {
    auto* coin = engine::GameObject::Create("Coin")->AddComponent<CoinSound>();
    coin->moneda = AddSource(coin->gameObject(), "moneda", ClipOf("coin", 0.2f));
    audio->ActivarDesactivarSonido();
    coin->SonidoMoneda();
    audio->sonidoCoins();
    EXPECT_EQ(Played(), std::vector<std::string>{"moneda"});
}

TEST_F(AudioFeedbackTest, ParticleEffectsPlayWhereTheyAreAsked) {
    auto* effects = engine::GameObject::Create("Effects")->AddComponent<ParticleSystemManager>();
    effects->plusOne = Effect("plusOne");
    effects->particulasDestellos = Effect("destellos");
    effects->particulasConfeti = Effect("confeti");
    EXPECT_EQ(ParticleSystemManager::Instance(), effects);

    effects->mostrarPlusOne(1.5f, -2);
    EXPECT_TRUE(effects->plusOne->isPlaying());
    EXPECT_EQ(effects->plusOne->transform()->position().x, 1.5f);
    EXPECT_EQ(effects->plusOne->transform()->position().y, -2);
    effects->mostrarDestellos({0.5f, 0.25f, 0});
    EXPECT_EQ(effects->particulasDestellos->transform()->position().x, 0.5f);
    effects->mostrarConfetti();
    EXPECT_TRUE(effects->particulasConfeti->isPlaying());
    // Stopping is checked through isEmitting, which says that no new particles are made, not that
    // those already out have vanished.
    effects->detenerConfetti();
    EXPECT_FALSE(effects->particulasConfeti->isEmitting());

    effects->mostrarFireworks();  // not set in this scene: nothing happens
    effects->mostrarMonedas({0, 0, 0});
    effects->mostrarParticulasCambiarRopa();
}

TEST_F(AudioFeedbackTest, TheMusicHolderKeepsTheFirstMusic) {
    ASSERT_NE(BgMusicManager::instance(), nullptr);
    auto* later = engine::GameObject::Create("backgroundMusic");
    // The copy is assembled while inactive, so its holder and its source with the clip wake
    // together, as they would in a loaded scene. The Ref is taken before activation, since from
    // then on the copy may be destroyed.
    later->SetActive(false);
    later->AddComponent<BgMusicManager>();
    later->AddComponent<engine::AudioSource>()->SetClip(ClipOf("music", 10));
    engine::Ref<engine::GameObject> laterRef(later);
    later->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(Starts("music"), 0) << "the copy never doubles the music";
    EXPECT_EQ(BgMusicManager::instance()->gameObject(), music->gameObject());
}

// Adds what a tap passes through: a camera, the touch effect, the controller under test, and a
// canvas with one button to tell a control from empty space.
class TapFeedbackTest : public AudioFeedbackTest {
protected:
    void SetUp() override {
        AudioFeedbackTest::SetUp();
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        // Camera::main() finds the camera by this tag, and the tests use it to work out where the
        // sparkle belongs.
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<engine::Camera>();
        effects = engine::GameObject::Create("Effects")->AddComponent<ParticleSystemManager>();
        effects->particulasTouch = Effect("touch");
        engine::GameObject::Create("Feedback")->AddComponent<TouchingController>();

        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::CanvasScaler>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* buttonObject = engine::GameObject::Create("Button");
        buttonObject->transform()->SetParent(canvasObject->transform(), false);
        auto* rect = engine::ui::RectTransform::Of(buttonObject);
        // Both anchors share one corner, so the button keeps a fixed size of 200 by 200 instead of
        // stretching with the canvas. The tap at {150, 150} has to land on it, and the taps at
        // {800, 1200}, {1000, 1000} and {100, 1000} have to miss it.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition({150, 150});
        buttonObject->AddComponent<engine::ui::Image>();
        buttonObject->AddComponent<engine::ui::Button>();
        StepFrames(1);
        Forget();
    }

    // Each half of the tap gets its own frame. Press and release within one frame could hide the
    // press, and without the second frame the next tap would begin before this release was
    // handled.
    void Tap(engine::Vector2 screen) {
        engine::Input::PressTouch(0, screen);
        StepFrames(1);
        engine::Input::ReleaseTouch(0, screen);
        StepFrames(1);
    }

    ParticleSystemManager* effects = nullptr;
};

TEST_F(TapFeedbackTest, ATapOnEmptySpaceSoundsAndSparklesThere) {
    engine::Vector2 screen{800, 1200};
    Tap(screen);
    EXPECT_EQ(Starts("touch"), 1);
    EXPECT_TRUE(effects->particulasTouch->isPlaying());
    // The expected place comes from the same camera as the tap. Only x and y are compared, so the
    // depth of the effect is left open.
    engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({800, 1200, 0});
    EXPECT_FLOAT_EQ(effects->particulasTouch->transform()->position().x, world.x);
    EXPECT_FLOAT_EQ(effects->particulasTouch->transform()->position().y, world.y);
}

TEST_F(TapFeedbackTest, ATapOnAControlOrAColliderGivesNoFeedback) {
    Tap({150, 150});  // the button: it becomes selected
    EXPECT_EQ(Starts("touch"), 0);
    EXPECT_FALSE(effects->particulasTouch->isPlaying());

    // The probe stands in for the physics lookup and receives world positions, where x is 0 at the
    // middle of the screen: 1000 lands above 0 and 100 below. Starts is not reset between the
    // taps, so the final 1 counts all three.
    TouchingController::SetColliderProbe([](engine::Vector2 p) { return p.x > 0; });
    Tap({1000, 1000});  // right half: a collider
    EXPECT_EQ(Starts("touch"), 0);
    Tap({100, 1000});  // left half: empty
    EXPECT_EQ(Starts("touch"), 1);
}

TEST_F(TapFeedbackTest, ATapOnARealColliderGivesNoFeedback) {
    engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({800, 1200, 0});
    auto* box = engine::GameObject::Create("Box");
    box->transform()->SetPosition({world.x, world.y, 0});
    // The box is centred on the world point under the tap and reaches 0.25 units to each side.
    // Disabling it and repeating the same tap shows that the collider, and nothing else there,
    // held the feedback back.
    box->AddComponent<engine::physics::BoxCollider2D>()->size = {0.5f, 0.5f};
    Tap({800, 1200});
    EXPECT_EQ(Starts("touch"), 0);
    box->GetComponent<engine::physics::BoxCollider2D>()->SetEnabled(false);
    Tap({800, 1200});
    EXPECT_EQ(Starts("touch"), 1);
}

}  // namespace
}  // namespace tofflins::test
