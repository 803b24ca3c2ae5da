/*
 * Runs a round of the bubble game from the first touch to the results. Update either waits for a
 * touch that may start the round or turns taps into hits, depending on _gameplayActivo. A hit goes
 * to DeterminarTipoDeBurbujaGolpeada, which pops target and currency bubbles and rejects the
 * others; popping the last target schedules NuevoCicloSpawn, which fills the screen and sets a new
 * target. FinalizarJuego closes the round, clears the world's ready flag through AwakeManager and
 * blocks new starts through _otrosPanelesActivos.
 */
#include "games/bubbles/GameplayManager.h"

#include <algorithm>
#include <string>

#include "data/DatabaseManager.h"
#include "data/records/CoinType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/ObjetivoJuego.h"
#include "games/bubbles/ProgressBarRecompenza.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/progression/DailyTasksManager.h"

namespace {

// A touch that began this frame while no control holds the selection.
bool ToqueNuevoFueraDeLaInterfaz() {
    if (engine::Input::touchCount() < 1) return false;
    // Only the first touch is looked at, and only in the frame it begins, so holding or dragging a
    // finger doesn't count again.
    if (engine::Input::GetTouch(0).phase != engine::TouchPhase::Began) return false;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Without an event system there is no selection, and the touch counts.
    return !events || !events->currentSelectedGameObject();
}

// A bubble and the target both show their kind in the image on their first child. Returns null
// when the object, the child or the image isn't there.
const engine::ui::Image* ImagenDelPrimerHijo(engine::GameObject* object) {
    if (!object || object->transform()->childCount() == 0) return nullptr;
    return object->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
}

// Where the bubbles of the target's kind and the currency bubbles are, as
// fractions of the screen from its top-left corner, for testers who play a
// round by hand or by script.
void LogBurbujas(SpawnerBurbujas* spawner, engine::GameObject* objetivo) {
    engine::Camera* camera = engine::Camera::main();
    const engine::ui::Image* target = ImagenDelPrimerHijo(objetivo);
    if (!spawner || !camera || !target || !target->sprite) return;
    std::string targets, coins;
    auto fraction = [camera](engine::GameObject* bubble) {
        engine::Vector3 s = camera->WorldToScreenPoint(bubble->transform()->position());
        // At least 1, so the divisions below never divide by zero.
        float w = static_cast<float>(std::max(1, engine::Screen::width()));
        float h = static_cast<float>(std::max(1, engine::Screen::height()));
        // Screen y grows upwards, so it is flipped to count from the top: on a 1080 x 1920 screen
        // the point (270, 1440) becomes 0.250,0.250.
        return " " + engine::NumberText::FormatFixed(s.x / w, 3) + "," +
               engine::NumberText::FormatFixed(1 - s.y / h, 3);
    };
    for (engine::Transform* child : spawner->transform()->children()) {
        engine::GameObject* bubble = child->gameObject();
        auto* collider = bubble->GetComponent<engine::physics::Collider2D>();
        // Reventar switches the colliders off at once while the object lives on for its burst, so
        // a disabled collider marks a bubble that no longer counts.
        if (!collider || !collider->enabled()) continue;  // popping
        if (bubble->tag == "Coin") {
            coins += fraction(bubble);
            continue;
        }
        const engine::ui::Image* kind = ImagenDelPrimerHijo(bubble);
        if (kind && kind->sprite && kind->sprite->name == target->sprite->name)
            targets += fraction(bubble);
    }
    engine::Log::Info("Burbujas objetivo:" + targets);
    engine::Log::Info("Burbujas de moneda:" + coins);
}

}  // namespace

