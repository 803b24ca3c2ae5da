#pragma once
// The player's progress: the wallet, the merge game's cat price and gain
// tables, achievements and their counters, the two daily-task lists, the
// merge board, the upgrades, the worlds and the item catalogue. Everything
// lives in saved variables; the store keeps nothing between calls. Each
// operation reads the one variable it concerns and, when it changes
// something, writes the whole document or number back, so the next call,
// from anywhere, sees the change. Main loop only.
//
// Stored text that doesn't read makes the operation fail: it is logged as an
// error, nothing is written, and the result is the empty one (no records,
// 0, false, none). Changing operations return false then. Records handed
// out are fresh copies; changing them changes nothing stored.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/CoinType.h"
#include "data/records/DailyTask.h"
#include "data/records/EspacioJuego.h"
#include "data/records/GatoMerge.h"
#include "data/records/ItemIndividual.h"
#include "data/records/Logro.h"
#include "data/records/Mundo.h"
#include "data/records/TypeDailyTask.h"
#include "data/records/Upgrade.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class DatabaseManager {
public:
    static DatabaseManager& Instance();

    const std::string bitacoras_logro = "BitacorasLogro";
    const std::string idMonedaStandard = "GoldenCatCoin";
    const std::string idMonedaPremium = "DiamondCatCoin";
    const std::string idMonedaCat = "CatCoin";

    // The catalogue holds fewer items than this until the top-up has run.
    static constexpr size_t kItemsAfterTopUp = 1100;

    // Wallet ("MonedasJugador").
    std::string ObtenerIdMoneda(CoinType coin) const;
    double ObtenerMonedasJugadorById(CoinType coin) const;
    // Stores the balance as given (no check of sign or size).
    bool ActualizarMonedasJugadorById(CoinType coin, double cantidadMoneda);

    // Cat tables, one variable per level ("CostoGato", "GananciaGato").
    double ObtenerCostoGatoById(int idGato) const;
    bool ActualizarCostoGato(int idGato, double costoGato);
    // While the price of level 3 is 0 or less.
    bool IsTablaCostoGatoVacia() const;
    // Levels 0 to N-1, N being the number of price variables the catalogue defines.
    std::map<int, double> ObtenerTodosCostoGato() const;
    bool AgregarCostosGatos(const std::map<int, double>& costosGatos);
    // While the gain of level 2 is 0 or less.
    bool IsTablaGananciaGatoVacia() const;
    double ObtenerGananciaGatoById(int idGato) const;
    bool AgregarGananciasGatos(const std::map<int, double>& gananciasGatos);
    // Bonus on merge income, in percent.
    double ObtenerMultiplicadorTotalGCC() const { return 0; }

    // Achievements ("Logros") and their counters ("BitacorasLogro").
    // The first unclaimed tier of each counter (by threshold), in counter order.
    std::vector<Logro> ObtenerLogrosActuales() const;
    // Adds 1 to the counter, then copies every counter into its tiers.
    bool SumarUnoBitacoraLogroPorId(const std::string& idBitacoraLogro);
    bool ActualizarLogroFromBitacoraLogro();
    bool ActualizarLogroCompletado(int idLogro);
    bool ActualizarLogroReclamado(int idLogro);
    int ObtenerIdGatoMaximo() const;
    // Sets the counter "GatoMaximoDesbloqueado"; the tiers follow at the next counting.
    bool ActualizarGatoMaximo(int numGatoMaximo);

    // Daily tasks ("DailyTasks": "DailyTasks" and "DailyTasksDressup").
    std::string GetDailyTaskVariableName(TypeDailyTask type) const;
    std::vector<DailyTask> ObtenerTodosDailyTask(TypeDailyTask type) const;
    // No check of claim or maximum.
    bool SumarUnoDailyTaskById(int idDailyTask, TypeDailyTask type);
    // False, writing nothing, for a claimed or complete task; true for an unknown id.
    bool SumarUnoDailyTaskByIdByType(int idDailyTask, TypeDailyTask type);
    // Dress-up list: the first task of that id that is unclaimed and below its maximum.
    bool SumarUnoDailyTaskByIdIfStatements(int idDailyTask);
    bool IsAtLeastOneTaskCompleted(TypeDailyTask type) const;
    // Marks the task claimed at the current UTC time.
    bool ReclamarDailyTask(int idDailyTask, TypeDailyTask type);
    // Progress 0 and unclaimed for every task; claim times stay.
    bool RestablecerDailyTasks(TypeDailyTask type);
    // The claim time of the last claimed task in list order (no zone), or the
    // current UTC time when none is claimed; none when a claim time doesn't read.
    std::optional<engine::DateTime> ObtenerFechaReclamadoDailyTask(TypeDailyTask type) const;

    // Merge board ("EspaciosJuego").
    std::vector<EspacioJuego> ObtenerEspaciosjuego() const;
    std::vector<int> ObtenerEspaciosjuegoSinGatos() const;
    int ObtenerNumeroEspacios() const;
    // Replaces the whole board.
    bool InsertarEspaciojuego(const std::vector<EspacioJuego>& espaciosJuego);
    // One cat per occupied slot (level 0 or more), in slot order.
    std::vector<GatoMerge> ObtenerJuegoMerge() const;
    // "RGBA(0.816, 0.992, 0.945, 1.000)" -> red, green, blue, alpha 1.
    std::optional<engine::Color> formatearColor(const std::string& infoColor) const;

    // Upgrades ("Upgrades"); nothing changes them.
    std::vector<Upgrade> ObtenerUpgrades() const;
    std::optional<Upgrade> ObtenerUpgradeById(int id) const;
    // Sum of progress x 0.1 over the unlocked price-reduction upgrades.
    double ObtenerPorcentajeReduccionCostoGatosTienda() const;

    // Worlds ("Mundos"). A name that matches none gives the empty world.
    Mundo ObtenerMundoActual() const;
    Mundo ObtenerMundoPorNombre(const std::string& nombreMundo) const;
    bool ObtenerMundoSiguienteDesbloqueado(int indice) const;
    std::vector<std::string> ObtenerMundosNombre() const;
    std::vector<std::string> ObtenerMundosDesbloqueadosNombre() const;
    void ActualizarMundoActual(const std::string& nombre);
    bool ActualizarMundoSiguiente(int indice);
    bool ActualizarItemDesbloqueadoMundo(const std::string& nombre);

    // Catalogue items ("ItemsIndividuales").
    // The whole catalogue, completed with the top-up items while it holds
    // fewer than kItemsAfterTopUp.
    std::vector<ItemIndividual> ObtenerItemsIndividual();
    bool ActualizarItemCompra(const std::string& nombre);
    int CuantosItemsPorDineroQuedan() const;
    int CuantosItemsPorDineroFurnitureQuedan() const;
    // Up to limitOfRows unowned shop items of the kind, in random order.
    std::vector<ItemIndividual> ObtenerItemsPorAd(int limitOfRows) const;
    std::vector<ItemIndividual> ObtenerItemsPorAdFurniture(int limitOfRows) const;
    std::vector<ItemIndividual> ObtenerItemsPorMundo(const std::string& mundo) const;
    // Names of the world's unowned items.
    std::vector<std::string> ObtenerItemsDesbloqueadoMundo(const std::string& mundo) const;
    std::vector<ItemIndividual> ObtenerItemsIndividualTienda() const;
    bool ExistsAvailableInstancesFromWorld(const std::string& world) const;
    bool AgregarDatosMundoPastelGoth();

private:
    DatabaseManager() = default;

    int CountUnowned(ItemIndividual::TipoItem tipo, const char* operation) const;
    std::vector<ItemIndividual> DrawUnowned(ItemIndividual::TipoItem tipo, int limitOfRows,
                                            const char* operation) const;
    bool AddTable(const char* collection, const std::map<int, double>& entries,
                  const char* operation);
};
