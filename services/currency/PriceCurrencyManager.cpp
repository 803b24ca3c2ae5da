/*
 * Takes payment for items and runs the hearts shop on top of that. Start writes the rows and gives
 * the row buttons their handlers; pressing one fills the shared confirmation panel, and confirming
 * there goes through ComprarItem, which compares the price with Wallet's balance and raises the
 * charge on CurrencyManager. Hearts are granted through the same manager, after the charge. A
 * language change rewrites the rows, but not the texts of a panel that is already open.
 */
#include "services/currency/PriceCurrencyManager.h"

#include "engine/core/Log.h"
#include "services/audio/AudioManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/currency/Wallet.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {

// A list that is too short and an entry left unset both come back as null, so callers need a
// single test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void PriceCurrencyManager::Start() {
    // Without a controller the rows are still written once below, but nothing rewrites them when
    // the language changes.
    if (IdiomaController* controller = IdiomaController::instance()) {
        idioma = controller;
        controller->ChangingLanguage.Add(Lifetime(), [this] { ActualizarIdiomaEnPrecios(); });
    }
    currencyManager = CurrencyManager::Instance();
    EscribirFilas();
    for (size_t i = 0; i < _heartsAmount.size(); ++i) {
        int price = i < _priceInStarsofHearts.size() ? _priceInStarsofHearts[i] : 0;
        setButtonBuyHearts(_heartsAmount[i], static_cast<int>(i), price);
    }
}

CurrencyManager* PriceCurrencyManager::Currency() {
    if (!currencyManager) currencyManager = CurrencyManager::Instance();
    return currencyManager.get();
}

bool PriceCurrencyManager::ComprarItem(int precio, CoinType coin) {
    AudioManager* audio = AudioManager::Instance();
    CurrencyManager* currency = Currency();
    if (!currency) {
        // Without the scene's currency events nothing could be charged, so nothing is sold.
        engine::Log::Error(
            "PriceCurrencyManager.ComprarItem: no CurrencyManager in the scene; "
            "the price was not charged");
        if (audio) audio->sonidoBurbujaErronea();
        return false;
    }
    double balance = Wallet::Balance(coin);
    // A price equal to the balance is accepted: 30 against 30 leaves 0 and passes, 31 against 30
    // gives -1 and is refused.
    if (balance - static_cast<double>(precio) >= 0) {
        if (audio) audio->sonidoCashier();
        // Nothing is stored directly here. The charge is an event, and the listener
        // CurrencyManager adds in Init takes the amount from the stored balance.
        currency->RemoveCoins(precio, coin);
        return true;
    }
    if (audio) audio->sonidoBurbujaErronea();
    JugadorNoTieneSuficientesMonedas();
    return false;
}

void PriceCurrencyManager::JugadorNoTieneSuficientesMonedas() {
    if (auto* toast = UIControllerPanelWarning::Instance()) {
        toast->abrirWarningPanel(StoreText(NO_COINS));
    }
}

void PriceCurrencyManager::setButtonBuyHearts(int amount, int idButton, int price) {
    engine::ui::Button* button = At(_btnHearts, static_cast<size_t>(idButton));
    if (!button) {
        engine::Log::Error("_btnHearts " + std::to_string(idButton) +
                           " es NULL :: Asignar en el inspector");
        return;
    }
    // Clearing first makes a repeated call replace the row's handler instead of adding a second
    // one that would also run on each click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Lifetime(), [this, amount, price, idButton] {
        AbrirPanelComprarCorazones(amount, price, idButton);
    });
}

void PriceCurrencyManager::AbrirPanelComprarCorazones(int cantidad, int precio, int indice) {
    LogIntento(cantidad, precio);
    // No space is added between the first text and the amount, so any gap there has to come from
    // the translated text itself.
    std::string titulo =
        StoreText(GET) + std::to_string(cantidad) + " " + StoreText(STANDARD_CURRENCY);
    engine::ui::SpritePtr sprite;
    // An index outside the sprite list leaves the pointer at its default, and the panel call below
    // still assigns it, so the picture of a previously opened row doesn't linger.
    if (indice >= 0 && static_cast<size_t>(indice) < _spritesHearts.size()) {
        sprite = _spritesHearts[static_cast<size_t>(indice)];
    }
    AbrirPanelComprarCurrency(titulo, std::to_string(precio), sprite);
    engine::GameObject* confirm = _btnComprarCurrency.get();
    auto* button = confirm ? confirm->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("_btnComprarCurrency es NULL :: Asignar en el inspector");
        return;
    }
    // All rows share this confirm button. Without the clearing, opening row 0 and then row 2 would
    // leave both purchases attached, and one press would run the two of them.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(Lifetime(),
                                [this, cantidad, precio] { ComprarCorazones(cantidad, precio); });
}

void PriceCurrencyManager::AbrirPanelComprarCurrency(const std::string& titulo,
                                                     const std::string& precio,
                                                     const engine::ui::SpritePtr& sprite) {
    if (engine::GameObject* panel = _panelComprarCurrency.get()) panel->SetActive(true);
    SetText(At(_txtPanelComprarCurrency, 0), titulo);
    SetText(At(_txtPanelComprarCurrency, 1), precio);
    if (engine::ui::Image* image = _imgCurrency.get()) image->sprite = sprite;
    if (engine::GameObject* confirm = _btnComprarCurrency.get()) {
        SetText(confirm->GetComponentInChildren<engine::ui::Text>(true), precio);
    }
    engine::GameObject* icon = _imgBtnComprarCurrency.get();
    auto* iconImage = icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
    if (iconImage && !_spritePrecio.empty()) iconImage->sprite = _spritePrecio[0];
}

void PriceCurrencyManager::ComprarCorazones(int cantidad, int precio) {
    LogIntento(cantidad, precio);
    // Payment comes first: a refused one returns with the panel still open and no hearts added. A
    // successful one closes the panel and then raises the grant.
    if (!ComprarItem(precio, CoinType::PremiumCurrency)) return;
    if (engine::GameObject* panel = _panelComprarCurrency.get()) panel->SetActive(false);
    if (CurrencyManager* currency = Currency()) {
        currency->AddCoins(cantidad, CoinType::StandardCurrency);
    }
}

void PriceCurrencyManager::ActualizarIdiomaEnPrecios() {
    EscribirFilas();
}

void PriceCurrencyManager::EscribirFilas() {
    std::string hearts = StoreText(STANDARD_CURRENCY);
    for (size_t i = 0; i < _heartsAmount.size(); ++i) {
        SetText(At(_txtHeartsAmount, i), std::to_string(_heartsAmount[i]) + " " + hearts);
        // A row with an amount but no matching price keeps whatever text its price label already
        // had.
        if (i < _priceInStarsofHearts.size()) {
            SetText(At(_txtHeartPrice, i), std::to_string(_priceInStarsofHearts[i]));
        }
    }
}

std::string PriceCurrencyManager::StoreText(int index) {
    return IDIOMA::GetTextoTraducido(typeText::Store, index);
}

void PriceCurrencyManager::LogIntento(int cantidad, int precio) {
    engine::Log::Info("Trying to buy " + std::to_string(cantidad) + " hearts, for the price of " +
                      std::to_string(precio) + "stars");
}
