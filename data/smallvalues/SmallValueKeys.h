/*
 * Fixes the texts under which the player's values are found, and sorts them into complete keys
 * (kKeys) and prefixes (kFamilies). Saved data is looked up by these exact texts, so changing one
 * leaves the old value behind and the game reads its default instead. The tables are filled by
 * hand: a new constant has to be entered in the one that fits it.
 */
#pragma once
// The preference keys of the small-value store. The families are followed by
// a world name, a currency or a tutorial run.

#include <array>
#include <string_view>

struct SmallValueKeys {
    static constexpr const char* kFechaUltimoLogin = "FechaUltimoLogin";
    static constexpr const char* kLevel = "LevelKey";
    static constexpr const char* kRestockClothing = "FechaUltimoRestoreTiendaClothing";
    static constexpr const char* kRestockFurniture = "FechaUltimoRestoreTiendaFurniture";
    static constexpr const char* kFirstPurchases = "_KeyCompraPrimeros3Items";
    static constexpr const char* kFirstPurchasesPending = "_KeyCompraPrimeros3ItemsBool";
    static constexpr const char* kNewItemsAlert = "_KeyNuevosArticulosTienda";
    // This text is also the start of the furniture key below, so the two must be compared whole,
    // not by prefix.
    static constexpr const char* kClothingOffer = "itemIndividualTienda";
    static constexpr const char* kFurnitureOffer = "itemIndividualTiendaFurniture";
    static constexpr const char* kCurrentWorld = "NombreMundoActual";
    static constexpr const char* kAdRequests = "anuncios__disponibles";
    static constexpr const char* kPictureCount = "Screen_Shots";
    static constexpr const char* kCharactersSaved = "n_personajes_creados";
    static constexpr const char* kReviewThreshold = "contadorReview";
    static constexpr const char* kReviewPending = "mostrarReview";
    static constexpr const char* kShowAds = "mostrarADS";
    static constexpr const char* kAgeSet = "Age_Set";
    static constexpr const char* kLanguage = "ESTA_BLECER_IDIOMA";
    static constexpr const char* kDailyLogTime = "dailyLogTimeKey";
    static constexpr const char* kDailyLogDay = "dailyLogKey";
    static constexpr const char* kSound = "ESTA_BLECER_SONIDO";
    static constexpr const char* kMusic = "ESTA_BLECER_MUSICA";
    static constexpr const char* kChest = "Chest_Controller";
    // Holds only the names; each character's record is stored under its own name as the key.
    static constexpr const char* kCharacterNames = "personajes";
    // This list and the next are paired by index, so they have to be written together.
    static constexpr const char* kRoomNames = "personajesString_escena";
    static constexpr const char* kRoomPositions = "personajesVector3_escena";
    static constexpr const char* kRoomBackground = "fondo_escena";
    static constexpr const char* kRoomFloor = "PISO_escena_";
    static constexpr const char* kStickers = "drags_escena";

    // Followed by a world name, a currency member name, a tutorial run.
    static constexpr const char* kGameplayCooldown = "FechaUltimoGameplay";
    // The suffix follows without a separator: the world "pastelgoth" has the key
    // "GameplayReadypastelgoth".
    static constexpr const char* kGameplayReady = "GameplayReady";
    static constexpr const char* kAdTimer = "FechaUltimoAdVisto";
    static constexpr const char* kTutorial = "mostrarTutorial";  // alone: the global flag

    // The size is written out. An entry too many doesn't compile, but one too few does and leaves
    // an empty text at the end, so change the number along with the list.
    static constexpr std::array<std::string_view, 29> kKeys = {
        kFechaUltimoLogin,
        kLevel,
        kRestockClothing,
        kRestockFurniture,
        kFirstPurchases,
        kFirstPurchasesPending,
        kNewItemsAlert,
        kClothingOffer,
        kFurnitureOffer,
        kCurrentWorld,
        kAdRequests,
        kPictureCount,
        kCharactersSaved,
        kReviewThreshold,
        kReviewPending,
        kShowAds,
        kAgeSet,
        kLanguage,
        kDailyLogTime,
        kDailyLogDay,
        kSound,
        kMusic,
        kChest,
        kCharacterNames,
        kRoomNames,
        kRoomPositions,
        kRoomBackground,
        kRoomFloor,
        kStickers,
    };
    // kTutorial stands only here although it is also a key by itself, so a search of these
    // prefixes has to accept an empty suffix to find the global flag.
    static constexpr std::array<std::string_view, 4> kFamilies = {kGameplayCooldown, kGameplayReady,
                                                                  kAdTimer, kTutorial};
};
