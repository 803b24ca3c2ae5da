/*
 * Runs the settings panel. Opening it draws the switch sprites from AudioManager, fills the
 * labels, subscribes to language changes and holds the bubble game; closing it undoes the last
 * two. The buttons update their sprite and then pass the change to AudioManager, which owns the
 * state.
 */
#include "services/audio/SettingsController.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioManager.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/Localization.h"

// The order must match the label positions, because SetText pairs texts with labels by index
// alone.
std::vector<std::string> SettingsController::textos_prueba() {
    return {"SETTINGS",         "Music",
            "Sounds",           "Privacy Policy",
            "Terms of service", "Developed by " + engine::Settings::GetString(kDeveloperSetting),
            "LANGUAGE"};
}

std::vector<std::string> SettingsController::TextosTraducidos() {
    // Without a Localization instance there are no tables to read, so the English texts are used.
    if (!Lexiwell::Localization::Instance()) return textos_prueba();
    IDIOMA texts;
    std::vector<std::string> labels;
    // The loop runs from 0 to 6 and so fills all seven positions, including DEVELOPED_BY at 5,
    // which is replaced below.
    for (int i = TITULO_SETTINGS; i <= LANGUAGE; ++i)
        labels.push_back(texts.DATOS_DE_CONFIGURACION(i));
    // The settings group's sixth entry is the age gate's "Continue"; the credit line has its own
    // key with the studio's name as its argument.
    labels[DEVELOPED_BY] = Lexiwell::Localization::Instance()->GetFormat(
        kDevelopedByKey,
        {Lexiwell::CompositeFormat::Argument(engine::Settings::GetString(kDeveloperSetting))});
    return labels;
}

void SettingsController::OnEnable() {
    SetSoundButtons();
    SetText();
    // Subscribed under this component, the same key OnDisable uses to remove it, so a closed panel
    // is no longer called on a language change.
    if (Lexiwell::Localization* core = Lexiwell::Localization::Instance())
        core->AddOnLocalizeEvent(*this, [this] { SetText(); });
    HoldTheGame(true);
}

void SettingsController::OnDisable() {
    if (Lexiwell::Localization* core = Lexiwell::Localization::Instance())
        core->RemoveOnLocalizeEvent(*this);
    HoldTheGame(false);
}

void SettingsController::HoldTheGame(bool held) const {
    // Outside the gameplay scene the flag is left untouched, even if a game is registered.
    if (!isGameplayScene) return;
    if (OtrosPanelesActivosHolder* game = OtrosPanelesActivosHolder::Current())
        game->SetOtrosPanelesActivos(held);
}

void SettingsController::ShowSwitch(const engine::Ref<engine::ui::Image>& image, bool on) const {
    size_t index = on ? 0 : 1;
    engine::ui::Image* target = image.get();
    // A sprite list with fewer than two entries leaves the image as it was for the missing state.
    if (!target || index >= sp_sonidos.size()) return;
    target->sprite = sp_sonidos[index];
}

void SettingsController::SetSoundButtons() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    ShowSwitch(img_btn_music, audio->PlayMusic());
    ShowSwitch(img_btn_sounds, audio->PlaySound());
}

void SettingsController::SetText() {
    std::vector<std::string> labels = TextosTraducidos();
    if (txt_Settings.size() > labels.size())
        engine::Log::Warning(Describe() + ": more labels than texts; the extra ones are left");
    // Stops at the shorter of the two lists, and labels that aren't set are skipped.
    for (size_t i = 0; i < txt_Settings.size() && i < labels.size(); ++i)
        if (engine::ui::Text* label = txt_Settings[i].get()) label->text = labels[i];
}

void SettingsController::changeSounds() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The sprite is drawn before the switch flips, so it is given the opposite of the current
    // state: with sound on, it shows index 1.
    ShowSwitch(img_btn_sounds, !audio->PlaySound());
    audio->ActivarDesactivarSonido();
}

void SettingsController::ChangeMusic() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    ShowSwitch(img_btn_music, !audio->PlayMusic());
    audio->ActivarDesactivarMusica();
}
