#pragma once
// The player's small values, one preference key each (see SmallValueKeys.h):
// counters and switches as ints, times as text, records, lists and flags as
// the XML text of Helper. Every call reads or writes its key at once and
// nothing is cached, so any number of instances behave as one.
//
// Reads with a default give it when the key is absent and most also store it
// then. A value that is there but doesn't read is logged as an error; the
// read gives the default (or none) and nothing is written over it.
//
// Characters are stored under their own names, which share the key space
// with the rest of the game: a name the game uses as a key (SystemKeys) is
// refused by guardar, Cargar and borrar. Main loop only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/neighbours/CurrencyPerAdTimer.h"
#include "data/neighbours/OpcionTienda.h"
#include "data/neighbours/TutorialScene.h"
#include "data/records/CoinType.h"
#include "data/records/ColorPanel.h"
#include "data/records/ItemIndividual.h"
#include "data/records/Level.h"
#include "data/records/ObjetoDragable.h"
#include "data/records/Personaje.h"
#include "data/records/Personajes.h"
#include "data/records/RecordText.h"
#include "engine/core/DateTime.h"

class ManejadorDatos {
public:
    using Stickers = std::vector<std::shared_ptr<ObjetoDragable>>;

    // First purchases after which the first-purchase flag clears.
    static constexpr int cantidadMaxima = 3;
    // The world that is current before any other is chosen.
    static constexpr const char* _defaultPrimerMundo = "pastelgoth";

    static ManejadorDatos& Instance();
    ManejadorDatos() = default;

    // Whether `nombre` is a key the game uses for itself, so no character can have it.
    static bool EsClaveReservada(std::string_view nombre);

    // Last login: UTC "dd-MM-yyyy HH:mm:ss"; none before the first.
    std::optional<std::string> ObtenerFechaUltimoLogin();
    void GuardarFechaUltimoLogin();

    // Bubble-game cooldowns (local tick texts) and ready flags, per world.
    std::string obtenerTiempoEsperaGameplay(const std::string& nombreMundo);
    void actualizarTiempoEsperaGameplay(const std::string& tm, const std::string& nombreMundo);
    // The cooldown of each unlocked world, in world order.
    std::vector<std::string> obtenerTiempoEsperaGameplayMundosDisponibles();
    bool obtenerGameplayReady(const std::string& nombreMundo);
    void actualizarGameplayReady(bool isGameplayReady, const std::string& nombreMundo);
    // False when no unlocked world is ready, and when none is unlocked.
    bool IsAtLeastOneGameplayReady();

    // Level 0, experience 0, 100 to the next level, reward 10 until one is saved.
    Level LoadLevel();
    void SaveLevel(const Level& leveltoSave);

    // Shops. Clothig picks the clothing restock key, every other option the furniture one.
    std::string obtenerTiempoRestartTienda(OpcionTienda opt);
    void actualizarTiempoRestartTienda(const std::string& tm, OpcionTienda opt);
    std::optional<std::vector<ItemIndividual>> obtenerItemsCompraTienda();
    std::optional<std::vector<ItemIndividual>> obtenerItemsCompraFurniture();
    void SetItemsCompraTienda(const std::vector<ItemIndividual>& items);
    void SetItemsCompraFurniture(const std::vector<ItemIndividual>& items);
    int ObtenerCantidadArticulosComprados();
    // Counts one purchase; true once cantidadMaxima have been counted.
    bool sumarArticuloComprado();
    bool AunNoSeCompraronsXArticulos();
    bool ObtenerAlertaNuevosArticulos();
    void activarAlertaNuevosArticulos(bool valor);

    // Free currency per ad.
    std::optional<CurrencyPerAdTimer> obtenerTiempoEsperaVerAd(CoinType coinType);
    void actualizarTiempoEsperaVerAd(CoinType coinType, const CurrencyPerAdTimer& tm);

    std::string ObtenerNombreMundoActual();
    void EstablecerNombreMundoActual(const std::string& nombreMundoActual);

    // Counters.
    int obtenerAnuncios();
    void actualizarAnuncios();
    int ObtenerIndiceFotos();
    void aumentarIndiceFotos(int nuevo);
    // Characters saved: 0 at the first save, then one more each time.
    void aumentarContador();

    // Review prompt: shown once the highest cat level reaches the threshold.
    int obtenerContadorReview();
    void aumentarcontadorReview();
    bool mostrarParaEnviarReview();
    void NpMostrarEnviarReview();
    int gatosDesbloqueados();

    bool mostrarADS();
    void NoMostrarADS();

    // Tutorial flags: the global one, and one per run.
    bool mostrarTutorial();
    bool mostrarTutorial(TutorialScene tutorial);
    void noMostrarTutorial();
    void noMostrarTutorial(TutorialScene tutorial);

    void SetAge();
    bool GetAgeSet();

    int obtenerIdioma();
    void establecerIDIOMA(int IDIOMA);
    // Sound and music switches: 0 on, 1 muted.
    int obtenerSonido();
    void establecersonido(int SONIDO);
    int obtenerMusica();
    void establecerMusica(int SONIDO);

    // Daily-login reward: the UTC date of the last claim (today's local date
    // until one is made) and the next day of the cycle (-1 for a new player).
    engine::DateTime obtenerFechaDailyLog();
    void establecerFechaDailyLog();
    int obtenerDiaDailyLog();
    void establecerDiaDailyLog(int dia);

    // The chest's last opening, in the form its caller passes; "0" until then.
    std::string obtenerCofre();
    void actualizarCofre(const std::string& tm);

    // Saved characters. guardar gives false when nothing was stored (a
    // reserved name, or a write the store refused and keeps for later).
    bool guardar(const Personaje& p, const std::string& nombre);
    std::optional<Personaje> Cargar(const std::string& nombre);
    bool borrar(const std::string& nombre);
    // The names in save order.
    std::vector<std::string> ObtenerPersonajes();
    std::optional<Personaje> ObtenerUltimoPersonaje();
    void agregarpersonajes(const std::string& nombre);

    // The room. Each write gives false when it was not stored (the store
    // keeps it and writes it once it can); a damaged list it replaces is kept
    // once under "<key>.unreadable".
    bool guardarPersonajes(const Personajes& personajes);
    // None while no character was ever placed in the room.
    std::optional<Personajes> CargarPersonajes();
    bool guardarFondoEscena(const RecordText& nombre);
    bool guardarPisoEscena(const RecordText& nombre);
    RecordText obtenerFondoEscena();
    RecordText obtenerPisoEscena();
    bool guardarDrags(const Stickers& draglist);
    std::optional<Stickers> cargarDraggables();

    // The editor's saved colour palette, in the order the colours were added;
    // the first read of an absent palette stores an empty one. A palette that
    // doesn't read is kept once under "Colores_addded_new.unreadable" and a
    // new, empty one is started.
    std::vector<ColorPanel> ObtenerColores();
    // False when the colour was not stored (the store keeps it for later).
    bool agregarColor(const ColorPanel& color);
    // Removes the first record with the same four channels and type; false
    // when there is none or the change was not stored.
    bool borrarColor(const ColorPanel& color);
    // True once after a damaged palette was set aside and a new one started,
    // so the editor can tell the player.
    static bool TomarAvisoPaletaNueva();

private:
    bool ReadFlag(const std::string& key);
    // The name list, empty when absent; none when it doesn't read.
    std::optional<std::vector<std::string>> ReadNames();
    std::vector<std::string> NamesToChange(const char* operation);
};
