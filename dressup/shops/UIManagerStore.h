#pragma once
// The shops' panels: the shop with its three tabs, the restock wait labels,
// the reward panel with its Wear button, and the watch-an-ad panel that every
// rewarded-video offer outside the merge scene opens.

#include <functional>
#include <string>
#include <vector>

#include "data/neighbours/OpcionTienda.h"
#include "data/records/ItemIndividual.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"
#include "services/neighbours/typeOfAd.h"
#include "services/widgets/ButtonManager.h"

class UIManagerStore : public Quorlin::VarnoxFramework::Singleton<UIManagerStore> {
    ENGINE_COMPONENT("UIManagerStore")
public:
    using WearAction = std::function<void(const ItemIndividual&)>;

    engine::Ref<engine::GameObject> _panelStore;
    // 0 clothing, 1 furniture, 2 currency.
    std::vector<engine::Ref<engine::GameObject>> _panelSStore;
    // 0 is the early-restock star price.
    std::vector<engine::Ref<engine::ui::Text>> _txtStorePrecios;
    engine::Ref<engine::GameObject> _panelRecompezasTienda;
    engine::Ref<engine::ui::Image> spriteRecompenzas;
    engine::Ref<engine::ui::Text> _recompenzasTexto;
    // 0 clothing, 1 furniture.
    std::vector<engine::Ref<engine::ui::Text>> _esperaTiendaTexto;
    engine::Ref<engine::GameObject> _panelComprarAd;
    // 0 title, 1 body.
    std::vector<engine::Ref<engine::ui::Text>> _txtPanelComprarAd;
    // 0 item, 1 star price, 2 free stars, 3 free hearts.
    std::vector<engine::Ref<engine::GameObject>> _imgComprarAd;
    engine::Ref<engine::GameObject> _btnComprarAd;
    engine::Ref<ButtonManager> _btnWear;
    // 0 for sale, 1 sold.
    std::vector<engine::ui::SpritePtr> _spritesparaComprar;

    ButtonManager::Listener oldAction;
    ItemIndividual oldItem;

    void AbrirPanelStore();
    // The shop and the reward panel close as every panel does: their "isClose"
    // animation plays and they hide 0.5 s later (reopening keeps them shown).
    void CerrarPanelStore();
    void CerrarRecompenzas();
    bool isPanelStoreActive() const;
    void AbrirOpcionTienda(OpcionTienda opcion);
    OpcionTienda cualPanelEstaAbierto() const;
    bool esPanelStoreActivoEnClothing() const;
    bool esPanelStoreActivoEnFurniture() const;
    void EstablecerTextoEsperaTienda(const std::string& texto);
    void EstablecerTextoEsperaTiendaFurniture(const std::string& texto);
    void actualizarPrecioCouldDown(int precio);
    void abrirRecompenzas(const engine::ui::SpritePtr& sprite, const std::string& texto);
    void abrirPanelComprarAd();
    void abrirPanelComprarAd(const std::string& titulo, const std::string& cuerpo, typeOfAd kind);
    void cerrarPanelComprarPorAd();
    void colocarImagenesItmComprado(bool vendido, engine::ui::Image& imagen) const;
    void ActiarDesactivarbtnWear(bool shown);
    // Binds the Wear button to `action` with `item`, in place of the last
    // binding; the button's own last listener stays last.
    void AgregarAccionBtnWear(WearAction action, const ItemIndividual& item);

protected:
    // The shop starts closed. A scene may build it open so that what it holds
    // (the currency tab's price payer) wakes with the scene.
    void Start() override { SetShown(_panelStore, false); }

private:
    static constexpr double kCierre = 0.5;
    void CerrarConAnimacion(const engine::Ref<engine::GameObject>& panel, const std::string& name);
    bool TabShown(int index) const;
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetText(const std::vector<engine::Ref<engine::ui::Text>>& labels, size_t index,
                        const std::string& text);
};
