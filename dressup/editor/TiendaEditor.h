#pragma once
// What the editor asks of the shops: the current offer of one shop, and
// opening either shop. The shops' manager implements it and registers
// itself; without one the editor shows no offer and opens nothing.

#include <memory>
#include <vector>

#include "data/neighbours/OpcionTienda.h"
#include "data/records/ItemIndividual.h"

class TiendaEditor {
public:
    virtual ~TiendaEditor() = default;

    static TiendaEditor* Registered() {
        return editor_ && !lifetime_.expired() ? editor_ : nullptr;
    }

    // The current offer of the clothing (Clothig) or furniture shop.
    virtual std::vector<ItemIndividual> ObtenerItems(OpcionTienda opcion) = 0;
    virtual void AbrirPanelStoreClothing() = 0;
    virtual void AbrirPanelStoreFurniture() = 0;

protected:
    // The registration lasts while `lifetime` does (a component's Lifetime()).
    static void Register(TiendaEditor* tienda, std::weak_ptr<const void> lifetime) {
        editor_ = tienda;
        lifetime_ = std::move(lifetime);
    }

private:
    static inline TiendaEditor* editor_ = nullptr;
    static inline std::weak_ptr<const void> lifetime_;
};
