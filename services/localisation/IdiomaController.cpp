/*
 * Switches the game's language and hands out texts by group. A change goes to the localisation
 * core and to the saved data, renews the facade, then raises ChangingLanguage, whose listeners
 * fetch their texts again through GetStringsLanguage. The core must be switched before the event,
 * or listeners would read the previous language.
 */
#include "services/localisation/IdiomaController.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "services/localisation/Localization.h"

namespace {

constexpr const char* kSettingsAgeGateTitleKey = "GAME_SETTINGS_7";
constexpr const char* kSettingsAgeGateButtonKey = "GAME_SETTINGS_5";

void SelectInCore(int idioma) {
    if (Lexiwell::Localization* core = Lexiwell::Localization::Instance()) {
        core->SelectLanguage(idioma);
    }
}

// The age gate has no keys of its own and borrows two settings texts: position 0 is the title,
// position 1 the button.
std::vector<std::string> AgeGateTexts() {
    return {IDIOMA::Text(kSettingsAgeGateTitleKey), IDIOMA::Text(kSettingsAgeGateButtonKey)};
}

}  // namespace

void IdiomaController::Awake() {
    Registration::Claim(this);
    ManejadorDatos::Instance().obtenerIdioma();  // stores the first index on a first start
    idiomaActual = IDIOMA();
    EstablecerIdiomaMain();
}

void IdiomaController::CambiarIdioma(int idioma) {
    SelectInCore(idioma);
    ManejadorDatos::Instance().establecerIDIOMA(idioma);
    idiomaActual = IDIOMA();
    engine::Log::Info("idioma seleccionado: " + NombreIdioma(idioma));
    ChangingLanguage.Invoke();
}

// The dropdown position is used directly as the language index, so its options must stand in the
// order INGLES to JAPONES. Without a dropdown nothing is stored or raised.
void IdiomaController::CambiarIdioma() {
    engine::ui::Dropdown* dropdown = idiomaDropDown.get();
    if (!dropdown) {
        engine::Log::Warning("The language dropdown is not set on " + Describe());
        return;
    }
    int idioma = dropdown->value();
    ManejadorDatos::Instance().establecerIDIOMA(idioma);
    SelectInCore(idioma);
    idiomaActual = IDIOMA();
    ChangingLanguage.Invoke();
}

void IdiomaController::EstablecerIdiomaMain() {
    if (engine::ui::Dropdown* dropdown = idiomaDropDown.get()) {
        // A notifying set would come back through CambiarIdioma() and run a whole language change
        // just for showing the stored one.
        dropdown->SetValueWithoutNotify(ManejadorDatos::Instance().obtenerIdioma());
    }
}

std::vector<std::string> IdiomaController::GetStringsLanguage(typeText group) const {
    switch (group) {
        case typeText::Settings:
        case typeText::DressUp:
        case typeText::MergeGame:
        case typeText::Gameplay:
        case typeText::Store:
        case typeText::Tutorial:
        case typeText::LevelUp:
            return IDIOMA::GetTextosTraducidos(group, -1);
        case typeText::TermsofService:
            return idiomaActual.TERMS_OF_SERVICE();
        case typeText::AgeGate:
            return AgeGateTexts();
        default:
            return {};
    }
}

// Covers other groups than the list overload: Rewardedad and ExplainingReward are served only
// here, LevelUp and TermsofService only there.
std::string IdiomaController::GetStringsLanguage(typeText group, int index) const {
    switch (group) {
        case typeText::Settings:
        case typeText::DressUp:
        case typeText::MergeGame:
        case typeText::Gameplay:
        case typeText::Store:
        case typeText::Tutorial:
        case typeText::Rewardedad:
        case typeText::ExplainingReward:
            return IDIOMA::GetTextoTraducido(group, index);
        case typeText::AgeGate:
            return index == 0 || index == 1 ? AgeGateTexts()[static_cast<size_t>(index)]
                                            : std::string();
        default:
            return {};
    }
}

std::string IdiomaController::GetStringsDailyTaskDesc(TypeDailyTask kind, int index) const {
    if (kind == TypeDailyTask::Dressup) return idiomaActual.DATOS_DAILYTASK_DESCP_DRESSUP(index);
    if (kind == TypeDailyTask::Merge) return idiomaActual.DATOS_DAILYTASK_DESCP(index);
    return {};
}

std::string IdiomaController::NombreIdioma(int idioma) {
    static const char* const kNames[] = {"Ingles", "Espanol", "Portugues", "Arabe",
                                         "Chino",  "Ruso",    "Japones"};
    // JAPONES is the last valid index, so kNames must keep JAPONES + 1 entries: 6 gives "Japones",
    // 7 gives an empty string.
    if (idioma < 0 || idioma > JAPONES) return {};
    return kNames[idioma];
}
