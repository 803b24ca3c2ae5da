/*
 * Shows or hides a new-items badge and keeps a stored flag so that the badge can return on a later
 * Start. Outside the Gameplay type, a store recharge turns it on and opening the store turns it
 * off.
 */
#include "dressup/shops/AlertController.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/shops/StoreManager.h"
#include "dressup/shops/UIManagerStore.h"

void AlertController::ShowBadge(bool shown) {
    if (_objAlert) _objAlert->SetActive(shown);
}

void AlertController::Start() {
    // A Gameplay badge starts hidden and subscribes to neither store event.
    if (myType == TypeAlert::Gameplay) {
        ShowBadge(false);
        return;
    }
    if (StoreManager* shop = storeManager.get()) {
        shop->storeRecharged.Add(Lifetime(), [this] { ActivateAlert(); });
        shop->storeOpened.Add(Lifetime(), [this] { DesactiveAlert(); });
    }
    ShowBadge(ManejadorDatos::Instance().ObtenerAlertaNuevosArticulos());
}

void AlertController::ActivateAlert() {
    UIManagerStore* ui = UIManagerStore::InstanceOrNull();
    if (myType == TypeAlert::Store && ui && ui->isPanelStoreActive()) {
        // The player is looking at the new items already.
        ShowBadge(false);
        ManejadorDatos::Instance().activarAlertaNuevosArticulos(false);
        return;
    }
    // Stored as well as shown, because Start reads this flag back.
    ManejadorDatos::Instance().activarAlertaNuevosArticulos(true);
    ShowBadge(true);
}

void AlertController::DesactiveAlert() {
    ShowBadge(false);
    // Other types hide only their own badge and leave the stored flag as it is.
    if (myType == TypeAlert::Store) ManejadorDatos::Instance().activarAlertaNuevosArticulos(false);
}
