/*
 * Runs the daily login reward, a cycle of eight prizes with a stamp for each claimed day. Start
 * must keep its order: LlenarCiclo fills the prize lists, VerificarDisponibilidad picks today's
 * entry from them, and MostrarSellos uses the day number found there. Reclamar does the claim for
 * both buttons, storing date and next day, paying, and locking the buttons. The video button then
 * asks AdManager to pay the same reward again. Both waiting routines only celebrate and hide; no
 * payment depends on them.
 */
#include "services/progression/DailylogManager.h"

#include <algorithm>
#include <string>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/neighbours/UIManager.h"
#include "services/progression/UtcMidnightCountdown.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {

// The index is the day counted from 0; LlenarCiclo adds the currency, so the two must be read
// together.
constexpr std::array<int, DailylogManager::kDays> kPremios{100, 10, 300, 40, 500, 80, 1000, 200};
const engine::Color kClaimedTint{0.9f, 0.7f, 0.7f, 1};

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.get();
    return b ? b->gameObject() : nullptr;
}

void Lock(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.get();
    if (!b) return;
    b->SetInteractable(false);
    if (auto* image = b->GetComponent<engine::ui::Image>()) image->color = kClaimedTint;
}

}  // namespace

void DailylogManager::Start() {
    LlenarCiclo();
    VerificarDisponibilidad();
    MostrarSellos(numDiasSeleccionado);
}

void DailylogManager::Update() {
    if (engine::ui::Text* text = rewardText.get()) {
        // Read from storage each frame, so the countdown follows a claim made while the panel is
        // open.
        engine::DateTime day = ManejadorDatos::Instance().obtenerFechaDailyLog();
        text->text = UtcMidnightCountdown::Text(day, engine::DateTime::UtcNow());
    }
}

void DailylogManager::LlenarCiclo() {
    for (int i = 0; i < kDays; ++i) {
        listaPremios[i] = kPremios[i];
        // Even indexes pay standard currency and odd ones premium: index 0 is 100 standard, index
        // 1 is 10 premium.
        listaDias[i] = i % 2 == 0 ? CoinType::StandardCurrency : CoinType::PremiumCurrency;
        // Missing day objects cost only their label; the prize lists are filled for the whole
        // cycle regardless.
        engine::GameObject* day = static_cast<size_t>(i) < dias.size() ? dias[i].get() : nullptr;
        engine::Transform* amount = day ? day->transform()->Find(kAmountTextName) : nullptr;
        auto* text = amount ? amount->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        if (text) text->text = std::to_string(listaPremios[i]);
    }
}

void DailylogManager::VerificarDisponibilidad() {
    ManejadorDatos& datos = ManejadorDatos::Instance();
    int next = datos.obtenerDiaDailyLog();
    engine::DateTime lastClaimDay = datos.obtenerFechaDailyLog();
    // A stored -1 is claimable whatever the date; otherwise the last claim must lie before today's
    // UTC date.
    if (next == -1 || engine::DateTime::UtcNow().Date() > lastClaimDay) {
        // A stored day outside the cycle (a finished cycle, or a damaged value) starts it again.
        int index = next < 0 || next >= kDays ? 0 : next;
        // A stored 2 offers 300 standard; a stored 8, left by the last day of a cycle, becomes
        // index 0 and offers 100 standard again.
        recompenzaActual = listaPremios[index];
        coin = listaDias[index];
        numDiasSeleccionado = index;
        SetShown(ObjectOf(adButton), true);
        SetShown(ObjectOf(getRewardButton), true);
        reclamarReward = true;
        return;
    }
    // Kept as stored, without wrapping to 0, so that a cycle finished today still shows its full
    // row of stamps.
    numDiasSeleccionado = next;
    SetShown(ObjectOf(adButton), false);
    SetShown(ObjectOf(getRewardButton), false);
    SetShown(dailyLogButton.get(), false);
}

void DailylogManager::MostrarSellos(int count) {
    // The next day's index equals the number of days already claimed: 3 lights stamps 0, 1 and 2.
    // The clamp keeps a negative or too large value inside the list.
    int shown = std::clamp(count, 0, static_cast<int>(SelloImg.size()));
    for (int i = 0; i < shown; ++i) SetShown(SelloImg[i].get(), true);
}

void DailylogManager::AbrirDailyLog() {
    SetShown(panelDailyLog.get(), true);
}

void DailylogManager::reclamarRewardDiaria() {
    Reclamar();
}

bool DailylogManager::Reclamar() {
    // The stamp sound answers the press itself, so it is heard even when the claim is refused.
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoSello();
    if (!reclamarReward) return false;
    CurrencyManager* currency = CurrencyManager::Instance();
    // Checked before anything is stored, so a scene without currency does not use up the day.
    if (!currency) {
        engine::Log::Error(
            "DailylogManager: no CurrencyManager in the scene; the day stays to claim");
        return false;
    }
    ManejadorDatos& datos = ManejadorDatos::Instance();
    datos.establecerFechaDailyLog();
    // Stores the following day: claiming index 2 stores 3, and claiming index 7 stores 8, which
    // the next available day turns back into 0.
    datos.establecerDiaDailyLog(numDiasSeleccionado + 1);
    currency->AddCoins(recompenzaActual, coin);
    engine::Ref<engine::GameObject> sello;
    // A cycle longer than the stamp list still pays; it merely has no stamp to open.
    if (static_cast<size_t>(numDiasSeleccionado) < SelloImg.size())
        sello = SelloImg[numDiasSeleccionado];
    if (engine::GameObject* stamp = sello.get()) {
        stamp->SetActive(true);
        if (auto* animator = stamp->GetComponent<engine::Animator>())
            animator->SetTrigger("isOpen");
    }
    // The stamp is passed as a Ref and looked up again after the wait, since it may be gone by
    // then.
    StartCoroutine(Celebrar(sello));
    StartCoroutine(OcultarBotones());
    // The buttons stay visible for another 0.3 s, so they are locked now rather than when hidden.
    Lock(getRewardButton);
    Lock(adButton);
    // Refuses further claims through either button, as Reclamar tests this flag before paying.
    reclamarReward = false;
    SetShown(dailyLogButton.get(), false);
    return true;
}

engine::Routine DailylogManager::Celebrar(engine::Ref<engine::GameObject> sello) {
    co_await engine::WaitForSeconds(0.5);
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    engine::GameObject* stamp = sello.get();
    // The stars need a loaded merge interface; in other scenes only the sound plays.
    if (stamp && UIManager::instance()) {
        if (auto* particles = ParticleSystemManager::Instance()) {
            particles->mostrarEstrellaCompra(stamp->transform()->position());
        }
    }
}

engine::Routine DailylogManager::OcultarBotones() {
    co_await engine::WaitForSeconds(0.3);
    SetShown(ObjectOf(getRewardButton), false);
    SetShown(ObjectOf(adButton), false);
}

void DailylogManager::reclamarRewardDiariaConAd() {
    // The video doubles this claim only; a refused claim asks for no video.
    if (!Reclamar()) return;
    // The single prize is already paid at this point, so without a dispatcher the player loses
    // only the doubling.
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        if (auto* toast = UIControllerPanelWarning::Instance())
            toast->abrirWarningPanel(kNoAdsText);
        return;
    }
    // Must be set before VerAdCoin, which shows a video only for the coin-doubling kinds. The
    // amount and currency are still those just claimed: 300 paid now, and 300 more for the video.
    ads->selectedType = typeOfAd::DoubleCoinDailyReward;
    ads->VerAdCoin(recompenzaActual, coin);
}
