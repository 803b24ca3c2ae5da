/*
 * Start caches whether early purchases still count, and SeDebeMostrarPanel adds one purchase per
 * call in ManejadorDatos until that reports the threshold, then opens the panel and fills its
 * texts.
 */
#include "dressup/shops/ExplainingRewardController.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "services/localisation/IDIOMA.h"

void ExplainingRewardController::Start() {
    aunNoseCompranXitems = ManejadorDatos::Instance().AunNoSeCompraronsXArticulos();
}

void ExplainingRewardController::SeDebeMostrarPanel() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!shell || shell->EsEditor() || !aunNoseCompranXitems) return;
    ManejadorDatos& datos = ManejadorDatos::Instance();
    if (!datos.sumarArticuloComprado()) return;  // not the third yet
    // Once this flag reads false, later calls stop at the first test without counting.
    aunNoseCompranXitems = datos.AunNoSeCompraronsXArticulos();
    if (_panelExplaining) _panelExplaining->SetActive(true);
    for (int i : {TITLE, BODY}) {
        if (static_cast<size_t>(i) < texts.size() && texts[i]) {
            texts[i]->text = IDIOMA::GetTextoTraducido(typeText::ExplainingReward, i);
        }
    }
}
