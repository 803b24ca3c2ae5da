/*
 * Drives the merge scene's labels, popups and panels. Labels read their balance from the database
 * at each refresh, so a new balance must be stored before the refresh is asked for. Menu panels go
 * through AbrirMenu and CerrarMenu, which also handle the shared backdrop, while the smaller
 * panels are shown and closed directly and leave it alone. Animated closing takes two steps: a
 * trigger to the animator now and a delayed call that hides the panel.
 */
#include "games/merge/MergeUIManager.h"

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/scenes/SceneGameManager.h"

namespace {

AudioManager* Audio() {
    return AudioManager::Instance();
}

// Skips a reference that is unset or whose object is gone, so callers needn't test it themselves.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The cast gives null both when there is no UIManager and when the current one is of another kind,
// so callers have to test the result.
MergeUIManager* MergeUIManager::Current() {
    return dynamic_cast<MergeUIManager*>(UIManager::instance());
}

void MergeUIManager::Awake() {
    // Returns before UIManager::Awake, so a second copy never goes through the base class's setup.
    if (Current() && Current() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    UIManager::Awake();
    // A missing field is logged but stops nothing; the methods that use these fields test them
    // again.
    auto check = [](bool present, const char* field) {
        if (!present)
            engine::Log::Error(std::string(field) + " es NULL :: Asignar en el inspector");
    };
    check(static_cast<bool>(dailyTasksContent), "dailyTasksContent");
    check(static_cast<bool>(achivementsContent), "achivementsContent");
    check(static_cast<bool>(catAlbumContent), "catAlbumContent");
    check(static_cast<bool>(catShopContent), "catShopContent");
    check(static_cast<bool>(goldenCatCoinText), "goldenCatCoinText");
    check(static_cast<bool>(diamondCatCoinText), "diamondCatCoinText");
}

// Fills both labels from the stored balances, so they are right before the first payment arrives.
void MergeUIManager::Start() {
    ActualizarGoldenCatCoinText();
    ActualizarDiamondCatCoinText();
    if (AudioManager* audio = Audio()) audio->EstablecerMusica();
}

void MergeUIManager::ActualizarGoldenCatCoinText() {
    if (!goldenCatCoinText) return;
    double balance = DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::CatCurrency);
    goldenCatCoinText->text = Helper::BigNumberAbbreviation(balance, 2);
}

void MergeUIManager::ActualizarDiamondCatCoinText() {
    if (!diamondCatCoinText) return;
    double balance =
        DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency);
    // The limit itself counts as small: 1000 is formatted with 0 and 1001 with 2.
    diamondCatCoinText->text = Helper::BigNumberAbbreviation(balance, balance > 1000 ? 2 : 0);
}

// Swaps the buttons according to whether the trash is showing: if hidden, it appears and the
// upgrade button goes, and the next call reverses that. There is no way to ask for one state, so
// calls must come in pairs, as at the start and end of a drag.
void MergeUIManager::ocultarMostrarUpgradeBorrar() {
    bool trashShown = borrarButton && borrarButton->activeSelf();
    Show(borrarButton, !trashShown);
    Show(upgradeButton, trashShown);
}

// Amounts over 1000 and smaller positive ones differ in the precision passed on: 1500 uses 2 and
// 1000 uses 0. Zero and negative amounts are written plainly, without a "+".
std::string MergeUIManager::TextoMonedas(double amount) {
    if (amount > 1000) return "+" + Helper::BigNumberAbbreviation(amount, 2);
    if (amount > 0) return "+" + Helper::BigNumberAbbreviation(amount, 0);
    return engine::NumberText::FormatDouble(amount);
}

