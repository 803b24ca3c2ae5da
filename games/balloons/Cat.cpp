/*
 * Runs the balloon game's player. The first touch starts the Spawner, and from then on Update
 * moves the cat towards the finger and keeps it on screen. Trigger contacts score coins and
 * diamonds or, for a flame, pop the next balloon in listaGlobos; popping the last entry ends the
 * game. ActiveGameplay gates both steering and popping, and ending the game clears it.
 */
#include "games/balloons/Cat.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "games/balloons/Spawner.h"
#include "games/balloons/UIManagerGatoFlotador.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"

void Cat::Awake() {
    // The first cat keeps the registration; a second one destroys its object and returns before it
    // gathers any balloons.
    if (Registration::Get() && Registration::Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    ActiveGameplay = true;
    primerTouch = true;
    listaGlobos.clear();
    for (engine::GameObject* balloon : engine::GameObject::FindGameObjectsWithTag(kTagGlobo))
        listaGlobos.emplace_back(balloon);
}

void Cat::Start() {
    if (engine::Camera* camera = engine::Camera::main()) {
        // The screen's far corner in world units: its x is the right edge, which the side limits
        // are worked out from.
        screenSize = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height()), 0});
    }
    screenCenterX = static_cast<float>(engine::Screen::width()) / 2;
    startingPositionY = transform()->position().y;
    if (auto* collider = GetComponent<engine::physics::Collider2D>())
        halfColliderSize = collider->bounds().size().x * 0.5f;
}

void Cat::Update() {
    if (!ActiveGameplay) return;
    if (engine::Input::touchCount() > 0) {
        if (primerTouch) {
            primerTouch = false;
            if (Spawner* spawner = spawn.get()) spawner->EmpezarSpawn();
            if (UIManagerGatoFlotador* ui = UIManagerGatoFlotador::Instance()) {
                if (engine::GameObject* prompt = ui->TapToStart()) prompt->SetActive(false);
            }
        }
        // Used as a fraction of the remaining distance, not as a speed. With speed 5 and a frame
        // of 0.02 s it is 0.1, so a cat at 0 with the finger at 2 moves to 0.2 and slows as it
        // gets closer.
        velocity = speed * static_cast<float>(engine::Time::deltaTime);
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Vector2 touch = engine::Input::GetTouch(0).position;
            float target = camera->ScreenToWorldPoint({touch.x, touch.y, 0}).x;
            engine::Vector3 p = transform()->position();
            // Held to 1 so that a very long frame lands on the finger instead of passing it.
            float t = std::clamp(velocity, 0.0f, 1.0f);
            transform()->SetPosition({p.x + (target - p.x) * t, p.y, p.z});
        }
    }
    PermanecerDentroDeLimites();
}

// The limits mirror around x = 0, which relies on a camera centred there. With a right edge of 3
// and a half width of 0.5, the cat stays between -2.5 and 2.5.
void Cat::PermanecerDentroDeLimites() {
    float bound = screenSize.x - halfColliderSize;
    engine::Vector3 p = transform()->position();
    if (p.x > bound) transform()->SetPosition({bound, p.y, 0});
    if (p.x < -bound) transform()->SetPosition({-bound, p.y, 0});
}

void Cat::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    engine::GameObject* item = other ? other->gameObject() : nullptr;
    if (!item) return;
    UIManagerGatoFlotador* ui = UIManagerGatoFlotador::Instance();
    AudioManager* audio = AudioManager::Instance();
    // Must run before the item is switched off and goes back to the pool, as the particles take
    // its position.
    auto pickUp = [ui, item] {
        if (!ui) return;
        if (engine::ParticleSystem* fx = ui->ParticulasRecogerItem()) {
            fx->transform()->SetPosition(item->transform()->position());
            fx->Play();
        }
    };
    if (item->tag == "Flame") {
        ReventarGlobo();
        item->SetActive(false);
    } else if (item->tag == "Coin") {
        monedas += aumento;
        pickUp();
        if (ui) ui->actualizarMonedas(engine::NumberText::FormatInt(monedas));
        item->SetActive(false);
        if (audio) audio->sonidoCoins();
    } else if (item->tag == "Diamond") {
        pickUp();
        diamantes += 1;
        if (ui) ui->actualizarDiamantes(engine::NumberText::FormatInt(diamantes));
        item->SetActive(false);
        if (audio) audio->sonidoDiamantes();
    }
}

// Pops the first balloon still active, searching from the front, so the last entry's turn comes
// only when those before it are hidden or gone.
void Cat::ReventarGlobo() {
    if (!ActiveGameplay) return;
    for (size_t i = 0; i < listaGlobos.size(); ++i) {
        engine::GameObject* balloon = listaGlobos[i].get();
        if (!balloon || !balloon->activeInHierarchy()) continue;
        if (auto* anim = balloon->GetComponent<engine::Animator>()) anim->SetTrigger("isDestroyed");
        // The balloon stays active for kOcultarGlobo seconds so that its pop animation can be
        // seen.
        StartCoroutine(RutinaOcultarGlobo(static_cast<int>(i)));
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoBurbujaCorrecta();
        if (i == listaGlobos.size() - 1) FinalizarGameplayMinijuego();
        return;
    }
}

engine::Routine Cat::RutinaOcultarGlobo(int i) {
    co_await engine::WaitForSeconds{kOcultarGlobo};
    // Checked again after the wait, because the list or the balloon may have changed in that time.
    if (i >= 0 && static_cast<size_t>(i) < listaGlobos.size() && listaGlobos[i])
        listaGlobos[i]->SetActive(false);
}

void Cat::FinalizarGameplayMinijuego() {
    engine::Log::Info("GameOver");
    // Diamonds go first, then coins; both are ints, so swapping them would still compile.
    if (UIManagerGatoFlotador* ui = UIManagerGatoFlotador::Instance())
        ui->FinalizarGameplayMinijuego(diamantes, monedas);
    // Parks the cat away from the play area. Update does not pull it back inside the limits,
    // because ActiveGameplay is cleared below.
    transform()->SetPosition({50, 50, 10});
    if (Spawner* spawner = spawn.get()) spawner->DetenerSpawn();
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    ActiveGameplay = false;
}
