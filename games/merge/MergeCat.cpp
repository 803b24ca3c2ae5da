/*
 * Carries a cat from settling in a slot to its end in a merge or the trash. Start takes the parent
 * as home slot; going home puts the cat back there and rewrites the slot's level label. A drag
 * hangs the cat on the slot's grandparent, and the drop looks up what lies beneath to choose
 * between merging, moving, destroying and returning. The level is read from the object's name, so
 * a merge replaces two objects with a new one. GameManager's list of levels on screen is changed
 * along with the board.
 */
#include "games/merge/MergeCat.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/merge/AlbumManager.h"
#include "games/merge/CatShopManager.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/SpawnCatManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/DailyTasksManager.h"

namespace {
constexpr int kTaskMerged = 1;
constexpr const char* kNewCatText = "MERGE_GAME_UI_16";

// Goes through the scene's tasks manager when there is one and otherwise straight to the database,
// which then needs the task type as well.
void MergeTask(int id) {
    if (auto* tasks = engine::Object::FindObjectOfType<DailyTasksManager>())
        tasks->SumarUnoDailyTaskById(id);
    else
        DatabaseManager::Instance().SumarUnoDailyTaskByIdByType(id, TypeDailyTask::Merge);
}
}  // namespace

// OnBeginDrag adds entries and OnDestroy removes them, so a cat stays listed after its drag has
// ended. Being in the list doesn't mean being dragged.
std::vector<engine::Ref<MergeCat>>& MergeCat::Dragged() {
    static std::vector<engine::Ref<MergeCat>> dragged;
    return dragged;
}

// Tests dragging_ because the list also holds cats already dropped, and the ref because a listed
// cat may be gone.
MergeCat* MergeCat::DraggedFrom(const engine::GameObject* slot) {
    for (auto& ref : Dragged())
        if (MergeCat* cat = ref.get(); cat && cat->dragging_ && cat->originalParent_.get() == slot)
            return cat;
    return nullptr;
}

// Levels count from 0: "Pet_4" gives 4, and a name without digits gives -1.
int MergeCat::Nivel() const {
    return merge::FirstNumberIn(gameObject()->name);
}

// Climbs from the cat to its slot, the slot's panel and the panel's parent, which holds the cat
// during a drag. A cat without a parent gets no home, and OnBeginDrag then refuses to move it.
void MergeCat::Start() {
    engine::Transform* slot = transform()->parent();
    originalParent_ = slot ? slot->gameObject() : nullptr;
    engine::Transform* panel = slot ? slot->parent() : nullptr;
    temporalParent_ = panel && panel->parent() ? panel->parent()->gameObject() : nullptr;
    rect_ = GetComponent<engine::ui::RectTransform>();
    collider_ = GetComponent<engine::physics::Collider2D>();
    // Needs originalParent_ and rect_, so it comes after both are set.
    VolverPosicionOriginal();
    StartCoroutine(Ingresos());
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("merge");
    if (auto* effects = ParticleSystemManager::InstanceOrNull())
        effects->mostrarDestellos(transform()->position());
}

void MergeCat::OnDestroy() {
    auto& dragged = Dragged();
    dragged.erase(
        std::remove_if(dragged.begin(), dragged.end(),
                       [this](const engine::Ref<MergeCat>& r) { return !r || r.get() == this; }),
        dragged.end());
}

// Works on the label written last, not on originalParent_, so the old slot's number is cleared
// even after the home has changed.
void MergeCat::LimpiarNivel() {
    if (textoNumeroGato_) textoNumeroGato_->text = "";
}

// Clears the previous label before looking up the home slot's. Players see levels from 1, so level
// 0 is written as "1".
void MergeCat::EscribirNivel() {
    LimpiarNivel();
    if (!originalParent_) return;
    textoNumeroGato_ = originalParent_->GetComponentInChildren<engine::ui::Text>(true);
    if (textoNumeroGato_) textoNumeroGato_->text = std::to_string(Nivel() + 1);
}

// Puts the cat under its home slot with scale, depth and anchors set afresh, since it may come
// from another parent. Without a home it does nothing.
void MergeCat::VolverPosicionOriginal() {
    if (!originalParent_) return;
    transform()->SetParent(originalParent_->transform(), false);
    transform()->localScale = {1, 1, 1};
    transform()->localPosition.z = 0;
    if (rect_) {
        rect_->SetAnchors(kAnchor, kAnchor);
        rect_->SetAnchoredPosition(kAnchoredPosition);
    }
    EscribirNivel();
}

