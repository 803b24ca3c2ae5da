#pragma once
// The one place a price is paid (ComprarItem), and the currency shop's
// hearts-for-stars rows with their confirmation panel. The rows' arrays are
// index-aligned: row i gives _heartsAmount[i] hearts for
// _priceInStarsofHearts[i] stars.

#include <string>
#include <vector>

#include "data/records/CoinType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

class CurrencyManager;
class IdiomaController;

class PriceCurrencyManager : public Quorlin::VarnoxFramework::Singleton<PriceCurrencyManager> {
    ENGINE_COMPONENT("PriceCurrencyManager")
public:
    // Indices of the store texts.
    static constexpr int NO_COINS = 6;
    static constexpr int GET = 9;
    static constexpr int STANDARD_CURRENCY = 1;  // the word for hearts
    static constexpr int PREMIUN_CURRENCY = 0;   // the word for stars

    // The hearts-for-stars rows, set by the scene.
    std::vector<int> _heartsAmount;
    std::vector<int> _priceInStarsofHearts;
    std::vector<engine::Ref<engine::ui::Text>> _txtHeartsAmount;
    std::vector<engine::Ref<engine::ui::Text>> _txtHeartPrice;
    std::vector<engine::Ref<engine::ui::Button>> _btnHearts;
    std::vector<engine::ui::SpritePtr> _spritesHearts;

    // The confirmation panel, set by the scene.
    engine::Ref<engine::GameObject> _panelComprarCurrency;
    std::vector<engine::Ref<engine::ui::Text>> _txtPanelComprarCurrency;  // 0 title, 1 price
    engine::Ref<engine::ui::Image> _imgCurrency;
    engine::Ref<engine::GameObject> _btnComprarCurrency;     // its child text shows the price
    engine::Ref<engine::GameObject> _imgBtnComprarCurrency;  // its image shows the price icon
    std::vector<engine::ui::SpritePtr> _spritePrecio;        // 0: the stars icon

    // Taken on the first frame (looked up again when still missing).
    engine::Ref<IdiomaController> idioma;
    engine::Ref<CurrencyManager> currencyManager;

    // Charges `precio` of `coin` when the balance covers it (cashier sound)
    // and returns true; otherwise the error sound and the not-enough toast,
    // nothing charged, false. The caller grants the item only on true.
    bool ComprarItem(int precio, CoinType coin);
    void JugadorNoTieneSuficientesMonedas();

    void setButtonBuyHearts(int amount, int idButton, int price);
    void AbrirPanelComprarCorazones(int cantidad, int precio, int indice);
    void AbrirPanelComprarCurrency(const std::string& titulo, const std::string& precio,
                                   const engine::ui::SpritePtr& sprite);
    void ComprarCorazones(int cantidad, int precio);
    void ActualizarIdiomaEnPrecios();

protected:
    void Start() override;

private:
    CurrencyManager* Currency();
    void EscribirFilas();
    static std::string StoreText(int index);
    static void LogIntento(int cantidad, int precio);
};
