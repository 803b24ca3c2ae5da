/*
 * Builds the achievement rows from the database and pays the tier whose button is pressed.
 * ReloadAchivementItems drops the old rows, reads the current tiers and lets AddRow fill one row
 * for each; Awake and Start build none. A press goes through Claim to ClaimAchivementReward, which
 * checks the stored tier again, pays it, marks it claimed and schedules the next reload. The
 * database is the authority: rows and their buttons hold only copies from the last read.
 */
#include "services/progression/AchivementsManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/RowParts.h"
#include "services/widgets/ProgressBarAchivements.h"

namespace {

const engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// The control the player just pressed: the claim effects play there.
void PlayClaimEffects(ParticleSystemManager* particles) {
    // With no event system or nothing selected there is no place to play the effects, so both are
    // skipped; the payment does not depend on them.
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
    if (!pressed) return;
    if (particles) particles->mostrarEstrellaCompra(pressed->transform()->position());
    if (auto* animator = pressed->GetComponent<engine::Animator>()) animator->SetTrigger("isBuy");
}

}  // namespace

void AchivementsManager::Awake() {
    // Awake only reports missing scene settings; AddRow then leaves the rows out.
    if (!achivementsGrid) engine::Log::Error("achivementsGrid es NULL :: Asignar en el inspector");
    if (!engine::Prefabs::Exists(achivementItemPrefab)) {
        engine::Log::Error("achivementItemPrefab es NULL :: Asignar en el inspector");
    }
}

void AchivementsManager::Start() {
    psManager = ParticleSystemManager::Instance();
}

void AchivementsManager::ReloadAchivementItems() {
    // Rows are found by tag, not from a kept list, so the row prefab must carry kRowTag or old
    // rows would pile up beside the new ones.
    for (engine::GameObject* row : engine::GameObject::FindGameObjectsWithTag(kRowTag)) {
        engine::Object::Destroy(row);
    }
    logrosActuales = DatabaseManager::Instance().ObtenerLogrosActuales();
    for (const Logro& logro : logrosActuales) AddRow(logro);
}

void AchivementsManager::AddRow(const Logro& logro) {
    engine::GameObject* grid = achivementsGrid.get();
    if (!grid) return;
    engine::GameObject* row = engine::Prefabs::Instantiate(achivementItemPrefab, grid->transform());
    if (!row) return;
    row->transform()->SetPosition(grid->transform()->position());
    RowParts parts = RowParts::Of(row);
    if (parts.title) parts.title->text = TextOrEmpty(logro.tituloLogro);
    if (parts.description) {
        // The description is chosen by the achievement's counter, not by its tier, so a tier
        // without a counter record looks up an empty id.
        std::string counter =
            logro.bitacoraLogro ? TextOrEmpty(logro.bitacoraLogro->idBitacoraLogro) : "";
        parts.description->text =
            IDIOMA::GetTextoTraducido(typeText::Logros, IDIOMA::GetIndicePorIDLogros(counter));
    }
    if (parts.claim) {
        // Progress 7 of 10 locks and greys the button; 10 of 10 or more leaves it active and gives
        // it the claim listener.
        if (logro.progresoActual < logro.progresoTotal) {
            parts.claim->SetInteractable(false);
            if (parts.claimImage) parts.claimImage->color = kLockedTint;
        } else {
            // A reached tier can always be claimed, whether or not it was marked before.
            if (!logro.completado)
                DatabaseManager::Instance().ActualizarLogroCompletado(logro.idLogro);
            // The listener keeps its own copy of the tier and a Ref to the button, as both may be
            // used long after this loop has ended.
            engine::Ref<engine::ui::Button> button(parts.claim);
            parts.claim->onClick.AddListener(Lifetime(),
                                             [this, logro, button] { Claim(logro, button); });
        }
    }
    if (parts.reward) parts.reward->text = std::to_string(logro.recompenzaDCC);
    if (parts.bar) {
        parts.bar->SetProgresoMaximo(logro.progresoTotal);
        parts.bar->SetProgresoActual(logro.progresoActual);
    }
}

void AchivementsManager::Claim(const Logro& logro, engine::Ref<engine::ui::Button> button) {
    if (engine::ui::Button* pressed = button.get()) pressed->onClick.RemoveAllListeners();
    ClaimAchivementReward(logro);
}

void AchivementsManager::ClaimAchivementReward(const Logro& logro) {
    // The row may be pressed again before it is rebuilt: a tier pays once.
    if (!StillClaimable(logro.idLogro)) return;
    CurrencyManager* currency = CurrencyManager::Instance();
    if (!currency) {
        engine::Log::Error(
            "AchivementsManager: no CurrencyManager in the scene; the tier stays to claim");
        return;
    }
    // Placed after both refusals, so a press that pays nothing shows and plays nothing.
    PlayClaimEffects(psManager.get());
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    currency->AddCoins(logro.recompenzaDCC, CoinType::PremiumCurrency);
    // Written at once rather than with the delayed rebuild: StillClaimable reads this mark, and it
    // is what refuses another press during the 0.7 s.
    DatabaseManager::Instance().ActualizarLogroReclamado(logro.idLogro);
    // An immediate rebuild would destroy the row whose button has just started its animation.
    Invoke("ReloadAchivementItems", kRebuildDelay, [this] { ReloadAchivementItems(); });
}

// Asks the database instead of the row's copy, which may be out of date. A tier that has been
// claimed, or that is no longer in the current list, gives false.
bool AchivementsManager::StillClaimable(int idLogro) {
    auto current = DatabaseManager::Instance().ObtenerLogrosActuales();
    return std::any_of(current.begin(), current.end(), [idLogro](const Logro& tier) {
        return tier.idLogro == idLogro && !tier.reclamado &&
               tier.progresoActual >= tier.progresoTotal;
    });
}
