/*
 * Passes the privacy-policy control on to ManejadorURL, which looks up the address.
 */
#include "services/scenes/UrlManager.h"

#include "services/scenes/ManejadorURL.h"

void UrlManager::abrirPrivacyPolicy() {
    ManejadorURL::OpenSetting(ManejadorURL::kPrivacyPolicySetting);
}
