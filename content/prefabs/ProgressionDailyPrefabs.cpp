// The reward panels: achievements, the daily tasks of one list and the
// daily login calendar, each with the button that opens it, and the rows the
// first two fill themselves with.

#include <string>

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/audio/AudioManager.h"
#include "services/progression/AchivementsManager.h"
#include "services/progression/DailyTasksManager.h"
#include "services/progression/DailylogManager.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr const char* kCloseIcon = "Sprites/botones/botones_22";
constexpr const char* kTrophyIcon = "Sprites/botones/botones_45";
constexpr const char* kTaskIcon = "Sprites/botones/botones_21";
// The heart and the star serve twice: as the currency on a row's claim button and as the
// alternating pictures of the calendar's days. The cat coin is used just in the daily tasks'
// sprite list.
constexpr const char* kHeartIcon = "Sprites/Monedas/corazon";
constexpr const char* kStarIcon = "Sprites/Monedas/estrella";
constexpr const char* kCatCoinIcon = "Sprites/Monedas/monedaGato";

// Title, description, icon, claim button (currency icon, reward), progress bar:
// the child order the panels read.
GameObject* BuildRow(engine::Scene& scene, const char* name, const char* tag, const char* icon,
                     const char* currency) {
    // The row has no parent because it is a prefab root; whoever creates it puts it into a grid.
    // Its children go in as Title 0, Description 1, Icon 2, Claim 3 and progress bar 4, so a box
    // added between them shifts what the panels read by index.
    GameObject* row = UiParts::Box(scene, name, nullptr, {0, 0}, {900, 170});
    // The tag comes from the manager that uses the row, which keeps the two row kinds apart
    // although they share one layout.
    row->tag = tag;
    UiParts::Picture(row, UiParts::kLight);
    // The texts start right of the icon.
    UiParts::FitWords(
        UiParts::Label(UiParts::Box(scene, "Title", row, {-50, 50}, {480, 60}), "", 40));
    UiParts::FitWords(
        UiParts::Label(UiParts::Box(scene, "Description", row, {-50, 0}, {480, 50}), "", 32));
    // Positions are centres, so the icon covers x -435 to -325, the texts -290 to 190 and the
    // claim button 230 to 430. Widening one column means moving its neighbours.
    UiParts::Drawing(UiParts::Box(scene, "Icon", row, {-380, 0}, {110, 110}), icon);
    GameObject* claim = UiParts::Box(scene, "Claim", row, {330, 0}, {200, 110});
    UiParts::Button(claim, UiParts::kGold);
    claim->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("ClaimButton", {{"isBuy", "Buy", 0.3f}}));
    UiParts::Drawing(UiParts::Box(scene, "Currency", claim, {-55, 0}, {60, 60}), currency);
    UiParts::Label(UiParts::Box(scene, "Reward", claim, {30, 0}, {120, 80}), "", 40);
    // The bar comes from its own builder as a loose object. It is parented last to stay the fifth
    // child, and its size and position are set after that because they are measured within the
    // row.
    GameObject* bar = BuildProgressBar(scene);
    bar->transform()->SetParent(row->transform(), false);
    engine::ui::RectTransform::Of(bar)->SetSizeDelta({480, 36});
    engine::ui::RectTransform::Of(bar)->SetAnchoredPosition({-50, -55});
    return row;
}

// A window over a shade, hidden until its opener shows it; returns the window.
GameObject* BuildWindow(engine::Scene& scene, GameObject* root, GameObject*& panel) {
    // Callers need two objects from here: the panel, written through the reference, to show and
    // hide the whole thing, and the returned window to hang their contents on.
    panel = UiParts::Fill(scene, "Panel", root);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {960, 1500});
    UiParts::Picture(window, UiParts::kPanel, true);
    GameObject* close = UiParts::Box(scene, "Close", window, {420, 690}, {90, 90});
    UiParts::Button(close, UiParts::kLight);
    UiParts::Drawing(close, kCloseIcon);
    // The listener holds a Ref and looks the panel up at each click, so a click that comes when
    // the panel is gone does nothing more than play the sound.
    close->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener(
        [ref = Ref<GameObject>(panel)] {
            if (AudioManager* audio = AudioManager::Instance()) audio->sonidoCerrar();
            if (GameObject* p = ref.get()) p->SetActive(false);
        });
    // Just the panel is hidden. The root with its manager component and its opener stays active,
    // so the manager is there to be called while nothing shows.
    panel->SetActive(false);
    return window;
}

