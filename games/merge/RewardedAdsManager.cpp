/*
 * Runs the mystery box's timetable and the offers of a reward for watching an ad. An offer fills
 * the shared panel and gives its button a call to ShowRewardedAd, which notes the prize in tipoAd,
 * coin and cantidadRecompenza before asking AdManager for the ad. The payouts registered in Init
 * and VideoADFinihsed read those fields back, so they must be set before the ad starts. Prizes are
 * handed over after a short delay, once the panel has been told to close.
 */
#include "games/merge/RewardedAdsManager.h"

#include <cmath>
#include <limits>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "games/merge/EspaciosManager.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/MisteryBox.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/neighbours/AdManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {

std::string AdText(int index) {
    return IDIOMA::GetTextoTraducido(typeText::Rewardedad, index);
}

void Confetti() {
    if (auto* effects = ParticleSystemManager::InstanceOrNull()) effects->mostrarConfetti();
}

}  // namespace

// Converting a double outside the int32_t range is undefined in C++, so the ends are clamped
// first: 3e9 becomes 2147483647, and 12.9 becomes 12. NaN fails both comparisons and needs its own
// test.
int32_t RewardedAdsManager::Saturar32(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (amount <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

// Ties two kinds of ad to their payouts. DoubleCoins serves diamonds as well as cat coins, because
// ObtenerCoinsDobles takes the currency from `coin`.
void RewardedAdsManager::Init() {
    AdManager::RegistrarDueno(typeOfAd::GetHouse, *this, {.pagar = [this] {
                                  ObtenerCasaPorAd();
                                  return std::string();
                              }});
    AdManager::RegistrarDueno(typeOfAd::DoubleCoins, *this, {.pagar = [this] {
                                  ObtenerCoinsDobles();
                                  return std::string();
                              }});
}

void RewardedAdsManager::Start() {
    if (misteryButton) misteryButton->SetActive(false);
    StartCoroutine(CicloCaja());
}

// Sends the box out from sides 0, 1, 2, 3 and then 0 again, with a wait before the first
// appearance.
engine::Routine RewardedAdsManager::CicloCaja() {
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitForSeconds(kBoxEvery);
        if (misteryButton) {
            misteryButton->SetActive(true);
            if (auto* box = misteryButton->GetComponent<MisteryBox>())
                box->EstablecerPosicionVeloidad(contadorLado);
            // Hiding runs as a routine of its own, so the time the box is shown isn't added to the
            // wait for the next one.
            StartCoroutine(OcultarCaja());
        }
        contadorLado = contadorLado >= 3 ? 0 : contadorLado + 1;
    }
}

engine::Routine RewardedAdsManager::OcultarCaja() {
    co_await engine::WaitForSeconds(kBoxShown);
    if (misteryButton) misteryButton->SetActive(false);
}

// Coins are credited at once, while diamonds are merely offered and depend on an ad. The counter
// runs from 0 to 3 and round again, so with limiteMaximo in that range one claim in four is the
// diamond offer.
void RewardedAdsManager::getRecompenza() {
    if (auto* effects = ParticleSystemManager::InstanceOrNull(); effects && misteryButton)
        effects->mostrarEstrellaCompra(misteryButton->transform()->position());
    if (contadorActual == limiteMaximo) {
        int stars = valoresRecompenzaDiamantes[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(valoresRecompenzaDiamantes.size())))];
        obtenerPremioRandom(stars, tipoDiamond);
    } else {
        int coins = valoresRecompenza[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(valoresRecompenza.size())))];
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoCoins();
        DatabaseManager& db = DatabaseManager::Instance();
        // Stored before mostrarMonedas, which reads the balance back for its label.
        db.ActualizarMonedasJugadorById(
            CoinType::CatCurrency, db.ObtenerMonedasJugadorById(CoinType::CatCurrency) + coins);
        if (MergeUIManager* ui = MergeUIManager::Current())
            ui->mostrarMonedas(CoinType::CatCurrency, coins);
    }
    if (misteryButton) misteryButton->SetActive(false);
    contadorActual = contadorActual >= 3 ? 0 : contadorActual + 1;
}

// Sets all five parts of the panel for every offer, so nothing of the previous one stays visible.
// `title` is a text index; the other texts arrive ready to show.
void RewardedAdsManager::Llenar(const engine::ui::SpritePtr& picture, int title,
                                const std::string& body, const std::string& amount,
                                const std::string& label) {
    if (regaloPorAdImg) regaloPorAdImg->sprite = picture;
    if (tituloPorAdText) tituloPorAdText->text = AdText(title);
    if (textoPorAdText) textoPorAdText->text = body;
    if (cantidadPorAdText) cantidadPorAdText->text = amount;
    if (premioPorAdButtonText) premioPorAdButtonText->text = label;
}

void RewardedAdsManager::AlPulsar(std::function<void()> call) {
    if (premioPorAdButton) {
        // All offers share this button; without clearing it, a press would also start the earlier
        // ones.
        premioPorAdButton->onClick.RemoveAllListeners();
        premioPorAdButton->onClick.AddListener(Lifetime(), std::move(call));
    }
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->AbrirPanelPorAD();
}

