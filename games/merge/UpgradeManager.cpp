/*
 * Reads upgrade records from the database for three uses: the spawn level and refill cut that
 * SpawnCatManager asks for, the reduced shop prices, and the panel's texts, bars and icons. No
 * upgrade's progress is changed here.
 */
#include "games/merge/UpgradeManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/catalogue/CostoBaseGatosShop.h"
#include "services/localisation/IDIOMA.h"

namespace {
int Progress(int id) {
    std::optional<Upgrade> upgrade = DatabaseManager::Instance().ObtenerUpgradeById(id);
    return upgrade ? upgrade->progresoActual : 0;
}
std::string UpgradeText(int index) {
    return IDIOMA::GetTextoTraducido(typeText::Upgrade, index);
}
}  // namespace

int UpgradeManager::ObtenerNivelGatoSpawneado() {
    // A negative progress is held at 0, so the spawn level never falls below 0.
    return std::max(0, Progress(SUBE_NIVEL_GATO_SPAWNER));
}

int UpgradeManager::SegundosMenosSpawn() {
    return Progress(REDUCE_SPAWN_TIME);
}

void UpgradeManager::ActualizarCostoBaseGatosShop() {
    DatabaseManager& db = DatabaseManager::Instance();
    double reduction = db.ObtenerPorcentajeReduccionCostoGatosTienda();
    std::map<int, double> prices = db.ObtenerTodosCostoGato();
    // The reduction is a fraction: 0.1 turns a price of 200 into 180.
    for (auto& [level, price] : prices) price *= 1 - reduction;
    db.AgregarCostosGatos(prices);
}

void UpgradeManager::colocarUpgrades() {
    if (upgradeButton) {
        upgradeButton->SetInteractable(false);
        if (auto* image = upgradeButton->GetComponent<engine::ui::Image>())
            image->color = {0.8f, 0.5f, 1, 1};
    }
    for (const Upgrade& u : DatabaseManager::Instance().ObtenerUpgrades()) {
        // The id serves as index into arrays of three, so records with other ids are passed over.
        if (u.idObjeto < 0 || u.idObjeto >= 3) continue;
        auto i = static_cast<size_t>(u.idObjeto);
        if (progresoTexts[i])
            progresoTexts[i]->text =
                std::to_string(u.progresoActual) + "/" + std::to_string(u.progresoMaximo);
        if (descripcionTexts[i]) descripcionTexts[i]->text = UpgradeText(u.idObjeto);
        // A maximum of 0 would divide by zero. The cast keeps the fraction: 3 of 10 fills 0.3,
        // where whole numbers would give 0.
        if (barras[i] && u.progresoMaximo > 0)
            barras[i]->SetFillAmount(static_cast<float>(u.progresoActual) / u.progresoMaximo);
        if (iconos[i]) iconos[i]->color = u.desbloqueado ? kUnlocked : kLocked;
    }
    if (tituloText) tituloText->text = UpgradeText(3);
}
