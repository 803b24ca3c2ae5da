/*
 * Shows one currency's balance and its recent changes. Start subscribes to the grant and charge
 * events; a matching event shows the pop-up and schedules OcultarGanancia, which hides it and
 * refreshes the balance from Wallet.
 */
#include "services/currency/CoinController.h"

#include <string>

#include "data/smallvalues/Helper.h"
#include "services/currency/CurrencyManager.h"
#include "services/currency/Wallet.h"

void CoinController::Start() {
    if (CurrencyManager* manager = CurrencyManager::Instance()) {
        // Both listeners capture this, so they are registered with the component's Lifetime.
        manager->addingCoins.Add(Lifetime(), [this](int cantidad, CoinType received) {
            SumarCantidadGanancia(cantidad, received);
        });
        manager->removingCoins.Add(Lifetime(), [this](int cantidad, CoinType received) {
            RemoverCantidadGanancia(cantidad, received);
        });
    }
    ActualizarCoin();
}

void CoinController::SumarCantidadGanancia(int cantidad, CoinType coinReceived) {
    // Events for every currency arrive here, so other coin types are filtered out.
    if (coinReceived == coin) MostrarGanancia("+ ", cantidad);
}

void CoinController::RemoverCantidadGanancia(int cantidad, CoinType coinReceived) {
    if (coinReceived == coin) MostrarGanancia("- ", cantidad);
}

void CoinController::MostrarGanancia(const char* sign, int cantidad) {
    // Every change schedules its own hide; the first one due shows the balance after all of them.
    Invoke("OcultarGanancia", kChangeShownSeconds, [this] { OcultarGanancia(); });
    // The hide is scheduled before this check, so the balance label still catches up when there is
    // no pop-up.
    engine::GameObject* popup = ganancia.get();
    if (!popup) return;
    popup->SetActive(true);
    if (auto* text = popup->GetComponentInChildren<engine::ui::Text>(true)) {
        text->text = sign + std::to_string(cantidad);
    }
}

void CoinController::OcultarGanancia() {
    if (engine::GameObject* popup = ganancia.get()) popup->SetActive(false);
    ActualizarCoin();
}

void CoinController::ActualizarCoin() {
    if (engine::ui::Text* label = textCoins.get()) {
        label->text = Helper::BigNumberAbbreviation(Wallet::Balance(coin), 2);
    }
}

void CoinController::SumarCoin(int cantidad) {
    Wallet::Apply(coin, cantidad);
}

void CoinController::RestarCoin(int cantidad) {
    // Converted to double before negating, because negating the lowest int, -2147483648, would
    // overflow.
    Wallet::Apply(coin, -static_cast<double>(cantidad));
}
