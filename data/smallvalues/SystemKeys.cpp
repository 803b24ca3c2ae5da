#include "data/smallvalues/SystemKeys.h"

#include <algorithm>
#include <iterator>

#include "data/smallvalues/SmallValueKeys.h"

namespace {

// Keys of the other parts of the game, grouped by owner.
constexpr std::string_view kOtherKeys[] = {
    // saved-variable store
    "CollectionN",
    "CollectionN.unreadable",
    "Collection",
    "OldCollection",
    // privacy, age gate, boot and analytics
    "PlayerAge",
    "HasShownGDPR",
    "GDPROut",
    "CCPAOut",
    "GDPR_NonConsent",
    "CCPA_NonConsent",
    "MySessions",
    "TutorialFinished",
    "UserType",
    "HasiOS14PopupSent",
    "AppTrackingAskAgain",
    // ads
    "PremiumUser",
    "ADID",
    // popups
    "Current_Visited_Screen",
    "Last_Visited_Screen",
    // time manager
    "SnapShotDateTime",
    "SnapShotRealTime",
    "TIME_MANAGER_TEST",
    // cross-promotion
    "CrossPromoManager.configData",
    "CrossPromoManager.configTimeStamp",
    "CrossPromoManager.lastImpressionTimeStamp",
    // languages
    "Lexiwell.SelectedLanguage",
    "currentLanguage",
    "SAVED_LANGUAGE",
    // colour picker
    "Colores_addded_new",
    // small values nothing reads any more, still found in old saves
    "keyFechaReclamoDailyTasks",
    "Tiempo_EsperaDiario",
    "Tiempo_Espera",
    "MaximoNivelMergeDesbloqueado",
    "CargasDisponiblesParaSpawn",
    "RegalosDesbloqueados",
    "Mundos",
    "GuardarJuego",
    // QA kit and redeem codes
    "QA_MENU",
    "CEMS",
    "dUIToServer",
    "MasSnapShots",
    "timeToSnapshot",
    "branchId",
    "currBranchId",
    "lastSnapshotID",
    "SnapShotOriginal",
    "SnapShotRestores",
    "CodesUsed",
};

constexpr std::string_view kOtherFamilies[] = {
    "Total_Time_Spent_Looking_",  // + screen name
};

template <class List>
bool Lists(const List& keys, std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

template <class List>
bool PrefixOf(const List& families, std::string_view key) {
    return std::any_of(std::begin(families), std::end(families),
                       [&](std::string_view prefix) { return key.starts_with(prefix); });
}

}  // namespace

bool SystemKeys::Contains(std::string_view key) {
    // "<key>.unreadable" holds a damaged value set aside.
    return Lists(SmallValueKeys::kKeys, key) || Lists(kOtherKeys, key) ||
           PrefixOf(SmallValueKeys::kFamilies, key) || PrefixOf(kOtherFamilies, key) ||
           key.ends_with(".unreadable");
}
