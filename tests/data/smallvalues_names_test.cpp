/*
 * Checks which texts the character-name rule refuses and which PlayerPrefs keys SystemKeys
 * reserves, the two lists that keep a typed name from colliding with the game's own names.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/neighbours/ControlJuego.h"
#include "data/smallvalues/SystemKeys.h"
#include "framework/save/SaveManager.h"

using Quorlin::VarnoxFramework::SaveManager;

namespace {

TEST(CharacterNames, EditorRuleRefusesLayerNamesPunctuationAndBlanks) {
    for (const char* accepted : {"Ana", "Ana María", "Ojos", "Luna:2", "Gato 7"}) {
        EXPECT_FALSE(ControlJuegoBase::hasSpecialChar(accepted)) << accepted;
    }
    // The rule is case-sensitive: "ojos" is refused while "Ojos" passes above. Blank means more
    // than spaces, since a tab with a no-break space is refused too.
    for (const char* refused : {"ojos", "manos", "a/b", "Luna.", "x_y", "a-b", "£5", "pre€", "«hi",
                                "", "   ", "\t\u00A0"}) {
        EXPECT_TRUE(ControlJuegoBase::hasSpecialChar(refused)) << refused;
    }
}

TEST(CharacterNames, SystemKeysCoverEveryPartOfTheGame) {
    // Some entries are fixed keys and others are a key's stem with a world, currency or scene
    // added, such as "GameplayReadystrawberry".
    const std::string reserved[] = {
        SaveManager::kCollectionKey,
        SaveManager::kUnreadableKey,
        SaveManager::kLegacyKey,
        SaveManager::kLegacyBackupKey,
        "SnapShotDateTime",
        "SnapShotRealTime",
        "TIME_MANAGER_TEST",
        "personajes",
        "LevelKey",
        "PISO_escena_",
        "Colores_addded_new",
        "PlayerAge",
        "Lexiwell.SelectedLanguage",
        "CodesUsed",
        "SnapShotRestores",
        "QA_MENU",
        "GameplayReadystrawberry",
        "FechaUltimoGameplayX",
        "FechaUltimoAdVistoCatCurrency",
        "mostrarTutorial",
        "mostrarTutorialTutorial_Gameplay",
        "Total_Time_Spent_Looking_Main",
    };
    for (const auto& key : reserved) EXPECT_TRUE(SystemKeys::Contains(key)) << key;
    // These mark the edge of the reservation: matching is case-sensitive, and a shortened form
    // such as "mostrar" or "Personaje" stays free for a player.
    for (const char* free : {"Ana", "levelkey", "Gameplay", "mostrar", "Personaje"}) {
        EXPECT_FALSE(SystemKeys::Contains(free)) << free;
    }
}

}  // namespace
