#pragma once
// The settings panel: the music and sound switches with their on/off
// sprites, and its labels in the chosen language (again after every change). Over the bubble game
// it holds the game still while it is open.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class SettingsController : public engine::Component {
    ENGINE_COMPONENT("SettingsController")

    // Label positions in txt_Settings.
    static constexpr int TITULO_SETTINGS = 0;
    static constexpr int BTN_MUSIC = 1;
    static constexpr int BTN_SOUNDS = 2;
    static constexpr int PRIVACY_POLICY = 3;
    static constexpr int TERMS_OF_SERVICE = 4;
    static constexpr int DEVELOPED_BY = 5;
    static constexpr int LANGUAGE = 6;
    // The setting naming the studio in the credit line.
    static constexpr const char* kDeveloperSetting = "credits.developer";

    std::vector<engine::Ref<engine::ui::Text>> txt_Settings;
    engine::Ref<engine::ui::Image> img_btn_music;
    engine::Ref<engine::ui::Image> img_btn_sounds;
    std::vector<engine::ui::SpritePtr> sp_sonidos;  // 0 on, 1 off
    bool isGameplayScene = false;

    // The credit line's text, "{0}" standing for the studio.
    static constexpr const char* kDevelopedByKey = "GAME_SETTINGS_DEVELOPED_BY";

    // The seven labels in English, in label-position order: what shows without language tables.
    static std::vector<std::string> textos_prueba();
    // The seven labels in the chosen language, from the settings group of the language tables.
    static std::vector<std::string> TextosTraducidos();

    // Bound to the two switch buttons.
    void changeSounds();
    void ChangeMusic();
    void SetSoundButtons();
    void SetText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSwitch(const engine::Ref<engine::ui::Image>& image, bool on) const;
    void HoldTheGame(bool held) const;
};