// The gain is read once because a cat's level doesn't change here; a merge makes a new object. The
// wait comes before the payment, so a new cat first pays after kIncomeSeconds.
engine::Routine MergeCat::Ingresos() {
    DatabaseManager& db = DatabaseManager::Instance();
    double gain = db.ObtenerGananciaGatoById(Nivel());
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitForSeconds(kIncomeSeconds);
        if (textoGanancia_) textoGanancia_->text = "+" + Helper::BigNumberAbbreviation(gain, 2);
        // Reads the balance again at each payment, since the other cats write to it too: 100 with
        // a gain of 5 is stored as 105.
        db.ActualizarMonedasJugadorById(CoinType::CatCurrency,
                                        db.ObtenerMonedasJugadorById(CoinType::CatCurrency) + gain);
        if (MergeUIManager* ui = MergeUIManager::Current()) ui->ActualizarGoldenCatCoinText();
    }
}

void MergeCat::OnBeginDrag(engine::ui::PointerEventData& /*eventData*/) {
    if (!originalParent_) return;  // not settled in a slot yet
    // This call toggles the two buttons, so it must be matched by the one at the end of OnEndDrag.
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->ocultarMostrarUpgradeBorrar();
    if (SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull())
        spawner->NoSePuedeSpawnerAutomaticamente = true;
    if (temporalParent_) transform()->SetParent(temporalParent_->transform(), true);
    // The drop looks for a collider at the cat's own position; with this one left on, the cat
    // could find itself.
    if (collider_) collider_->SetEnabled(false);
    dragging_ = true;
    Dragged().emplace_back(this);
}

// Compares whole names, not just levels. With 50 levels, two cats of level 48 may merge into 49,
// while two of 49 may not, as 49 + 1 is no longer below 50.
bool MergeCat::PuedeUnirseCon(const std::string& other) const {
    if (other != gameObject()->name) return false;
    GameManager* game = GameManager::InstanceOrNull();
    int levels = game ? game->CantidadNiveles() : merge::kLevelCount;
    if (Nivel() + 1 < levels) return true;
    engine::Log::Info("Level " + std::to_string(Nivel()) + " is the last; no merge");
    return false;
}

void MergeCat::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    // A drag that OnBeginDrag refused changed nothing, so there is nothing to undo.
    if (!dragging_) return;
    dragging_ = false;
    engine::Vector3 at = transform()->position();
    // Zero direction and zero distance make this a point query at the place of the drop.
    engine::physics::RaycastHit2D hit =
        engine::physics::Physics2D::Raycast({at.x, at.y}, {0, 0}, 0);
    engine::GameObject* other = hit ? hit.collider->gameObject() : nullptr;
    if (other && other->tag == gameObject()->tag) {
        if (PuedeUnirseCon(other->name)) {
            LimpiarNivel();
            HacerMerge(other);
        } else {
            VolverPosicionOriginal();
        }
    } else if (other && other->tag == merge::kTrashTag) {
        engine::Log::Info("esta detectando el boton borrar");
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoaudioAlBasurero();
        if (GameManager* game = GameManager::InstanceOrNull()) {
            auto& list = game->ListaGatosActualesEnPantalla;
            // The list holds levels, not cats, so removing the first equal entry is enough.
            if (auto it = std::find(list.begin(), list.end(), Nivel()); it != list.end())
                list.erase(it);
            game->actualizarListaIndiceGatos();
        }
        // The label belongs to the slot and would outlive the cat.
        LimpiarNivel();
        engine::Object::Destroy(gameObject());
    } else if (other && other->tag == merge::kSlotTag) {
        CambiarEspacioVacio(hit.collider);
    } else {
        VolverPosicionOriginal();
    }
    // Undoes what OnBeginDrag changed, whichever branch ran. The collider comes back on after the
    // query above.
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->ocultarMostrarUpgradeBorrar();
    if (SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull())
        spawner->NoSePuedeSpawnerAutomaticamente = false;
    if (collider_) collider_->SetEnabled(true);
}

