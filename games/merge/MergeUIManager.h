#pragma once
// The merge scene's head-up display: the currency and coins-per-second
// labels, the coins popup, the trash and upgrade buttons that swap during a
// drag, the reward and ad-offer panels, the menu panels (open at once, close
// with "isClose" and hide after a delay) and the way back to the dress-up
// scene. A later copy destroys its own object.

#include <array>
#include <string>

#include "data/records/CoinType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "services/neighbours/UIManager.h"

class MergeUIManager : public UIManager {
    ENGINE_COMPONENT("UIManager")
public:
    static constexpr double kPanelClose = 0.5;
    static constexpr double kDropDownClose = 0.2;
    static constexpr double kInfoClose = 0.3;
    static constexpr double kPopupShown = 1;

    // The merge scene's HUD, none elsewhere.
    static MergeUIManager* Current();

    // Set in the scene.
    engine::Ref<engine::GameObject> backgroundPanel;
    engine::Ref<engine::GameObject> dailyTasksContent, achivementsContent, catAlbumContent,
        catShopContent, DailyLogContent, UpgradeContent, SettingsContent, screenshotContent,
        infoLuckyMachinePanel;
    engine::Ref<engine::ui::Text> goldenCatCoinText, diamondCatCoinText, CoinsPerSecondText;
    engine::Ref<engine::GameObject> recompenzasPanel;
    engine::Ref<engine::ui::Image> ImgPrize, ImgBall;
    engine::Ref<engine::ui::Text> recompenzasText;
    engine::Ref<engine::ui::Button> BtnClaim;
    engine::Ref<engine::GameObject> porAdPanel, extraMenuPanel;
    engine::Ref<engine::GameObject> borrarButton, upgradeButton;
    engine::Ref<engine::Animator> AdNewCatButton;
    engine::Ref<engine::GameObject> diamantesAnim, MonedasPanel;
    std::array<engine::ui::SpritePtr, 2> monedasSprite;  // 0 cat coins, 1 stars
    engine::Ref<engine::GameObject> AlertAchiviementImage, AlertShopImage;

    void ActualizarGoldenCatCoinText();
    void ActualizarDiamondCatCoinText();
    void ocultarMostrarUpgradeBorrar();
    void mostrarMonedas(CoinType kind, double amount);
    void mostrarMonedas(const std::string& currencyId, double amount);
    engine::ui::SpritePtr ObtenerSpriteMoneda(CoinType kind) const;
    void mostrarDiamantesAnim();
    // The popup's text for an amount won.
    static std::string TextoMonedas(double amount);

    void AbrirPanelRecompenzas();
    void CerrarPanelRecompenzas();
    void AbrirPanelPorAD();
    void CerrarPanelPorAD();
    void AbrirCerrarExtraMenuPanel();
    void AbrirExtraMenuPanel();
    void CerrarExtraMenuPanel();
    void AbrirCerrarPanelInfoLuckyMachine();

    void AbrirDailyTasksContent();
    void CerrarDailyTasksContent();
    void AbrirAchivementsContent();
    void CerrarAchivementsContent();
    void AbrirCatAlbumContent();
    void CerrarCatAlbumContent();
    void AbrirCatShopContent();
    void CerrarCatShopContent();
    void AbrirSettingsContent();
    void CerrarSettingsContent();
    void AbrirScreeshotContent();
    void CerrarScreeshotContent();
    void AbrirDailyLogContent();
    void CerrarDailyLogContent();
    void AbrirUpgradeContent();
    void CerrarUpgradeContent();

    void CambiarEscena();

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Sounds { ClickClosePanel, OpenPanel };
    void AbrirMenu(engine::GameObject* panel, Sounds sounds);
    void CerrarMenu(engine::GameObject* panel, Sounds sounds, bool hideBackground = true);
    // Sends "isClose" to the first animator inside `panel` and hides it `delay` s later.
    void CerrarConAnimacion(engine::GameObject* panel, double delay, bool hideBackground);
};
