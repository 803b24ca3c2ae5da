/*
 * Puts cats into the board's slots. The refill timer, the button, purchases and the offline refill
 * all end in Colocar, which makes the cat, hangs it under its slot, labels it and adds its level
 * to GameManager's list. Spawns and purchases find room by counting a slot's children, so hanging
 * the cat there is also what takes the slot. SpawnNewCat works with RutinaRellenoNuevoGato: below
 * full it only moves the bar on, and a placed cat restarts the count.
 */
#include "games/merge/SpawnCatManager.h"

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeCat.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RutinaRellenoNuevoGato.h"
#include "games/merge/UpgradeManager.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/DailyTasksManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {
constexpr int kTaskSpawned = 3;
void Toast(const std::string& key) {
    if (auto* toast = UIControllerPanelWarning::InstanceOrNull())
        toast->AbrirConfirmacionPanel(IDIOMA::Text(key));
}
// Counts through the scene's DailyTasksManager when there is one, otherwise straight in the
// database, so the task moves on either way.
void MergeTask(int id) {
    if (auto* tasks = engine::Object::FindObjectOfType<DailyTasksManager>())
        tasks->SumarUnoDailyTaskById(id);
    else
        DatabaseManager::Instance().SumarUnoDailyTaskByIdByType(id, TypeDailyTask::Merge);
}
}  // namespace

void SpawnCatManager::Start() {
    if (Espacios.empty())
        engine::Log::Error("espacios.Length es igual a 0 :: FindObjectsWithTag falló");
    if (BaseGato.empty()) engine::Log::Error("_baseGato es NULL :: Asignar en el inspector");
    if (!rutinaRellenoNuevoGato)
        engine::Log::Error("_rutinaRellenoNuevoGato es NULL :: Asignar en el inspector");
    ActualizarSegundosSpawnCat();
}

// Emptied first, so a second call does not list slots twice. The order found here gives the
// positions that SpawnCatWhileOffGame takes.
void SpawnCatManager::BuscarEspacios() {
    Espacios.clear();
    for (engine::GameObject* slot : engine::GameObject::FindGameObjectsWithTag(merge::kSlotTag))
        Espacios.emplace_back(slot);
}

// Takes the upgrade's seconds off the current refill time, not off a fixed base, so each further
// call shortens it again.
void SpawnCatManager::ActualizarSegundosSpawnCat() {
    if (rutinaRellenoNuevoGato)
        rutinaRellenoNuevoGato->RestarValorMaximo(UpgradeManager::SegundosMenosSpawn());
}

void SpawnCatManager::RestarUnSegundoBotonSpawnCat() {
    if (rutinaRellenoNuevoGato) rutinaRellenoNuevoGato->RestarValorMaximo(1);
}

void SpawnCatManager::ReiniciarConteo() {
    if (rutinaRellenoNuevoGato) rutinaRellenoNuevoGato->ReiniciarConteoParaNuevoGato();
}

// The flag goes up before SpawnNewCat, which reads it to play the tap sound and lowers it at the
// end. Alerts are switched on again so that a tap on a full board is answered even after the
// timer's retries went silent.
void SpawnCatManager::PedirSpawnNewCat() {
    NoSePuedeSpawnerAutomaticamente = true;
    if (rutinaRellenoNuevoGato) rutinaRellenoNuevoGato->ReproducirAnimacionAlerta(true);
    SpawnNewCat();
}

// A slot is free when it holds exactly its own children; a cat under it makes one more. The first
// free slot in list order wins, and null means a full board.
engine::GameObject* SpawnCatManager::ObtenerSiguienteEspacioDisponible() const {
    for (const auto& slot : Espacios)
        if (slot && slot->transform()->childCount() == merge::kSlotOwnChildren) return slot.get();
    return nullptr;
}

void SpawnCatManager::AvisarTableroLleno() {
    // Once each time the board fills: the filled refill asks again every 0.7 s.
    if (tableroLlenoAvisado_) return;
    tableroLlenoAvisado_ = true;
    engine::Log::Warning("No hay espacios disponibles para spawnear");
}