// Announces coins but doesn't credit them: the caller stores the new balance first, because the
// label refreshed at the end reads it back. The refresh happens even without a popup panel.
void MergeUIManager::mostrarMonedas(CoinType kind, double amount) {
    if (AudioManager* audio = Audio()) audio->sonidoCoins();
    if (MonedasPanel) {
        MonedasPanel->SetActive(true);
        if (engine::Transform* coin = MonedasPanel->transform()->Find("moneda"))
            if (auto* image = coin->gameObject()->GetComponent<engine::ui::Image>())
                image->sprite = ObtenerSpriteMoneda(kind);
        if (auto* text = MonedasPanel->GetComponentInChildren<engine::ui::Text>(true))
            text->text = TextoMonedas(amount);
        // The delayed call holds its own reference, which Show tests when the time comes, in case
        // the popup has gone by then.
        engine::Ref<engine::GameObject> popup = MonedasPanel;
        Invoke("OcultarMonedas", kPopupShown, [popup] { Show(popup, false); });
    }
    if (kind == CoinType::PremiumCurrency)
        ActualizarDiamondCatCoinText();
    else
        ActualizarGoldenCatCoinText();
}

// An id other than "DiamondCatCoin" counts as cat coins, a misspelt one included.
void MergeUIManager::mostrarMonedas(const std::string& currencyId, double amount) {
    mostrarMonedas(
        currencyId == "DiamondCatCoin" ? CoinType::PremiumCurrency : CoinType::CatCurrency, amount);
}

engine::ui::SpritePtr MergeUIManager::ObtenerSpriteMoneda(CoinType kind) const {
    return monedasSprite[kind == CoinType::PremiumCurrency ? 1 : 0];
}

void MergeUIManager::mostrarDiamantesAnim() {
    Show(diamantesAnim, true);
    engine::Ref<engine::GameObject> anim = diamantesAnim;
    Invoke("OcultarDiamantes", kPopupShown, [anim] { Show(anim, false); });
}

