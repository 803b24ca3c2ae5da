/*
 * Builds localisation keys from a group and a number and fetches their texts. A group's table row
 * gives its key count and prefix; the prefix gets a placeholder, KeyFor puts the number in its
 * place, and Text asks Localization for the result. Most of the named accessors are
 * macro-generated wrappers over GetTextosTraducidos and GetTextoTraducido. Pet names and the
 * miscellaneous tutorial texts have no table row and build their keys directly from a prefix.
 */
#include "services/localisation/IDIOMA.h"

#include <array>

#include "services/localisation/Localization.h"

namespace {

// The count is how many keys a whole-group request reads, numbered from 0, so it has to grow when
// a text is added to the group.
struct Group {
    int count;
    const char* prefix;
};

// By typeText value. AgeGate (8) has no keys of its own.
constexpr std::array<Group, 21> kGroups{{
    {8, "GAME_SETTINGS_"},
    {16, "DRESSUP_UI_"},
    {15, "TERMS_OF_SERVICE_"},
    {17, "MERGE_GAME_UI_"},
    {8, "GAMEPLAY_UI_"},
    {5, "GAMEPLAY_WORLD_NAME_"},
    {10, "STORE_UI_"},
    {39, "TUTORIAL_"},
    {0, ""},
    {16, "REWARDED_AD_CONTEXT_"},
    {2, "LEVELUP_CONTEXT_"},
    {2, "EXPLAINING_REWARD_CONTEXT_"},
    {10, "DRESSUP_CONTEXT_"},
    {2, "SCREENSHOT_CONTEXT_"},
    {2, "DRESSUP_CLEAN_SCENE_"},
    {2, "REVIEW_CONTEXT_"},
    {2, "DAILY_REWARD_CONTEXT_"},
    {4, "MERGE_GAME_UPGRADE_CONTEXT_"},
    {6, "ACHIEVEMENTS_CONTEXT_"},
    {5, "MERGE_GAME_DAILY_TASK_DESCP_"},
    {6, "DRESSUP_DAILY_TASK_DESCP_"},
}};

constexpr const char* kPetNamePrefix = "PET_NAME_";
constexpr const char* kTutorialMiscPrefix = "TUTORIAL_MISC_";
constexpr int kTermsLast = 14;

std::string WithPlaceholder(const char* prefix) {
    return std::string(prefix) + IDIOMA::placeHolderId;
}

std::string PrefixOf(typeText group) {
    return IDIOMA::GetTypeAndSizeData(group).second;
}

}  // namespace

std::pair<int, std::string> IDIOMA::GetTypeAndSizeData(typeText group) {
    auto value = static_cast<size_t>(group);
    // The cast to size_t turns a negative value into a huge one, so this single comparison rejects
    // both ends. The result is then no keys and an empty prefix.
    if (value >= kGroups.size() || group == typeText::AgeGate) return {0, std::string()};
    return {kGroups[value].count, WithPlaceholder(kGroups[value].prefix)};
}

// Only the first placeholder is replaced: the STORE_UI_ prefix with index 6 gives "STORE_UI_6". A
// string without a placeholder is returned as it came, whatever the index.
std::string IDIOMA::KeyFor(const std::string& prefixWithPlaceholder, int index) {
    std::string key = prefixWithPlaceholder;
    size_t at = key.find(placeHolderId);
    if (at != std::string::npos)
        key.replace(at, std::string_view(placeHolderId).size(), std::to_string(index));
    return key;
}

std::string IDIOMA::Text(std::string_view key) {
    Lexiwell::Localization* core = Lexiwell::Localization::Instance();
    // With no Localization instance the key itself comes back in brackets, such as "[STORE_UI_6]",
    // so a label shows which text was asked for instead of staying blank.
    return core ? core->Get(key) : "[" + std::string(key) + "]";
}

std::vector<std::string> IDIOMA::All(const std::string& prefixWithPlaceholder, int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) texts.push_back(Text(KeyFor(prefixWithPlaceholder, i)));
    return texts;
}

std::vector<std::string> IDIOMA::GetTextosTraducidos(typeText group, int id) {
    auto [count, prefix] = GetTypeAndSizeData(group);
    // An id of -1 asks for the whole group. Any other id becomes a single key without being
    // compared with the count, so the result then holds exactly one text.
    if (id == -1) return All(prefix, count);
    return {Text(KeyFor(prefix, id))};
}

std::string IDIOMA::GetTextoTraducido(typeText group, int id) {
    auto texts = GetTextosTraducidos(group, id);
    // The list can be empty only for -1 on a group with no keys. For other groups -1 gives the
    // first text.
    return texts.empty() ? std::string() : texts.front();
}

// The position in this list is the number used in the achievement's key, so the order must match
// the numbering of the texts. An unknown id gives 0, the same as the first counter, and
// DATOS_LOGROS then returns that counter's text.
int IDIOMA::GetIndicePorIDLogros(std::string_view counterId) {
    static constexpr std::array<std::string_view, 6> kCounters{"GatosGenerados",
                                                               "GatosCombinados",
                                                               "GatosComprados",
                                                               "ObjetosDesbloqueablesObtenidos",
                                                               "ActividadesDiariasCompletadas",
                                                               "GatoMaximoDesbloqueado"};
    for (size_t i = 0; i < kCounters.size(); ++i) {
        if (kCounters[i] == counterId) return static_cast<int>(i);
    }
    return 0;
}