void RewardedAdsManager::duplicarGananciaPorAd(double cantidad) {
    Confetti();
    Llenar(coinsSprite, 0, AdText(1), Helper::BigNumberAbbreviation(cantidad, 2), "x2");
    AlPulsar([this, cantidad] { ShowRewardedAd(CoinType::CatCurrency, cantidad); });
}

void RewardedAdsManager::AgregarCasaExtraPorAd() {
    Llenar(casaSprite, 4, AdText(5), "", AdText(6));
    AlPulsar([this] { ShowRewardedAd(std::string("ObtenerCasa")); });
}

// The second argument is ignored: the prize is diamonds whatever it says.
void RewardedAdsManager::obtenerPremioRandom(int cantidad, const std::string& /*tipo*/) {
    Confetti();
    Llenar(diamondSprite, 2, "", std::to_string(cantidad), AdText(6));
    AlPulsar([this, cantidad] { ShowRewardedAd(std::string("obtenerDiamantes"), cantidad); });
}

// Called after each request, even when there is no AdManager to show an ad, so it follows requests
// and not ads watched.
void RewardedAdsManager::ContarPedido() {
    ManejadorDatos::Instance().actualizarAnuncios();
}

void RewardedAdsManager::ShowRewardedAd(const std::string& tipo) {
    tipoAd = tipo;
    ManejadorDatos::Instance().obtenerAnuncios();  // made with 0 when absent
    if (AdManager* ads = AdManager::InstanceOrNull()) {
        ads->SetTypoAd(typeOfAd::GetHouse);
        ads->VerAd();
    }
    ContarPedido();
}

void RewardedAdsManager::ShowRewardedAd(const std::string& tipo, double cantidad) {
    tipoAd = tipo;
    cantidadRecompenza = cantidad;
    // Both diamond types set the currency here because the DoubleCoins payout reads it from
    // `coin`.
    if (tipo == "obtenerDiamantes" || tipo == "obtenerDiamantesTienda")
        coin = CoinType::PremiumCurrency;
    ManejadorDatos::Instance().obtenerAnuncios();
    if (AdManager* ads = AdManager::InstanceOrNull()) {
        ads->SetTypoAd(typeOfAd::DoubleCoins);
        ads->VerAd();
    }
    ContarPedido();
}

void RewardedAdsManager::ShowRewardedAd(CoinType tipo, double cantidad) {
    coin = tipo;
    cantidadRecompenza = cantidad;
    ManejadorDatos::Instance().obtenerAnuncios();
    if (AdManager* ads = AdManager::InstanceOrNull()) {
        ads->SetTypoAd(typeOfAd::DoubleCoins);
        // The ad call gets a 32-bit amount, while cantidadRecompenza keeps the full value and is
        // clamped again at the payout.
        ads->VerAdCoin(Saturar32(cantidad), tipo);
    }
    ContarPedido();
}

void RewardedAdsManager::ObtenerCasaPorAd() {
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->CerrarPanelPorAD();
    // The delayed call keeps a reference of its own and tests it, as the slot manager may be gone
    // by then.
    engine::Ref<EspaciosManager> slots = espaciosMng;
    Invoke("AgregarCasa", kRewardDelay, [slots] {
        if (slots) slots->agregarEspacio();
        if (auto* toast = UIControllerPanelWarning::InstanceOrNull())
            toast->AbrirConfirmacionPanel(kSlotAdded);
    });
}

void RewardedAdsManager::ObtenerCoinsDobles() {
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->CerrarPanelPorAD();
    // Amount and currency are copied now, so an offer made during the delay can't change what is
    // paid.
    int32_t amount = Saturar32(cantidadRecompenza);
    CoinType kind = coin;
    Invoke("DarMonedas", kRewardDelay, [amount, kind] {
        if (auto* currencies = CurrencyManager::InstanceOrNull())
            currencies->AddCoins(amount, kind);
        if (MergeUIManager* hud = MergeUIManager::Current()) {
            // Refreshed after AddCoins, and both labels are done since `kind` may be either
            // currency.
            hud->ActualizarGoldenCatCoinText();
            hud->ActualizarDiamondCatCoinText();
        }
    });
}

// Picks the payout from the tipoAd noted when the ad was requested; an unknown value just closes
// the panel.
void RewardedAdsManager::VideoADFinihsed() {
    if (MergeUIManager* ui = MergeUIManager::Current()) ui->CerrarPanelPorAD();
    if (tipoAd == "ObtenerCasa") {
        ObtenerCasaPorAd();
    } else if (tipoAd == "obtenerDiamantes" || tipoAd == "obtenerDiamantesTienda") {
        coin = CoinType::PremiumCurrency;
        ObtenerCoinsDobles();
    } else if (tipoAd == "duplicarMonedas" || tipoAd == "GoldenCatCoin" ||
               tipoAd == "DiamondCatCoin") {
        ObtenerCoinsDobles();
    }
}