// The panel stays active for `delay` seconds so that its closing animation can be seen, and the
// backdrop goes in the same delayed call.
void MergeUIManager::CerrarConAnimacion(engine::GameObject* panel, double delay,
                                        bool hideBackground) {
    if (!panel) return;
    if (auto* animator = panel->GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger("isClose");
    engine::Ref<engine::GameObject> target(panel);
    // Left null when the backdrop should stay; Show then passes over it.
    engine::Ref<engine::GameObject> backdrop = hideBackground ? backgroundPanel : nullptr;
    // The panel's name is part of the call's name, so panels with different names get different
    // calls.
    Invoke("Ocultar" + panel->name, delay, [target, backdrop] {
        Show(target, false);
        Show(backdrop, false);
    });
}

// Opens without the backdrop, which is why closing passes false for it. The ad offer panel works
// the same way.
void MergeUIManager::AbrirPanelRecompenzas() {
    Show(recompenzasPanel, true);
}

void MergeUIManager::CerrarPanelRecompenzas() {
    if (AudioManager* audio = Audio()) audio->sonidoClick();
    CerrarConAnimacion(recompenzasPanel.get(), kPanelClose, false);
}

void MergeUIManager::AbrirPanelPorAD() {
    Show(porAdPanel, true);
}

void MergeUIManager::CerrarPanelPorAD() {
    if (AudioManager* audio = Audio()) audio->sonidoClick();
    CerrarConAnimacion(porAdPanel.get(), kPanelClose, false);
}

// A closing menu stays active for kDropDownClose, so a press within those 0.2 s closes it again
// instead of opening it.
void MergeUIManager::AbrirCerrarExtraMenuPanel() {
    if (extraMenuPanel && extraMenuPanel->activeSelf())
        CerrarExtraMenuPanel();
    else
        AbrirExtraMenuPanel();
}

void MergeUIManager::AbrirExtraMenuPanel() {
    Show(extraMenuPanel, true);
}

void MergeUIManager::CerrarExtraMenuPanel() {
    CerrarConAnimacion(extraMenuPanel.get(), kDropDownClose, false);
}

// The panel's active state decides between opening and closing. The backdrop isn't touched either
// way.
void MergeUIManager::AbrirCerrarPanelInfoLuckyMachine() {
    AudioManager* audio = Audio();
    if (audio) audio->sonidoOpenPanel();
    if (infoLuckyMachinePanel && infoLuckyMachinePanel->activeSelf()) {
        if (audio) audio->sonidoCerrar();
        CerrarConAnimacion(infoLuckyMachinePanel.get(), kInfoClose, false);
    } else {
        Show(infoLuckyMachinePanel, true);
    }
}

// The common way in for the menu panels. The backdrop and the panel are shown at once, and
// `sounds` chooses between the click pair and the single opening sound.
void MergeUIManager::AbrirMenu(engine::GameObject* panel, Sounds sounds) {
    if (AudioManager* audio = Audio()) {
        if (sounds == Sounds::ClickClosePanel) {
            audio->sonidoClick();
            audio->sonidoCerrarPanel();
        } else {
            audio->sonidoOpenPanel();
        }
    }
    Show(backgroundPanel, true);
    if (panel) panel->SetActive(true);
}

// The counterpart of AbrirMenu: sonidoCerrar plays for both kinds, and ClickClosePanel adds a
// second sound. The panel and, if asked, the backdrop disappear kPanelClose (0.5 s) later.
void MergeUIManager::CerrarMenu(engine::GameObject* panel, Sounds sounds, bool hideBackground) {
    if (AudioManager* audio = Audio()) {
        audio->sonidoCerrar();
        if (sounds == Sounds::ClickClosePanel) audio->sonidoCerrarPanel();
    }
    CerrarConAnimacion(panel, kPanelClose, hideBackground);
}

// In the pairs from here on, opening and closing name the same panel and the same Sounds value;
// keep them matched when adding a menu.
void MergeUIManager::AbrirDailyTasksContent() {
    AbrirMenu(dailyTasksContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::CerrarDailyTasksContent() {
    CerrarMenu(dailyTasksContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::AbrirAchivementsContent() {
    AbrirMenu(achivementsContent.get(), Sounds::OpenPanel);
    // Folds the extra menu away behind the new panel. If the menu is already hidden, the delayed
    // hide changes nothing.
    CerrarExtraMenuPanel();
}
void MergeUIManager::CerrarAchivementsContent() {
    CerrarMenu(achivementsContent.get(), Sounds::OpenPanel);
}
void MergeUIManager::AbrirCatAlbumContent() {
    AbrirMenu(catAlbumContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::CerrarCatAlbumContent() {
    CerrarMenu(catAlbumContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::AbrirCatShopContent() {
    AbrirMenu(catShopContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::CerrarCatShopContent() {
    CerrarMenu(catShopContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::AbrirSettingsContent() {
    AbrirMenu(SettingsContent.get(), Sounds::OpenPanel);
    // As with the achievements, the extra menu is folded away once the panel is open.
    CerrarExtraMenuPanel();
}
void MergeUIManager::CerrarSettingsContent() {
    // While the tutorial runs, its overlay keeps the backdrop.
    CerrarMenu(SettingsContent.get(), Sounds::OpenPanel,
               !ManejadorDatos::Instance().mostrarTutorial());
}
void MergeUIManager::AbrirScreeshotContent() {
    AbrirMenu(screenshotContent.get(), Sounds::OpenPanel);
}
void MergeUIManager::CerrarScreeshotContent() {
    CerrarMenu(screenshotContent.get(), Sounds::OpenPanel);
}
void MergeUIManager::AbrirDailyLogContent() {
    AbrirMenu(DailyLogContent.get(), Sounds::OpenPanel);
}
void MergeUIManager::CerrarDailyLogContent() {
    CerrarMenu(DailyLogContent.get(), Sounds::OpenPanel);
}
void MergeUIManager::AbrirUpgradeContent() {
    AbrirMenu(UpgradeContent.get(), Sounds::ClickClosePanel);
}
void MergeUIManager::CerrarUpgradeContent() {
    CerrarMenu(UpgradeContent.get(), Sounds::ClickClosePanel);
}

// The event is sent before the switch, so it goes out even when there is no SceneGameManager to
// change the scene.
void MergeUIManager::CambiarEscena() {
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent("Minigame_finished",
                                                            {{"Type", "MergeGame"}});
    if (SceneGameManager* switcher = SceneGameManager::InstanceOrNull())
        switcher->AbrirEscenaDressup();
}