void SpawnCatManager::SpawnNewCat() {
    RutinaRellenoNuevoGato* refill = rutinaRellenoNuevoGato.get();
    AudioManager* audio = AudioManager::Instance();
    // A call before the bar is full places nothing and adds one second instead: with a 7 s refill
    // at 3 s, it goes to 4 s. Without a refill the call goes straight to placing.
    if (refill && refill->PorcentajeLlenado() < 1) {
        if (NoSePuedeSpawnerAutomaticamente && audio) audio->sonidollenarBarrita();
        refill->SumarUnSegundoValorActual();
    } else if (engine::GameObject* slot = ObtenerSiguienteEspacioDisponible()) {
        MergeUIManager* ui = MergeUIManager::Current();
        if (ui && ui->AdNewCatButton) ui->AdNewCatButton->SetTrigger("isGetNewCat");
        // When no cat could be made the count is not restarted, so the bar stays full and the
        // timer tries again.
        if (Colocar(slot, UpgradeManager::ObtenerNivelGatoSpawneado())) {
            if (refill) refill->ReiniciarConteoParaNuevoGato();
            if (audio) audio->sonidoMiau();
            MergeTask(kTaskSpawned);
            DatabaseManager::Instance().SumarUnoBitacoraLogroPorId("GatosGenerados");
            if (refill) refill->ReproducirAnimacionAlerta(true);
        }
    } else {
        AvisarTableroLleno();
        if (refill && refill->ReproducirAnimacionAlerta()) {
            if (audio) audio->sonidoBurbujaErronea();
            Toast(kBoardFullText);
            // This count is what lets the refill mute its own retries after two alerts.
            refill->contadorMAsUno();
        }
    }
    NoSePuedeSpawnerAutomaticamente = false;
}

// Needs a slot that is not null. Without a GameManager or a cat it returns null before anything
// has changed, so callers count and play sounds only after a result.
engine::GameObject* SpawnCatManager::Colocar(engine::GameObject* slot, int level) {
    GameManager* game = GameManager::InstanceOrNull();
    engine::GameObject* cat = game ? game->ObtenerGatoPorNumero(level) : nullptr;
    if (!cat) return nullptr;
    tableroLlenoAvisado_ = false;  // there was room: a full board is news again
    cat->transform()->SetParent(slot->transform());
    cat->transform()->SetPosition(slot->transform()->position());
    MostrarOcultarItems(cat, level);
    game->ListaGatosActualesEnPantalla.push_back(level);
    // Comes after the push, so the list already holds the new level.
    game->actualizarListaIndiceGatos();
    return cat;
}

// Takes no payment itself: true means the cat stands on the board, false that the board was full
// or no cat could be made. The refill count is left alone.
bool SpawnCatManager::BuyNewCat(int level) {
    engine::GameObject* slot = ObtenerSiguienteEspacioDisponible();
    AudioManager* audio = AudioManager::Instance();
    if (!slot) {
        if (audio) audio->sonidoBurbujaErronea();
        AvisarTableroLleno();
        Toast(kBoardFullText);
        return false;
    }
    if (!Colocar(slot, level)) return false;
    if (audio) audio->sonidoMiau();
    DatabaseManager::Instance().SumarUnoBitacoraLogroPorId("GatosComprados");
    return true;
}

void SpawnCatManager::SpawnCatWhileOffGame(int position) {
    // The range is tested before the cast and the access; with 12 slots, positions 0 to 11 pass.
    if (position < 0 || position >= static_cast<int>(Espacios.size()) ||
        !Espacios[static_cast<size_t>(position)]) {
        engine::Log::Warning("Offline refill: no slot " + std::to_string(position));
        return;
    }
    engine::GameObject* slot = Espacios[static_cast<size_t>(position)].get();
    if (merge::CatInSlot(slot)) return;  // the stored board and the board disagree: keep the cat
    Colocar(slot, UpgradeManager::ObtenerNivelGatoSpawneado());
}

// A missing label or text ends this early and leaves the cat on the board without its gain shown.
void SpawnCatManager::MostrarOcultarItems(engine::GameObject* cat, int level) {
    engine::GameObject* label = engine::Prefabs::Instantiate(gananciaPrefab, cat->transform());
    if (!label) return;
    auto* text = label->GetComponentInChildren<engine::ui::Text>(true);
    if (!text) return;
    text->text = "+ " + Helper::BigNumberAbbreviation(
                            DatabaseManager::Instance().ObtenerGananciaGatoById(level), 2);
    if (auto* merge = cat->GetComponent<MergeCat>()) merge->TextoGanancia(text);
}
