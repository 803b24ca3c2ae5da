#pragma once
// The game's texts by group and index: a key is the group's prefix followed
// by the index in decimal ("STORE_UI_6"), looked up in the localisation core
// in the selected language. Holds no state; a new one is made on every
// language change.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/localisation/typeText.h"

class IDIOMA {
public:
    static constexpr const char* placeHolderId = "<index>";
    static constexpr int PetNameCount = 50;

    // The whole group for id -1, else a list of the one text `id` (not checked against the
    // group's size).
    static std::vector<std::string> GetTextosTraducidos(typeText group, int id);
    static std::string GetTextoTraducido(typeText group, int id);
    // (entry count, prefix with the placeholder); (0, "") for AgeGate and unknown groups.
    static std::pair<int, std::string> GetTypeAndSizeData(typeText group);
    // The text of one key; "[key]" without a core.
    static std::string Text(std::string_view key);
    // Index in the achievements group of an achievement counter; 0 for any other id.
    static int GetIndicePorIDLogros(std::string_view counterId);

    std::vector<std::string> DATOS_DE_CONFIGURACION() const;
    std::string DATOS_DE_CONFIGURACION(int index) const;
    std::vector<std::string> DATOS_DE_LAYOUT_DRESSUP() const;
    std::string DATOS_DE_LAYOUT_DRESSUP(int index) const;
    // Three blocks: text 0; texts 1 to 13; text 14 (each text followed by "\n").
    std::vector<std::string> TERMS_OF_SERVICE() const;
    std::vector<std::string> DATOS_DE_LAYOUT_MERGE() const;
    std::string DATOS_DE_LAYOUT_MERGE(int index) const;
    std::vector<std::string> DATOS_DE_LAYOUT_GAMEPLAY() const;
    std::string DATOS_DE_LAYOUT_GAMEPLAY(int index) const;
    static std::string DATOS_GAMEPLAY(int index);
    std::vector<std::string> NOMBRE_MUNDO() const;
    std::string NOMBRE_MUNDO(int index) const;
    std::vector<std::string> DATOS_TIENDA() const;
    std::string DATOS_TIENDA(int index) const;
    std::vector<std::string> DATOS_DE_TUTORIAL() const;
    std::string DATOS_DE_TUTORIAL(int index) const;
    std::vector<std::string> DATOS_DE_REWARDED_AD() const;
    std::string DATOS_DE_REWARDED_AD(int index) const;
    // These four give one text for an index and the whole group for -1.
    std::vector<std::string> DATOS_LEVELUP(int index) const;
    std::vector<std::string> SAVED_PICTURE(int index) const;
    std::vector<std::string> DATOS_REVIEW(int index) const;
    std::vector<std::string> DATOS_DAILY_REWARD(int index) const;
    std::vector<std::string> DATOS_EXPLAINING_REWARD() const;
    std::string DATOS_EXPLAINING_REWARD(int index) const;
    std::vector<std::string> CONFIRMATION_PANEL() const;
    std::string CONFIRMATION_PANEL(int index) const;
    std::vector<std::string> CLEAN_SCENE() const;
    std::string CLEAN_SCENE(int index) const;
    std::vector<std::string> DATOS_UPGRADE() const;
    std::string DATOS_UPGRADE(int index) const;
    std::string DATOS_LOGROS(std::string_view counterId) const;
    std::vector<std::string> DATOS_DAILYTASK_DESCP() const;
    std::string DATOS_DAILYTASK_DESCP(int index) const;
    std::vector<std::string> DATOS_DAILYTASK_DESCP_DRESSUP() const;
    std::string DATOS_DAILYTASK_DESCP_DRESSUP(int index) const;
    static std::vector<std::string> NOMBRES_GATO();
    static std::string NOMBRES_GATO(int level);
    static std::string DATOS_TUTORIAL_MISC(int index);

    // Key prefixes with the placeholder ("STORE_UI_<index>").
    static std::string DATOS_DE_CONFIGURACION_ID();
    static std::string DATOS_DE_LAYOUT_DRESSUP_ID();
    static std::string TERMS_OF_SERVICE_ID();
    static std::string DATOS_DE_LAYOUT_MERGE_ID();
    static std::string DATOS_DE_LAYOUT_GAMEPLAY_ID();
    static std::string NOMBRE_MUNDO_ID();
    static std::string DATOS_TIENDA_ID();
    static std::string DATOS_DE_TUTORIAL_ID();
    static std::string DATOS_DE_REWARDED_AD_ID();
    static std::string DATOS_LEVELUP_ID();
    static std::string DATOS_EXPLAINING_REWARD_ID();
    static std::string CONFIRMATION_PANEL_ID();
    static std::string SAVED_PICTURE_ID();
    static std::string CLEAN_SCENE_ID();
    static std::string DATOS_REVIEW_ID();
    static std::string DATOS_DAILY_REWARD_ID();
    static std::string DATOS_UPGRADE_ID();
    static std::string DATOS_LOGROS_ID();
    static std::string DATOS_DAILYTASK_DESCP_ID();
    static std::string DATOS_DAILYTASK_DESCP_DRESSUP_ID();
    static std::string NOMBRES_GATO_ID();
    static std::string DATOS_TUTORIAL_MISC_ID();

private:
    // The key of `index` in a prefix with the placeholder.
    static std::string KeyFor(const std::string& prefixWithPlaceholder, int index);
    static std::vector<std::string> All(const std::string& prefixWithPlaceholder, int count);
};
