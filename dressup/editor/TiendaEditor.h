#pragma once
// What the editor asks of the shops: the current offer of one shop, and
// opening either shop. The shops' manager implements it and registers
// itself; without one the editor shows no offer and opens nothing.

#include <vector>

#include "data/neighbours/OpcionTienda.h"
#include "data/records/ItemIndividual.h"
#include "engine/scene/SceneInstance.h"

class TiendaEditor {
public:
    virtual ~TiendaEditor() = default;

    static TiendaEditor* Registered() { return Registration::Get(); }

    // The current offer of the clothing (Clothig) or furniture shop.
    virtual std::vector<ItemIndividual> ObtenerItems(OpcionTienda opcion) = 0;
    virtual void AbrirPanelStoreClothing() = 0;
    virtual void AbrirPanelStoreFurniture() = 0;

protected:
    using Registration = engine::SceneInstance<TiendaEditor, engine::Wins::Last>;
    // The registration lasts while the shops' component `owner` does.
    static void Register(TiendaEditor* tienda, const engine::Component& owner) {
        Registration::Claim(tienda, owner);
    }
};