std::vector<std::string> IDIOMA::TERMS_OF_SERVICE() const {
    auto texts = GetTextosTraducidos(typeText::TermsofService, -1);
    std::vector<std::string> blocks(3);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Text 0 stands alone in the first block, texts 1 to 13 share the second, and 14 onward go
        // to the third. Each text ends with a line break, including the last of a block.
        size_t block = i == 0 ? 0 : (static_cast<int>(i) < kTermsLast ? 1 : 2);
        blocks[block] += texts[i] + "\n";
    }
    return blocks;
}

// Each use defines three methods for one group: all its texts, one text by index, and the key
// prefix with its placeholder still in it. The names must match declarations in the class.
// IDIOMA_LIST below differs in having a single text method that returns a list, where -1 selects
// the whole group.
#define IDIOMA_GROUP(Name, Group)                   \
    std::vector<std::string> IDIOMA::Name() const { \
        return GetTextosTraducidos(Group, -1);      \
    }                                               \
    std::string IDIOMA::Name(int index) const {     \
        return GetTextoTraducido(Group, index);     \
    }                                               \
    std::string IDIOMA::Name##_ID() {               \
        return PrefixOf(Group);                     \
    }

IDIOMA_GROUP(DATOS_DE_CONFIGURACION, typeText::Settings)
IDIOMA_GROUP(DATOS_DE_LAYOUT_DRESSUP, typeText::DressUp)
IDIOMA_GROUP(DATOS_DE_LAYOUT_MERGE, typeText::MergeGame)
IDIOMA_GROUP(DATOS_DE_LAYOUT_GAMEPLAY, typeText::Gameplay)
IDIOMA_GROUP(NOMBRE_MUNDO, typeText::SelectWorld)
IDIOMA_GROUP(DATOS_TIENDA, typeText::Store)
IDIOMA_GROUP(DATOS_DE_TUTORIAL, typeText::Tutorial)
IDIOMA_GROUP(DATOS_DE_REWARDED_AD, typeText::Rewardedad)
IDIOMA_GROUP(DATOS_EXPLAINING_REWARD, typeText::ExplainingReward)
IDIOMA_GROUP(CONFIRMATION_PANEL, typeText::DressupContext)
IDIOMA_GROUP(CLEAN_SCENE, typeText::CleanScene)
IDIOMA_GROUP(DATOS_UPGRADE, typeText::Upgrade)
IDIOMA_GROUP(DATOS_DAILYTASK_DESCP, typeText::DailyTaskDescp)
IDIOMA_GROUP(DATOS_DAILYTASK_DESCP_DRESSUP, typeText::DailyTaskDescpDressup)
#undef IDIOMA_GROUP

#define IDIOMA_LIST(Name, Group)                             \
    std::vector<std::string> IDIOMA::Name(int index) const { \
        return GetTextosTraducidos(Group, index);            \
    }                                                        \
    std::string IDIOMA::Name##_ID() {                        \
        return PrefixOf(Group);                              \
    }

IDIOMA_LIST(DATOS_LEVELUP, typeText::LevelUp)
IDIOMA_LIST(SAVED_PICTURE, typeText::SavePicture)
IDIOMA_LIST(DATOS_REVIEW, typeText::Review)
IDIOMA_LIST(DATOS_DAILY_REWARD, typeText::DailyReward)
#undef IDIOMA_LIST

std::string IDIOMA::TERMS_OF_SERVICE_ID() {
    return PrefixOf(typeText::TermsofService);
}

std::string IDIOMA::DATOS_GAMEPLAY(int index) {
    return GetTextoTraducido(typeText::Gameplay, index);
}

std::string IDIOMA::DATOS_LOGROS(std::string_view counterId) const {
    return GetTextoTraducido(typeText::Logros, GetIndicePorIDLogros(counterId));
}

std::string IDIOMA::DATOS_LOGROS_ID() {
    return PrefixOf(typeText::Logros);
}

// The number of names comes from PetNameCount instead of the group table, and the keys run from 0
// to PetNameCount - 1.
std::vector<std::string> IDIOMA::NOMBRES_GATO() {
    return All(NOMBRES_GATO_ID(), PetNameCount);
}

// The level goes into the key as it is, with no shift, so level 3 reads "PET_NAME_3".
std::string IDIOMA::NOMBRES_GATO(int level) {
    return Text(KeyFor(NOMBRES_GATO_ID(), level));
}

std::string IDIOMA::NOMBRES_GATO_ID() {
    return WithPlaceholder(kPetNamePrefix);
}

std::string IDIOMA::DATOS_TUTORIAL_MISC(int index) {
    return Text(KeyFor(DATOS_TUTORIAL_MISC_ID(), index));
}

std::string IDIOMA::DATOS_TUTORIAL_MISC_ID() {
    return WithPlaceholder(kTutorialMiscPrefix);
}