// A column that leaves each row its own height. With 170-high rows and a spacing of 16, six rows
// take 6 * 170 + 5 * 16 = 1100 of the 1240 available; a seventh would need 1286.
GameObject* BuildGrid(engine::Scene& scene, GameObject* window) {
    GameObject* grid = UiParts::Box(scene, "Grid", window, {0, -40}, {920, 1240});
    auto* column = grid->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 16;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    return grid;
}

// The opener shows the panel, plays the open sound and then runs `refresh`.
template <class Refresh>
GameObject* BuildOpener(engine::Scene& scene, GameObject* root, GameObject* panel, const char* name,
                        engine::Vector2 position, Refresh refresh) {
    // The opener hangs on the root beside the panel, since a child of the hidden panel could not
    // be clicked. `refresh` is copied into the listener and runs long after the builder has
    // returned, so it must not capture the builder's locals by reference; the callers pass lambdas
    // that own a Ref.
    GameObject* opener = UiParts::Box(scene, name, root, position, {150, 150});
    UiParts::Button(opener, UiParts::kGold)
        ->onClick.AddPersistentListener([ref = Ref<GameObject>(panel), refresh] {
            if (AudioManager* audio = AudioManager::Instance()) audio->sonidoOpenPanel();
            // Shown before `refresh` runs, so the rows are filled into a grid that is already
            // active.
            if (GameObject* p = ref.get()) p->SetActive(true);
            refresh();
        });
    return opener;
}

GameObject* BuildDay(engine::Scene& scene, GameObject* grid, int index, DailylogManager* log) {
    float x = -330.0f + 220.0f * static_cast<float>(index % 4);
    float y = 250.0f - 300.0f * static_cast<float>(index / 4);
    GameObject* day =
        UiParts::Box(scene, "Day" + std::to_string(index + 1), grid, {x, y}, {200, 260});
    UiParts::Picture(day, UiParts::kLight);
    // Even indexes show a heart and odd ones a star, so Day1 is a heart and Day2 a star. This sets
    // the picture alone; the amount label starts empty.
    UiParts::Drawing(UiParts::Box(scene, "Currency", day, {0, 30}, {110, 110}),
                     index % 2 == 0 ? kHeartIcon : kStarIcon);
    // Named by the manager's own constant, so the name it knows the label by and the one built
    // here can't drift apart.
    UiParts::Label(UiParts::Box(scene, DailylogManager::kAmountTextName, day, {0, -80}, {190, 60}),
                   "", 40);
    GameObject* stamp = UiParts::Box(scene, "Sello", day, {0, 0}, {180, 180});
    UiParts::Drawing(stamp, "Sprites/UI/Sello");
    stamp->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("Stamp", {{"isOpen", "Stamped", 0.4f, true}}));
    stamp->SetActive(false);
    // Both lists grow together, one entry per day, so the same index gives a day and its stamp.
    // The caller passes indexes from 0 upwards, which makes the list position equal to the day's
    // index.
    log->dias.emplace_back(day);
    log->SelloImg.emplace_back(stamp);
    return day;
}

}  // namespace

GameObject* BuildAchievementRow(engine::Scene& scene) {
    return BuildRow(scene, "AchivementItem", AchivementsManager::kRowTag, kTrophyIcon, kStarIcon);
}

// Same layout as the achievement row; the tag, the icon and the heart in place of the star are
// what differ, along with the name.
GameObject* BuildDailyTaskRow(engine::Scene& scene) {
    return BuildRow(scene, "DailyTaskItem", DailyTasksManager::kRowTag, kTaskIcon, kHeartIcon);
}

GameObject* BuildAchievementsPanel(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "Achievements", nullptr);
    auto* achievements = root->AddComponent<AchivementsManager>();
    GameObject* panel = nullptr;
    GameObject* window = BuildWindow(scene, root, panel);
    achievements->achivementsGrid = BuildGrid(scene, window);
    // The manager gets the row's registered path and not an object, so this builder makes no rows
    // itself; the grid stays empty until they are loaded.
    achievements->achivementItemPrefab = kAchievementRowPrefab;
    // The three panels' openers stand at y 500, 320 and 140. At 150 high and 180 apart they keep
    // gaps of 30 when the panels share a canvas.
    BuildOpener(scene, root, panel, "OpenAchievements", {430, 500},
                [ref = Ref<AchivementsManager>(achievements)] {
                    if (AchivementsManager* a = ref.get()) a->ReloadAchivementItems();
                });
    return root;
}