// A resident cat is merged with or, when that isn't possible, sends this one home. An empty slot
// becomes the new home before VolverPosicionOriginal, which then settles the cat there.
void MergeCat::CambiarEspacioVacio(engine::physics::Collider2D* slotCollider) {
    engine::Log::Info("cambiar a espacio vacío");
    engine::GameObject* slot = slotCollider->gameObject();
    if (engine::GameObject* resident = merge::CatInSlot(slot)) {
        if (PuedeUnirseCon(resident->name)) {
            HacerMerge(resident);
            return;
        }
    } else {
        engine::Log::Info("new parent: " + slot->name);
        LimpiarNivel();
        originalParent_ = slot;
    }
    VolverPosicionOriginal();
}

// Doesn't compare the two cats: the result is one above this cat's level, so the callers here ask
// PuedeUnirseCon first.
void MergeCat::HacerMerge(engine::GameObject* target) {
    int a = Nivel(), n = a + 1;
    GameManager* game = GameManager::InstanceOrNull();
    engine::Transform* targetSlot = target->transform()->parent();
    if (!game || !targetSlot) return;
    LimpiarNivel();
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoMerge();
    engine::GameObject* merged = game->ObtenerGatoPorNumero(n);
    if (!merged) {
        // No cat for the next level: going home also writes back the label cleared above.
        VolverPosicionOriginal();
        return;
    }
    // A cat's Start records its parent as home slot, so the merged cat goes under the target's
    // slot.
    merged->transform()->SetParent(targetSlot);
    merged->transform()->SetPosition(targetSlot->position());
    if (auto* animator = merged->GetComponent<engine::Animator>()) animator->SetTrigger("merge");
    SeDebeAumentarGatoMaximo(n);
    if (SpawnCatManager* spawner = SpawnCatManager::InstanceOrNull())
        spawner->MostrarOcultarItems(merged, n);
    if (auto* effects = ParticleSystemManager::InstanceOrNull())
        effects->mostrarDestellos(merged->transform()->position());

    auto& list = game->ListaGatosActualesEnPantalla;
    // Takes out up to two entries of the old level, one for each merged cat: merging two 3s turns
    // {3, 5, 3} into {5, 4}.
    for (int i = 0; i < 2; ++i)
        if (auto it = std::find(list.begin(), list.end(), a); it != list.end()) list.erase(it);
    list.push_back(n);
    game->actualizarListaIndiceGatos();

    engine::Object::Destroy(target);
    DatabaseManager::Instance().SumarUnoDailyTaskByIdIfStatements(
        DailyTasksManager::DAILY_TASK_DRESSUP_MERGE);
    MergeTask(kTaskMerged);
    DatabaseManager::Instance().SumarUnoBitacoraLogroPorId("GatosCombinados");
    engine::Object::Destroy(gameObject());
}

// Acts on a new record alone: with 4 stored, level 4 returns and level 5 goes on. The record is
// stored at once, so the next cat of that level brings no second celebration.
void MergeCat::SeDebeAumentarGatoMaximo(int level) {
    DatabaseManager& db = DatabaseManager::Instance();
    if (db.ObtenerIdGatoMaximo() >= level) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    db.ActualizarGatoMaximo(level);
    MergeUIManager* ui = MergeUIManager::Current();
    if (ui) {
        ui->AbrirPanelRecompenzas();
        if (ui->ImgBall) ui->ImgBall->gameObject()->SetActive(false);
        if (ui->ImgPrize) {
            ui->ImgPrize->gameObject()->SetActive(true);
            GameManager* game = GameManager::InstanceOrNull();
            // The level is the index into the sprites, so it is checked against the level count
            // first.
            if (game && level < game->CantidadNiveles())
                ui->ImgPrize->sprite = game->spritesHojaGatos[static_cast<size_t>(level)];
        }
    }
    if (auto* effects = ParticleSystemManager::InstanceOrNull()) {
        effects->mostrarConfetti();
        effects->mostrarEstrellas();
    }
    if (ui && ui->recompenzasText) ui->recompenzasText->text = IDIOMA::Text(kNewCatText);
    if (AlbumManager* album = AlbumManager::InstanceOrNull()) album->agregarGatito(level);
    if (ui && ui->BtnClaim) {
        // The button is reused for each record; without this, handlers would pile up.
        ui->BtnClaim->onClick.RemoveAllListeners();
        engine::Ref<MergeUIManager> hud(ui);
        ui->BtnClaim->onClick.AddListener(ui->Lifetime(), [hud] {
            if (hud) hud->CerrarPanelRecompenzas();
        });
    }
    if (CatShopManager* shop = CatShopManager::InstanceOrNull())
        shop->agregarInstanciaParaComprar(level);
}
