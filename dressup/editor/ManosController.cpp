/*
 * Answers which hands a sweater needs and whether it goes without skin, using lookup tables that
 * are built once and then only read. Calls that take just a name get the index from
 * ControlJuegoItems first. Where both kinds of sweater are possible, "Compra" in the name selects
 * the catalogue table. Each lookup checks its range, so a negative or too large index gives
 * FULL_HAND or false instead of reading outside the array.
 */
#include "dressup/editor/ManosController.h"

#include <array>

#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/editor/ItemText.h"
#include "dressup/editor/ReferenciasGraficasManager.h"

namespace {

struct Tables {
    std::array<int, ManosController::kFreeSweaters> manosGratis{};
    std::array<int, ManosController::kCatalogueSweaters> manosCompra{};
    std::array<bool, ManosController::kFreeSweaters> manosNoLlevaPiel{};
    std::array<bool, ManosController::kCatalogueSweaters> manosCompraNoLlevaPiel{};
};

// Both ends are included: 53 to 55 sets three entries. There is no bounds check, so `to` must stay
// below the table's size.
template <size_t N, class T>
void Set(std::array<T, N>& table, int from, int to, T value) {
    for (int i = from; i <= to; ++i) table[i] = value;
}

const Tables& Get() {
    // A function-local static is initialised on the first call only, and that is thread-safe in
    // C++.
    static const Tables tables = [] {
        Tables t;
        // The default goes in first and the exceptions overwrite it. Here 0, 4, 5, 6, 7, 9 and 11
        // keep the full hands.
        t.manosGratis.fill(ManosController::FULL_HAND);
        for (int i : {3, 8, 10, 12}) t.manosGratis[i] = ManosController::NO_HANDS;
        for (int i : {1, 2, 13}) t.manosGratis[i] = ManosController::HALF_HAND;

        // The catalogue default is the half hand, so an index in no list keeps it, such as 56
        // between the two ranges below.
        t.manosCompra.fill(ManosController::HALF_HAND);
        for (int i : {1,  2,  3,  11, 14, 15, 17, 18, 26, 27, 28, 29, 31, 33, 39,
                      45, 52, 69, 72, 73, 74, 75, 77, 88, 89, 90, 92, 93, 94, 102})
            t.manosCompra[i] = ManosController::NO_HANDS;
        for (int i : {19, 22, 36, 37, 38, 96, 97, 99, 100, 104})
            t.manosCompra[i] = ManosController::FULL_HAND;
        Set(t.manosCompra, 53, 55, ManosController::FULL_HAND);
        Set(t.manosCompra, 57, 64, ManosController::FULL_HAND);

        // The flags start as false, so free sweaters 12 and 13 remain false.
        Set(t.manosNoLlevaPiel, 0, 11, true);
        for (int i : {0, 1, 2, 10, 12, 76, 78, 80, 104}) t.manosCompraNoLlevaPiel[i] = true;
        Set(t.manosCompraNoLlevaPiel, 19, 23, true);
        Set(t.manosCompraNoLlevaPiel, 35, 38, true);
        Set(t.manosCompraNoLlevaPiel, 53, 65, true);
        Set(t.manosCompraNoLlevaPiel, 95, 101, true);
        return t;
    }();
    return tables;
}

}  // namespace

int ManosController::obtenerIndiceCategoria(std::string_view nombreObjeto) {
    return ControlJuegoItems::obtenerIndiceCategoria(nombreObjeto);
}

int ManosController::TipoManos(std::string_view objetoName) {
    int indice = obtenerIndiceCategoria(objetoName);
    if (dressup::Contains(objetoName, "Compra"))
        return indice >= 0 && indice < kCatalogueSweaters ? Get().manosCompra[indice] : FULL_HAND;
    return indice >= 0 && indice < kFreeSweaters ? Get().manosGratis[indice] : FULL_HAND;
}

engine::ui::SpritePtr ManosController::obtenerManosQueVan(std::string_view objetoName) {
    auto* refs = ReferenciasGraficasManager::Instance();
    // Null when the graphics manager does not exist.
    return refs ? refs->GetManos(TipoManos(objetoName)) : nullptr;
}

int ManosController::obtenerManosQueVanCompra(std::string_view objetoName) {
    int indice = obtenerIndiceCategoria(objetoName);
    return indice >= 0 && indice < kCatalogueSweaters ? Get().manosCompra[indice] : FULL_HAND;
}

// The name only selects the table; the index is used as the caller gives it and is not compared
// with the name.
bool ManosController::NollevaPiel(std::string_view objetoName, int indice) {
    if (dressup::Contains(objetoName, "Compra")) return NollevaPielCompra(indice);
    return NollevaPiel(indice);
}

bool ManosController::NollevaPielCompra(std::string_view nombreObjecto) {
    return NollevaPielCompra(obtenerIndiceCategoria(nombreObjecto));
}

bool ManosController::NollevaPiel(int indice) {
    return indice >= 0 && indice < kFreeSweaters && Get().manosNoLlevaPiel[indice];
}

bool ManosController::NollevaPielCompra(int indice) {
    return indice >= 0 && indice < kCatalogueSweaters && Get().manosCompraNoLlevaPiel[indice];
}