GameObject* BuildDailyTasksPanel(engine::Scene& scene, TypeDailyTask list) {
    GameObject* root = UiParts::Fill(
        scene, list == TypeDailyTask::Merge ? "DailyTasksMerge" : "DailyTasks", nullptr);
    auto* tasks = root->AddComponent<DailyTasksManager>();
    // One builder serves both lists; this field and the root's name are what tell the two panels
    // apart.
    tasks->typeDailyTask = list;
    GameObject* panel = nullptr;
    GameObject* window = BuildWindow(scene, root, panel);
    tasks->dailyTaskGrid = BuildGrid(scene, window);
    tasks->dailyTaskItemPrefab = kDailyTaskRowPrefab;
    // Shares the window's top line with the close button: the label ends at x 350 and the button
    // begins at 375.
    tasks->dailyTaskText =
        UiParts::Label(UiParts::Box(scene, "Countdown", window, {0, 690}, {700, 80}), "", 40);
    // The order sets the indexes the manager sees: 0 heart, 1 star, 2 cat coin.
    for (const char* icon : {kHeartIcon, kStarIcon, kCatCoinIcon})
        tasks->_imgMonedas.push_back(engine::render::SpriteLibrary::Load(icon));
    GameObject* opener = BuildOpener(scene, root, panel, "OpenDailyTasks", {430, 320},
                                     [ref = Ref<DailyTasksManager>(tasks)] {
                                         if (DailyTasksManager* t = ref.get())
                                             t->ReloadDailyTaskItems();
                                     });
    // A child of the opener, so it shows while the panel is closed. Centred at 55 and 50 wide, it
    // reaches 80 and overhangs the opener's corner, at 75, by 5.
    GameObject* alert = UiParts::Box(scene, "Alert", opener, {55, 55}, {50, 50});
    UiParts::Drawing(alert, "Sprites/UI/Alerta");
    alert->SetActive(false);
    tasks->alert_img = alert;
    return root;
}

GameObject* BuildDailyLogPanel(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "DailyLog", nullptr);
    auto* log = root->AddComponent<DailylogManager>();
    GameObject* panel = nullptr;
    GameObject* window = BuildWindow(scene, root, panel);
    // The manager gets the panel itself because opening goes through AbrirDailyLog, not through a
    // listener that activates the panel.
    log->panelDailyLog = panel;
    UiParts::LocalizedLabel(UiParts::Box(scene, "Title", window, {0, 650}, {700, 110}),
                            "DAILY_REWARD_CONTEXT_0", 64);
    UiParts::LocalizedLabel(UiParts::Box(scene, "Subtitle", window, {0, 540}, {840, 90}),
                            "DAILY_REWARD_CONTEXT_1", 38);
    GameObject* days = UiParts::Box(scene, "Days", window, {0, 100}, {900, 700});
    // Ascending order matters here, since BuildDay appends each day to the manager's lists.
    for (int i = 0; i < DailylogManager::kDays; ++i) BuildDay(scene, days, i, log);
    // One weak handle, copied into the three listeners below; each checks it before calling the
    // manager.
    Ref<DailylogManager> ref(log);
    GameObject* get = UiParts::Box(scene, "GetReward", window, {-200, -450}, {320, 130});
    log->getRewardButton = UiParts::Button(get, UiParts::kGold);
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", get), "MERGE_GAME_UI_8", 48);
    log->getRewardButton->onClick.AddPersistentListener([ref] {
        if (DailylogManager* l = ref.get()) l->reclamarRewardDiaria();
    });
    GameObject* video = UiParts::Box(scene, "DoubleReward", window, {200, -450}, {320, 130});
    log->adButton = UiParts::Button(video, UiParts::kPink);
    // Watching a video doubles the day's reward.
    UiParts::Drawing(UiParts::Box(scene, "Video", video, {-90, 0}, {90, 90}),
                     "Sprites/botones/botones_37");
    UiParts::Label(UiParts::Box(scene, "Label", video, {50, 0}, {180, 100}), "x2", 56);
    log->adButton->onClick.AddPersistentListener([ref] {
        if (DailylogManager* l = ref.get()) l->reclamarRewardDiariaConAd();
    });
    log->rewardText =
        UiParts::Label(UiParts::Box(scene, "RewardText", window, {0, -620}, {500, 80}), "", 44);
    // Made by hand instead of with BuildOpener, which would activate the panel itself; here the
    // click plays the sound and leaves the rest to the manager.
    GameObject* opener = UiParts::Box(scene, "DailyLogButton", root, {430, 140}, {150, 150});
    UiParts::Button(opener, UiParts::kGold)->onClick.AddPersistentListener([ref] {
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoOpenPanel();
        if (DailylogManager* l = ref.get()) l->AbrirDailyLog();
    });
    log->dailyLogButton = opener;
    return root;
}

}  // namespace content::prefabs