void GameplayManager::Awake() {
    if (Registration::Get() && Registration::Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    OtrosPanelesActivosHolder::Register(this, *this);
}

// Unset references are logged here and checked again where they are used, so the scene still runs
// without them.
void GameplayManager::Start() {
    // Assets nothing holds any more are freed by the sprite cache itself.
    _gameplayActivo = false;
    if (!_objetivo) engine::Log::Error("_objetivo es NULL :: Asignar en el inspector");
    if (!_spawner) engine::Log::Error("_spawner es NULL :: Asignar en el inspector");
    if (!_progressBarTiempoDeJuego)
        engine::Log::Error("_progressBarTiempoDeJuego es NULL :: Asignar en el inspector");
    if (!_progressBarRecompenza)
        engine::Log::Error("_progressBarRecompenza es NULL :: Asignar en el inspector");
    if (_objetivo) _objetivoJuego = _objetivo->GetComponent<ObjetivoJuego>();
    // Conteo waits before its first redraw; this call fills in the bar right away.
    if (AwakeManager* awake = AwakeManager::Instance()) awake->ColocarSEgundosEspera();
}

void GameplayManager::Update() {
    if (_gameplayActivo)
        Jugar();
    else
        EsperarInicio();
}

// A round starts only with no other panel open, the world rested and a fresh touch outside the
// controls. Without an AwakeManager the world counts as rested.
void GameplayManager::EsperarInicio() {
    if (_otrosPanelesActivos) return;
    AwakeManager* awake = AwakeManager::Instance();
    bool esperando = awake && awake->IsWaitTime();
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    // Runs on every waiting frame in which the world is rested, not just once.
    if (!esperando && ui) ui->SePuedeIniciarJuego();
    if (!ToqueNuevoFueraDeLaInterfaz() || esperando) return;
    // From the next frame on, Update calls Jugar, so the touch that starts the round can't also
    // pop a bubble.
    _gameplayActivo = true;
    if (ui) ui->IniciarGameplayMinijuego();
    NuevoCicloSpawn();
}

void GameplayManager::Jugar() {
    ProgressBarTiempoDeJuego* timer = _progressBarTiempoDeJuego.get();
    // Taps stop counting as soon as the timer bar is empty, even before FinalizarJuego has been
    // called.
    if (!timer || timer->PorcentajeLlenado() <= 0) return;
    if (!ToqueNuevoFueraDeLaInterfaz()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector2 screen = engine::Input::GetTouch(0).position;
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The direction is zero, so the cast tests the tapped point itself and not a line.
    engine::physics::RaycastHit2D hit = DetectarObjetoGolpeado({world.x, world.y}, {0, 0});
    if (hit) DeterminarTipoDeBurbujaGolpeada(hit);
}

engine::physics::RaycastHit2D GameplayManager::DetectarObjetoGolpeado(engine::Vector2 origen,
                                                                      engine::Vector2 direccion) {
    return engine::physics::Physics2D::Raycast(origen, direccion);
}

// Plays the burst and removes the bubble after kDestruirBurbujaSegundos, which leaves the
// animation time to be seen.
void GameplayManager::Reventar(engine::GameObject* bubble) {
    if (auto* anim = bubble->GetComponent<engine::Animator>()) anim->SetTrigger("reventar");
    if (ParticleSystemManager* fx = ParticleSystemManager::InstanceOrNull())
        fx->mostrarDestellos(bubble->transform()->position());
    // A popping bubble can't be tapped again while it bursts.
    for (auto* collider : bubble->GetComponents<engine::physics::Collider2D>())
        collider->SetEnabled(false);
    // Held as a reference because something else may destroy the bubble before the timer fires.
    engine::Ref<engine::GameObject> doomed(bubble);
    Invoke("DestruirBurbuja", kDestruirBurbujaSegundos, [doomed] {
        if (engine::GameObject* object = doomed.get()) engine::Object::Destroy(object);
    });
}

// The target check comes before the tags, so a bubble that matches the target is handled as a hit
// whatever its tag. A wrong bubble stays in play and just gets the error sound and animation.
void GameplayManager::DeterminarTipoDeBurbujaGolpeada(const engine::physics::RaycastHit2D& hit) {
    engine::GameObject* tapped = hit.collider ? hit.collider->gameObject() : nullptr;
    const engine::ui::Image* kind = ImagenDelPrimerHijo(tapped);
    const engine::ui::Image* target = ImagenDelPrimerHijo(_objetivo.get());
    if (!tapped || !kind || !target) return;
    AudioManager* audio = AudioManager::Instance();
    // Kinds are compared by sprite name, so two bubbles match even if they hold separate sprite
    // objects. A null sprite on either side is no match.
    bool match = kind->sprite && target->sprite && kind->sprite->name == target->sprite->name;
    if (match) {
        Reventar(tapped);
        if (audio) audio->sonidoBurbujaCorrecta();
        SpawnerBurbujas* spawner = _spawner.get();
        // One overload reads the count and the other sets it. With 2 targets left a hit leaves 1
        // and the positions are logged; the next leaves 0 and schedules a new cycle.
        if (spawner) spawner->CantidadObjetivosActuales(spawner->CantidadObjetivosActuales() - 1);
        if (ProgressBarRecompenza* gifts = _progressBarRecompenza.get())
            gifts->SumarProgresoRecompenza(1);
        if (spawner && spawner->CantidadObjetivosActuales() == 0)
            Invoke("NuevoCicloSpawn", kNuevoCicloSegundos, [this] { NuevoCicloSpawn(); });
        else
            LogBurbujas(spawner, _objetivo.get());
        return;
    }
    if (tapped->tag == "Coin" || tapped->tag == "Diamond") {
        Reventar(tapped);
        if (audio) audio->sonidoCoins();
        if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance()) {
            // Still valid after Reventar, which only schedules the destruction.
            engine::Vector3 at = tapped->transform()->position();
            ui->ColocarGanancia({at.x, at.y}, tapped->tag == "Coin" ? CoinType::StandardCurrency
                                                                    : CoinType::PremiumCurrency);
        }
        LogBurbujas(_spawner.get(), _objetivo.get());
        return;
    }
    if (audio) audio->sonidoBurbujaErronea();
    if (auto* anim = tapped->GetComponent<engine::Animator>()) anim->SetTrigger("erronea");
}

void GameplayManager::NuevoCicloSpawn() {
    SpawnerBurbujas* spawner = _spawner.get();
    if (!spawner) return;
    // Spawning must come first: the target is set from the bubbles the spawner has just made, and
    // the log compares them with that target.
    spawner->IniciarCicloSpawn();
    if (ObjetivoJuego* objetivo = _objetivoJuego.get())
        objetivo->CambiarObjetivo(spawner->ObtenerBurbujasSpawneadas());
    LogBurbujas(spawner, _objetivo.get());
}

void GameplayManager::FinalizarJuego() {
    AwakeManager* awake = AwakeManager::Instance();
    // Stores the flag as false for the current world, so it no longer counts as ready by flag.
    if (awake) awake->SetGamePlay(false);
    _gameplayActivo = false;
    // While this is true EsperarInicio returns at once, so a touch on the results can't start
    // another round.
    _otrosPanelesActivos = true;
    ProgressBarRecompenza* gifts = _progressBarRecompenza.get();
    // Without a reward bar the round ends with 0 gifts, and the panel and listeners still get that
    // number.
    int won = gifts ? gifts->ObtenerCantidadRecompenzas() : 0;
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    if (ui) {
        ui->CambiarRewardsGainedText(won);
        ui->EsconderItemsDeJuego();
        ui->FinalizarGameplayMinijuego();
    }
    // Raised after the panel has been updated, so listeners find the results already in place.
    ThingHappened.Invoke(won);
    using Quorlin::VarnoxFramework::AnalyticsValue;
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent("Minigame_finished",
                                                            {{"Type", AnalyticsValue(kTipoJuego)}});
    DatabaseManager::Instance().SumarUnoDailyTaskByIdIfStatements(
        DailyTasksManager::DAILY_TASK_JUGAR_GAMEPLAY);
}
