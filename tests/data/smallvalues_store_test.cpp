/*
 * Drives ManejadorDatos over PlayerPrefs and checks both what a read returns and the exact text or
 * integer left under its key. Worlds and the highest cat come from the save instead, so the
 * fixture starts SaveManager before a test body runs. A plain read of damaged text logs it and
 * leaves it in place, while a save over a damaged character, room or draggable list first copies
 * it to a key ending in ".unreadable". Characters are stored under their own names, which is why
 * names that clash with the game's keys are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SaveManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FullDisk.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::SaveManager;
using tofflins::test::FullDisk;

namespace {

// Stored texts are compared whole, so this header and its line break are part of each expected XML
// value.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
const std::string kXmlTrue = kHead + "<boolean>true</boolean>";
const std::string kXmlFalse = kHead + "<boolean>false</boolean>";

class SmallValueStore : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Comes after the base SetUp and before the tests, because SetWorlds writes through
        // SaveManager.
        SaveManager::Initialize();
    }

    // Worlds as (name, unlocked), in document order.
    void SetWorlds(const std::vector<std::pair<std::string, bool>>& worlds) {
        // Builds the worlds document by hand with three members per world; the remaining ones take
        // their start values when it is read. Names go in unescaped, so they must not contain
        // quotes or backslashes.
        std::string json = "{\"mundos\":[";
        for (size_t i = 0; i < worlds.size(); ++i) {
            if (i) json += ",";
            json += "{\"_nombre\":\"" + worlds[i].first + "\",\"_indice\":" + std::to_string(i) +
                    ",\"_desbloqueado\":" + (worlds[i].second ? "true" : "false") + "}";
        }
        SaveManager::SetPersistentVariable<std::string>("Mundos", "Mundos", json + "]}");
    }

    // The current time as decimal ticks, the form the cooldown keys hold. Comparing it with a
    // stored value works as long as the clock stands still between the two calls.
    std::string NowTicks() { return engine::NumberText::FormatInt(DateTime::Now().Ticks()); }

    ManejadorDatos store;
};

// A read of an absent key is also a write: the default is stored under the key. Flags, numbers and
// lists are stored as XML, while the chest, world name and times are bare text.
TEST_F(SmallValueStore, ReadsOfAbsentKeysStoreTheirDefaults) {
    struct Case {
        const char* key;
        std::function<void()> read;
        std::string stored;
    };
    const std::string ticks = NowTicks();
    const Case texts[] = {
        {"GameplayReadystrawberry", [&] { EXPECT_TRUE(store.obtenerGameplayReady("strawberry")); },
         kXmlTrue},
        {"_KeyCompraPrimeros3ItemsBool", [&] { EXPECT_TRUE(store.AunNoSeCompraronsXArticulos()); },
         kXmlTrue},
        {"_KeyNuevosArticulosTienda", [&] { EXPECT_TRUE(store.ObtenerAlertaNuevosArticulos()); },
         kXmlTrue},
        {"mostrarADS", [&] { EXPECT_TRUE(store.mostrarADS()); }, kXmlTrue},
        {"mostrarTutorial", [&] { EXPECT_TRUE(store.mostrarTutorial()); }, kXmlTrue},
        {"ESTA_BLECER_IDIOMA", [&] { EXPECT_EQ(store.obtenerIdioma(), 0); },
         kHead + "<int>0</int>"},
        {"personajes", [&] { EXPECT_TRUE(store.ObtenerPersonajes().empty()); },
         kHead + "<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                 " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" />"},
        {"Chest_Controller", [&] { EXPECT_EQ(store.obtenerCofre(), "0"); }, "0"},
        {"NombreMundoActual", [&] { EXPECT_EQ(store.ObtenerNombreMundoActual(), "pastelgoth"); },
         "pastelgoth"},
        {"FechaUltimoGameplaystrawberry",
         [&] { EXPECT_EQ(store.obtenerTiempoEsperaGameplay("strawberry"), ticks); }, ticks},
        {"FechaUltimoRestoreTiendaClothing",
         [&] { EXPECT_EQ(store.obtenerTiempoRestartTienda(OpcionTienda::Clothig), ticks); }, ticks},
    };
    for (const auto& c : texts) {
        // Proves that the text checked below was put there by this read, so a case must not touch
        // the key of a later one.
        ASSERT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        c.read();
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.stored) << c.key;
    }

    struct IntCase {
        const char* key;
        std::function<int()> read;
        int stored;
    };
    const IntCase ints[] = {
        {"_KeyCompraPrimeros3Items", [&] { return store.ObtenerCantidadArticulosComprados(); }, 0},
        {"anuncios__disponibles", [&] { return store.obtenerAnuncios(); }, 0},
        {"Screen_Shots", [&] { return store.ObtenerIndiceFotos(); }, 0},
        {"contadorReview", [&] { return store.obtenerContadorReview(); }, 10},
        {"dailyLogKey", [&] { return store.obtenerDiaDailyLog(); }, -1},
        {"ESTA_BLECER_SONIDO", [&] { return store.obtenerSonido(); }, 0},
        {"ESTA_BLECER_MUSICA", [&] { return store.obtenerMusica(); }, 0},
    };
    for (const auto& c : ints) {
        ASSERT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.read(), c.stored) << c.key;
        ASSERT_TRUE(PlayerPrefs::HasKey(c.key)) << c.key;
        // The odd fallback of 12345 keeps a value that can't be read as an integer from passing
        // for an expected 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.stored) << c.key;
    }
}

// The counterpart of the test above: these reads must leave no trace, so that an absent key goes
// on meaning that nothing was saved yet.
TEST_F(SmallValueStore, SomeReadsGiveTheirDefaultWithoutStoringIt) {
    EXPECT_EQ(store.LoadLevel(), Level(0, 0, 100, 10));
    EXPECT_FALSE(store.ObtenerFechaUltimoLogin());
    EXPECT_FALSE(store.obtenerTiempoEsperaVerAd(CoinType::PremiumCurrency));
    EXPECT_FALSE(store.obtenerItemsCompraTienda());
    EXPECT_FALSE(store.obtenerItemsCompraFurniture());
    EXPECT_FALSE(store.cargarDraggables());
    EXPECT_FALSE(store.CargarPersonajes());
    EXPECT_FALSE(store.ObtenerUltimoPersonaje());
    // An absent background or floor reads as an empty string. A stored "no background" reads as
    // nullopt instead, as the room test below shows.
    EXPECT_EQ(store.obtenerFondoEscena(), "");
    EXPECT_EQ(store.obtenerPisoEscena(), "");
    EXPECT_FALSE(store.GetAgeSet());
    DateTime today = store.obtenerFechaDailyLog();
    EXPECT_EQ(today, DateTime::Now().Date());
    // With nothing stored the day comes from the local clock and has no UTC mark, whereas a stored
    // day comes back as Utc.
    EXPECT_EQ(today.Kind(), DateTimeKind::Unspecified);
    for (const char* key : {"LevelKey", "FechaUltimoLogin", "FechaUltimoAdVistoPremiumCurrency",
                            "itemIndividualTienda", "itemIndividualTiendaFurniture", "drags_escena",
                            "personajesString_escena", "personajes", "fondo_escena", "PISO_escena_",
                            "dailyLogTimeKey", "Age_Set"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
}

TEST_F(SmallValueStore, CountersAndFlagsFollowTheirRules) {
    std::vector<bool> reached;
    std::vector<bool> pending;
    for (int i = 0; i < 4; ++i) {
        // The third purchase is the turning point: counts 1 and 2 give false, 3 and 4 give true,
        // and the pending flag is the exact opposite. The count itself goes on to 4.
        reached.push_back(store.sumarArticuloComprado());
        pending.push_back(store.AunNoSeCompraronsXArticulos());
    }
    EXPECT_EQ(reached, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(pending, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(PlayerPrefs::GetInt("_KeyCompraPrimeros3Items"), 4);

    store.actualizarAnuncios();
    store.actualizarAnuncios();
    EXPECT_EQ(store.obtenerAnuncios(), 2);

    store.aumentarcontadorReview();
    // Nothing had stored the threshold yet, so the step of 10 is added to its default of 10.
    EXPECT_EQ(PlayerPrefs::GetInt("contadorReview"), 20);

    store.SetAge();
    EXPECT_TRUE(store.GetAgeSet());
    EXPECT_EQ(PlayerPrefs::GetInt("Age_Set"), 1);

    store.GuardarFechaUltimoLogin();
    EXPECT_EQ(store.ObtenerFechaUltimoLogin(), DateTime::UtcNow().ToString("dd-MM-yyyy HH:mm:ss"));
}

TEST_F(SmallValueStore, CountersStopAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    PlayerPrefs::SetInt("_KeyCompraPrimeros3Items", kMax);
    store.sumarArticuloComprado();
    EXPECT_EQ(PlayerPrefs::GetInt("_KeyCompraPrimeros3Items"), kMax);
    PlayerPrefs::SetInt("anuncios__disponibles", kMax);
    store.actualizarAnuncios();
    EXPECT_EQ(PlayerPrefs::GetInt("anuncios__disponibles"), kMax);
    // Adding the step of 10 to kMax - 3 would pass the int limit, so the threshold stops at kMax.
    // Signed overflow would be undefined behaviour in C++.
    PlayerPrefs::SetInt("contadorReview", kMax - 3);
    store.aumentarcontadorReview();
    EXPECT_EQ(PlayerPrefs::GetInt("contadorReview"), kMax);
    store.aumentarContador();  // stores its first count
    // This counter is kept as XML text and not as a PlayerPrefs integer, so the limit has to be
    // planted as a string.
    engine::PlayerPrefs::SetString("n_personajes_creados",
                                   kHead + "<int>" + std::to_string(kMax) + "</int>");
    store.aumentarContador();
    EXPECT_EQ(PlayerPrefs::GetString("n_personajes_creados"),
              kHead + "<int>" + std::to_string(kMax) + "</int>");
}

TEST_F(SmallValueStore, ReviewPromptWaitsForTheThresholdUntilAnswered) {
    // The threshold defaults to 10 and is inclusive: a highest cat of 9 doesn't prompt, 10 does.
    ASSERT_TRUE(DatabaseManager::Instance().ActualizarGatoMaximo(9));
    EXPECT_FALSE(store.mostrarParaEnviarReview());
    ASSERT_TRUE(DatabaseManager::Instance().ActualizarGatoMaximo(10));
    EXPECT_TRUE(store.mostrarParaEnviarReview());
    // Asking whether to prompt must not record an answer. Just the player's reply stores the flag,
    // and from then on even a highest cat of 40 doesn't prompt.
    EXPECT_FALSE(PlayerPrefs::HasKey("mostrarReview"));
    store.NpMostrarEnviarReview();
    EXPECT_EQ(PlayerPrefs::GetString("mostrarReview"), kXmlFalse);
    ASSERT_TRUE(DatabaseManager::Instance().ActualizarGatoMaximo(40));
    EXPECT_FALSE(store.mostrarParaEnviarReview());
}

TEST_F(SmallValueStore, ShopOptionChoosesTheRestockKey) {
    // The premium option has no restock key of its own and shares the furniture one.
    const std::pair<OpcionTienda, const char*> cases[] = {
        {OpcionTienda::Clothig, "FechaUltimoRestoreTiendaClothing"},
        {OpcionTienda::Furniture, "FechaUltimoRestoreTiendaFurniture"},
        {OpcionTienda::PremiumCurrency, "FechaUltimoRestoreTiendaFurniture"},
    };
    for (const auto& [option, key] : cases) {
        store.actualizarTiempoRestartTienda("42", option);
        EXPECT_EQ(PlayerPrefs::GetString(key), "42") << key;
        EXPECT_EQ(store.obtenerTiempoRestartTienda(option), "42") << key;
        // Two options use the same key, so it is removed to keep the second from passing on the
        // first one's value.
        PlayerPrefs::DeleteKey(key);
    }
}

TEST_F(SmallValueStore, EachTutorialRunHasItsOwnFlag) {
    const std::pair<TutorialScene, const char*> runs[] = {
        {TutorialScene::Tutorial_Dressup, "mostrarTutorialTutorial_Dressup"},
        {TutorialScene::Tutorial_Dressup_SecondPart, "mostrarTutorialTutorial_Dressup_SecondPart"},
        {TutorialScene::Tutorial_Gameplay, "mostrarTutorialTutorial_Gameplay"},
        {TutorialScene::Tutorial_MergeGame, "mostrarTutorialTutorial_MergeGame"},
        {TutorialScene::Tutorial_Dressup_ThirdPart, "mostrarTutorialTutorial_Dressup_ThirdPart"},
    };
    // The key is "mostrarTutorial" followed by the scene's enumerator name. Renaming an enumerator
    // without keeping its key would show a finished tutorial again.
    for (const auto& [run, key] : runs) {
        EXPECT_TRUE(store.mostrarTutorial(run)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key), kXmlTrue) << key;
    }
    store.noMostrarTutorial(TutorialScene::Tutorial_MergeGame);
    EXPECT_EQ(PlayerPrefs::GetString("mostrarTutorialTutorial_MergeGame"), kXmlFalse);
    EXPECT_FALSE(store.mostrarTutorial(TutorialScene::Tutorial_MergeGame));
    EXPECT_TRUE(store.mostrarTutorial(TutorialScene::Tutorial_Gameplay));
    // The call without a scene has its own key. Switching off one scene leaves it on, and
    // switching it off leaves the scenes as they were.
    EXPECT_TRUE(store.mostrarTutorial());
    store.noMostrarTutorial();
    EXPECT_FALSE(store.mostrarTutorial());
    EXPECT_TRUE(store.mostrarTutorial(TutorialScene::Tutorial_Dressup));
}

TEST_F(SmallValueStore, DailyLogKeepsTheUtcDay) {
    // At an offset of +2 the local time is already 01:30 on 2 May, so a day taken from local time
    // would be stored as the 2nd and not as the 1st.
    wall().Set(DateTime(2024, 5, 1, 23, 30, 0, DateTimeKind::Utc));
    wall().SetLocalOffset(engine::TimeSpan::FromHours(2));
    store.establecerFechaDailyLog();
    EXPECT_EQ(PlayerPrefs::GetString("dailyLogTimeKey"),
              kHead + "<dateTime>2024-05-01T00:00:00Z</dateTime>");
    DateTime claimed = store.obtenerFechaDailyLog();
    EXPECT_EQ(claimed, DateTime(2024, 5, 1));
    // The Z in the stored text brings the day back marked as Utc.
    EXPECT_EQ(claimed.Kind(), DateTimeKind::Utc);
}

TEST_F(SmallValueStore, ReadinessAndCooldownsFollowTheUnlockedWorlds) {
    SetWorlds({});
    EXPECT_FALSE(store.IsAtLeastOneGameplayReady());
    SetWorlds({{"strawberry", false}, {"flower", false}});
    EXPECT_FALSE(store.IsAtLeastOneGameplayReady());
    // A locked world's flag isn't read at all. Reading it would have stored a default and created
    // this key.
    EXPECT_FALSE(PlayerPrefs::HasKey("GameplayReadystrawberry"));

    SetWorlds({{"strawberry", false}, {"flower", true}, {"asiatic", true}});
    // Flower is unlocked but not ready, so the answer depends on asiatic. Its flag is absent,
    // counts as true, and is stored by the check.
    store.actualizarGameplayReady(false, "flower");
    EXPECT_TRUE(store.IsAtLeastOneGameplayReady());
    EXPECT_EQ(PlayerPrefs::GetString("GameplayReadyasiatic"), kXmlTrue);
    EXPECT_FALSE(PlayerPrefs::HasKey("GameplayReadystrawberry"));
    store.actualizarGameplayReady(false, "asiatic");
    EXPECT_FALSE(store.IsAtLeastOneGameplayReady());

    // The list follows the order of the unlocked worlds: flower gives its "7", and asiatic has no
    // time yet, so it gives the present and stores it. Strawberry is locked and adds no entry.
    store.actualizarTiempoEsperaGameplay("7", "flower");
    EXPECT_EQ(store.obtenerTiempoEsperaGameplayMundosDisponibles(),
              (std::vector<std::string>{"7", NowTicks()}));
    EXPECT_EQ(PlayerPrefs::GetString("FechaUltimoGameplayasiatic"), NowTicks());
}

TEST_F(SmallValueStore, RecordsAndListsComeBackAsStored) {
    store.SaveLevel(Level(3, 40, 250, 15));
    EXPECT_EQ(store.LoadLevel(), Level(3, 40, 250, 15));

    CurrencyPerAdTimer timer;
    timer.totalTime = 90.5f;
    // This value is beyond 2^53, so a detour through a double would lose the final 1.
    timer.lastTimeUsed = 638000000000000001ull;
    timer.coinType = CoinType::StandardCurrency;
    store.actualizarTiempoEsperaVerAd(CoinType::StandardCurrency, timer);
    EXPECT_TRUE(PlayerPrefs::HasKey("FechaUltimoAdVistoStandardCurrency"));
    EXPECT_EQ(store.obtenerTiempoEsperaVerAd(CoinType::StandardCurrency), timer);

    std::vector<ItemIndividual> offer{ItemIndividual(4, "sillonCompra_1", "sillon", 100, false,
                                                     "random",
                                                     ItemIndividual::TipoItem::AdFurniture)};
    store.SetItemsCompraFurniture(offer);
    auto read = store.obtenerItemsCompraFurniture();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().precio, 100);
    EXPECT_EQ(read->front().tipo, ItemIndividual::TipoItem::AdFurniture);
    // Furniture and clothing offers have separate keys, so saving one must not make the other
    // appear.
    EXPECT_FALSE(store.obtenerItemsCompraTienda());

    store.guardarDrags({std::make_shared<ObjetoDragable>(1, 2, "sol"),
                        std::make_shared<ObjetoDragableLetra>(3, 4, "caja", "nube", "hola")});
    auto drags = store.cargarDraggables();
    ASSERT_TRUE(drags);
    ASSERT_EQ(drags->size(), 2u);
    // The list holds base pointers, so the stored form has to record which kind an object is. The
    // first must not come back as a letter, and the second must.
    EXPECT_EQ(dynamic_cast<ObjetoDragableLetra*>((*drags)[0].get()), nullptr);
    ASSERT_NE(dynamic_cast<ObjetoDragableLetra*>((*drags)[1].get()), nullptr);
}

// A damaged list of characters is kept aside once and a new list started, so
// each save still keeps the player's new character.
TEST_F(SmallValueStore, ADamagedCharacterListIsSetAsideAndTheNewCharacterSaved) {
    // The text breaks off inside a name, as a write that was cut short would leave it.
    const std::string damaged = kHead + "<ArrayOfString><string>Ol";
    PlayerPrefs::SetString("personajes", damaged);
    logs().Clear();
    EXPECT_TRUE(store.guardar(Personaje("Ana"), "Ana"));
    EXPECT_EQ(PlayerPrefs::GetString("personajes.unreadable"), damaged);
    EXPECT_TRUE(logs().ContainsSubstring("guardar: the list of characters doesn't read"));
    EXPECT_EQ(store.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
    // A character's record sits under its own name, apart from the list of names, so both have to
    // be stored for it to load.
    EXPECT_TRUE(store.Cargar("Ana"));

    PlayerPrefs::SetString("personajes", kHead + "<boolean>tr");  // damaged again
    // The second damaged list is dropped without a copy, because the key for the copy is already
    // taken and the first damage is what it keeps.
    EXPECT_TRUE(store.guardar(Personaje("Bea"), "Bea"));
    EXPECT_EQ(store.ObtenerPersonajes(), std::vector<std::string>{"Bea"});
    EXPECT_EQ(PlayerPrefs::GetString("personajes.unreadable"), damaged) << "kept once";
    EXPECT_TRUE(store.borrar("Bea"));
    EXPECT_TRUE(store.ObtenerPersonajes().empty());
    // Deleting removes the record under the character's name as well as the name in the list.
    EXPECT_FALSE(PlayerPrefs::HasKey("Bea"));
}

// Damaged text is reported and left alone; the read gives its default.
TEST_F(SmallValueStore, DamagedTextIsLoggedAndNeverWrittenOver) {
    struct Case {
        const char* key;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"GameplayReadyflower", [&] { EXPECT_TRUE(store.obtenerGameplayReady("flower")); }},
        {"mostrarADS", [&] { EXPECT_TRUE(store.mostrarADS()); }},
        {"LevelKey", [&] { EXPECT_EQ(store.LoadLevel(), Level(0, 0, 100, 10)); }},
        {"ESTA_BLECER_IDIOMA", [&] { EXPECT_EQ(store.obtenerIdioma(), 0); }},
        {"personajes", [&] { EXPECT_TRUE(store.ObtenerPersonajes().empty()); }},
        {"personajesString_escena", [&] { EXPECT_FALSE(store.CargarPersonajes()); }},
        {"itemIndividualTienda", [&] { EXPECT_FALSE(store.obtenerItemsCompraTienda()); }},
        {"mostrarReview", [&] { EXPECT_FALSE(store.mostrarParaEnviarReview()); }},
        {"dailyLogTimeKey", [&] { EXPECT_EQ(store.obtenerFechaDailyLog(), DateTime::Today()); }},
        {"n_personajes_creados", [&] { store.aumentarContador(); }},
    };
    // The element is cut off, so this one text fails for each kind of reader in the table,
    // whatever type it expects.
    const std::string damaged = kHead + "<boolean>tr";
    for (const auto& c : cases) {
        // The text is planted again per case because the keys differ, and the cleared log ties the
        // message to this read.
        PlayerPrefs::SetString(c.key, damaged);
        logs().Clear();
        c.read();
        EXPECT_TRUE(logs().ContainsSubstring(std::string("\"") + c.key + "\"")) << c.key;
        // Reading the character list leaves damage in place too. Setting it aside is the work of
        // guardar.
        EXPECT_EQ(PlayerPrefs::GetString(c.key), damaged) << c.key;
    }
}

TEST_F(SmallValueStore, CharactersKeepSaveOrderAndTheirCount) {
    EXPECT_TRUE(store.guardar(Personaje("A"), "A"));
    // The first save creates the counter at 0 and does not count itself.
    EXPECT_EQ(PlayerPrefs::GetString("n_personajes_creados"), kHead + "<int>0</int>");
    Personaje b("B");
    b.x = 2.5f;
    EXPECT_TRUE(store.guardar(b, "B"));
    EXPECT_TRUE(store.guardar(Personaje("A"), "A"));
    // Saves are counted, not different characters: A gives 0, B gives 1, and saving A again gives
    // 2.
    EXPECT_EQ(PlayerPrefs::GetString("n_personajes_creados"), kHead + "<int>2</int>");
    // Saving A again keeps its first place, so B is still the latest character.
    EXPECT_EQ(store.ObtenerPersonajes(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store.ObtenerUltimoPersonaje(), b);
    EXPECT_TRUE(store.borrar("B"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    EXPECT_EQ(store.ObtenerUltimoPersonaje(), Personaje("A"));
    EXPECT_TRUE(store.borrar("A"));
    EXPECT_FALSE(store.ObtenerUltimoPersonaje());
}

TEST_F(SmallValueStore, NamesTheGameUsesAsKeysAreRefused) {
    store.guardar(Personaje("Ana"), "Ana");
    store.SaveLevel(Level(2, 0, 100, 10));
    // Copies taken before the attempts, since a character stored under one of these names would
    // overwrite the list, the level or the whole save.
    const std::string names = PlayerPrefs::GetString("personajes");
    const std::string level = PlayerPrefs::GetString("LevelKey");
    const std::string save = PlayerPrefs::GetString("CollectionN");
    // The list mixes whole keys with keys made from a stem, such as "mostrarTutorialAnything", and
    // ends with the empty name. Saving, deleting and loading must all refuse, because a delete
    // would be as harmful as a save.
    for (const char* name : {"personajes", "LevelKey", "CollectionN", "GameplayReadyflower",
                             "mostrarTutorialAnything", "FechaUltimoAdVistoX", ""}) {
        EXPECT_FALSE(store.guardar(Personaje(name), name)) << name;
        EXPECT_FALSE(store.borrar(name)) << name;
        EXPECT_FALSE(store.Cargar(name)) << name;
    }
    EXPECT_EQ(PlayerPrefs::GetString("personajes"), names);
    EXPECT_EQ(PlayerPrefs::GetString("LevelKey"), level);
    EXPECT_EQ(PlayerPrefs::GetString("CollectionN"), save);
    EXPECT_TRUE(logs().ContainsSubstring("\"LevelKey\" cannot name a character"));
}

TEST_F(SmallValueStore, RoomKeepsItsOrderAndLoadsDespiteBadEntries) {
    store.guardarFondoEscena(std::string("fondo_3"));
    // A background alone doesn't make a room; loading needs the list of characters.
    EXPECT_FALSE(store.CargarPersonajes());

    Personajes room;
    auto& lista = room.personajesLista.emplace();
    lista.Add("Ana", {1, 2, 0});
    lista.Add("Ben", {3, 4, 0});
    lista.Add("Cid", {5, 6, 0});
    lista.Remove("Ana");
    lista.Add("Ana", {7, 8, 0});  // takes its old place back
    room.fondo = "fondo_1";
    store.guardarPersonajes(room);
    store.guardarPisoEscena(std::string("piso_2"));
    auto read = store.CargarPersonajes();
    ASSERT_TRUE(read && read->personajesLista);
    auto entries = read->personajesLista->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Ana's removal freed the first place and adding her again filled it, so the stored order is
    // Ana, Ben, Cid and not Ben, Cid, Ana.
    EXPECT_EQ(entries[0].first, "Ana");
    EXPECT_EQ(entries[0].second, engine::Vector3(7, 8, 0));
    EXPECT_EQ(entries[2].first, "Cid");
    EXPECT_EQ(read->fondo, "fondo_1");
    // The floor is saved by its own call but is read as part of the room.
    EXPECT_EQ(read->piso, "piso_2");

    // A name twice keeps its first place, a name without a position is left out.
    PlayerPrefs::SetString("personajesString_escena",
                           Helper::Serialize(std::vector<std::string>{"Ana", "Ben", "Ana", "Cid"}));
    // Three positions for four names, paired by index: the second Ana goes with {3, 3, 0} and is
    // dropped along with it, and Cid at index 3 has no partner.
    PlayerPrefs::SetString(
        "personajesVector3_escena",
        Helper::Serialize(std::vector<engine::Vector3>{{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}));
    logs().Clear();
    read = store.CargarPersonajes();
    ASSERT_TRUE(read && read->personajesLista);
    entries = read->personajesLista->Entries();
    // Bad entries cost just themselves. Ana keeps {1, 1, 0}, Ben keeps {2, 2, 0}, and the log
    // tells what was left out.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string, engine::Vector3>{"Ana", {1, 1, 0}}));
    EXPECT_EQ(entries[1], (std::pair<std::string, engine::Vector3>{"Ben", {2, 2, 0}}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "CargarPersonajes: \"Ana\" is listed twice, the first is kept"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "CargarPersonajes: \"Cid\" has no position, it is left out"));

    // Storing nullopt is different from storing nothing: it reads back as nullopt and not as the
    // empty string of an absent key.
    store.guardarFondoEscena(std::nullopt);
    EXPECT_EQ(store.obtenerFondoEscena(), std::nullopt);
}

// A damaged room list is kept aside once, and said in the log, before the
// room's next save writes a new one over it.
TEST_F(SmallValueStore, DamagedRoomListsAreKeptAsideOnceBeforeTheyAreReplaced) {
    struct Case {
        std::string key;
        std::function<void()> save;
    };
    Personajes room;
    room.personajesLista.emplace().Add("Ana", {1, 2, 0});
    const Case cases[] = {
        {"personajesString_escena", [&] { EXPECT_TRUE(store.guardarPersonajes(room)); }},
        {"personajesVector3_escena", [&] { EXPECT_TRUE(store.guardarPersonajes(room)); }},
        {"drags_escena", [&] { EXPECT_TRUE(store.guardarDrags({})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string damaged = kHead + "<ArrayOfString><string>Ol";
        PlayerPrefs::SetString(c.key, damaged);
        logs().Clear();
        c.save();
        EXPECT_EQ(PlayerPrefs::GetString(c.key + ".unreadable"), damaged);
        EXPECT_TRUE(logs().ContainsSubstring("\"" + c.key + "\" doesn't read; it is kept under \"" +
                                             c.key + ".unreadable\""));
        // A different damaged text is used the second time, so the check below can tell whether
        // the first copy was replaced.
        PlayerPrefs::SetString(c.key, kHead + "<boolean>tr");  // damaged again
        c.save();
        EXPECT_EQ(PlayerPrefs::GetString(c.key + ".unreadable"), damaged) << "kept once";
        c.save();  // a readable list is simply replaced
    }
    auto read = store.CargarPersonajes();
    ASSERT_TRUE(read && read->personajesLista);
    EXPECT_EQ(read->personajesLista->Entries().size(), 1u);
    // A key holding a copy is reserved as well, or a character with that name could overwrite what
    // was kept.
    EXPECT_TRUE(ManejadorDatos::EsClaveReservada("drags_escena.unreadable"));
}

// A damaged palette is kept aside, the player is told once, and a new
// palette takes the next colours.
TEST_F(SmallValueStore, ADamagedPaletteIsKeptAsideAndANewOneStarted) {
    const std::string damaged = kHead + "<ArrayOfColorPanel><ColorPanel><color>";
    PlayerPrefs::SetString("Colores_addded_new", damaged);
    // No palette has been read yet, so there is no notice to give. The damage is found by the read
    // that follows.
    EXPECT_FALSE(ManejadorDatos::TomarAvisoPaletaNueva());
    // Here the read itself moves the damage aside, whereas the character and room lists wait for a
    // save.
    EXPECT_TRUE(store.ObtenerColores().empty());
    EXPECT_EQ(PlayerPrefs::GetString("Colores_addded_new.unreadable"), damaged);
    EXPECT_TRUE(logs().ContainsSubstring("it is kept under \"Colores_addded_new.unreadable\""));
    // Taking the notice also clears it, so a caller that asks must show it to the player.
    EXPECT_TRUE(ManejadorDatos::TomarAvisoPaletaNueva());
    EXPECT_FALSE(ManejadorDatos::TomarAvisoPaletaNueva()) << "told once";

    ColorPanel red({1, 0, 0, 1}, 0);
    EXPECT_TRUE(store.agregarColor(red));
    EXPECT_EQ(store.ObtenerColores(), std::vector<ColorPanel>{red});
    // Adding to the new palette is an ordinary write: it raises no second notice and leaves the
    // kept copy alone.
    EXPECT_FALSE(ManejadorDatos::TomarAvisoPaletaNueva());
    EXPECT_EQ(PlayerPrefs::GetString("Colores_addded_new.unreadable"), damaged);
}

// Every small-value write says whether it was stored. One the disk refused
// is still what the game reads, and it is stored by the quit path.
TEST_F(SmallValueStore, WritesTheDiskRefusesAreReportedKeptAndStoredOnQuit) {
    Personajes room;
    room.personajesLista.emplace().Add("Ana", {3, 4, 0});
    room.fondo = "fondo_2";
    ColorPanel blue({0, 0, 1, 1}, 1);
    {
        // Writes are refused while this object lives, so the braces set how long the disk is full.
        FullDisk full;
        // False means not stored on disk, not that the change was rejected. The reads further down
        // still see each change.
        EXPECT_FALSE(store.guardar(Personaje("Ana"), "Ana"));
        EXPECT_FALSE(store.guardarPersonajes(room));
        EXPECT_FALSE(store.guardarDrags({std::make_shared<ObjetoDragable>(1, 2, "sol")}));
        EXPECT_FALSE(store.guardarPisoEscena(std::string("piso_1")));
        EXPECT_FALSE(store.agregarColor(blue));
        // The game goes on with what the player did.
        EXPECT_EQ(store.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
        EXPECT_TRUE(store.Cargar("Ana"));
        // The background was never saved on its own; it comes from the room whose save was
        // refused.
        EXPECT_EQ(store.obtenerFondoEscena(), "fondo_2");
        EXPECT_EQ(store.ObtenerColores(), std::vector<ColorPanel>{blue});
    }
    // Restart leaves through the quit path and no save is repeated here, so what is read
    // afterwards can only come from the writes held back earlier.
    Restart();  // before any retry: the quit path stores it
    EXPECT_EQ(store.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
    EXPECT_TRUE(store.Cargar("Ana"));
    auto read = store.CargarPersonajes();
    ASSERT_TRUE(read && read->personajesLista);
    // The room's list, background and floor were refused in two separate calls, and all of them
    // have to arrive, or the player would find a half-restored room.
    EXPECT_EQ(read->personajesLista->Entries().size(), 1u);
    EXPECT_EQ(read->fondo, "fondo_2");
    EXPECT_EQ(store.obtenerPisoEscena(), "piso_1");
    ASSERT_TRUE(store.cargarDraggables());
    EXPECT_EQ(store.cargarDraggables()->size(), 1u);
    EXPECT_EQ(store.ObtenerColores(), std::vector<ColorPanel>{blue});
}

}  // namespace
