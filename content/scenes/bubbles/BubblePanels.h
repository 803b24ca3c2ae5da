#pragma once
// The bubble game's scene, panel by panel: each builder makes one panel on the
// camera canvas and hands its controllers the objects they drive. The scene
// builder calls them in drawing order (GameplayLoopScene.cpp).

#include <string>
#include <vector>

#include "engine/core/Math.h"

class AwakeManager;
class GameplayManager;
class ItemDisplayController;
class ProgressBarRecompenza;
class SceneGameManager;
class SeleccionMundoManager;
class UIManagerMinijuego;
struct DisplayContainer;
namespace games {
class GiftManager;
}
namespace VESTREL {
class VestrelPresenter;
}
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::scenes::bubbles {

// The worlds in the order of the world list; each has five bubble kinds.
inline const std::vector<std::string> kWorlds = {"cutePastel", "flower", "strawberry", "teddyBear",
                                                 "asiatic"};
constexpr int kKindsPerWorld = 5;
constexpr const char* kCoinBubble = "Burbujas/Coin";
constexpr const char* kDiamondBubble = "Burbujas/Diamond";
constexpr float kBubbleSize = 150;
constexpr float kGameSeconds = 30;
constexpr int kTapsPerGift = 10;
constexpr int kMostGifts = 3;
constexpr int kRestPriceInStars = 10;
constexpr int kWardrobeSlots = 5;
// The play area, in canvas units from the screen's centre.
inline const engine::Vector2 kAreaCentre{0, -90};
inline const engine::Vector2 kAreaSize{1000, 1080};

inline std::string KindPrefab(const std::string& world, int kind) {
    return "Burbujas/" + world + "_" + std::to_string(kind);
}
inline std::string MascotPrefab(int world) {
    return "Tofflin/Tofflin_" + std::to_string(world);
}

// The scene's controllers, made before the panels that wire into them.
struct Game {
    GameplayManager* manager = nullptr;
    UIManagerMinijuego* ui = nullptr;
    AwakeManager* awake = nullptr;
    SeleccionMundoManager* chooser = nullptr;
    games::GiftManager* gifts = nullptr;
    ItemDisplayController* display = nullptr;
    ProgressBarRecompenza* giftBar = nullptr;
};

void BuildBackground(engine::Scene& scene, engine::GameObject* canvas);
// Timer, gift bar, target, the play area with its walls and spawner, the mascot.
void BuildGamePanel(engine::Scene& scene, engine::GameObject* canvas, Game& game);
void BuildMenu(engine::Scene& scene, engine::GameObject* canvas, Game& game,
               VESTREL::VestrelPresenter* wardrobe, engine::GameObject* wardrobePanel,
               SceneGameManager* switcher);
void BuildCountdown(engine::Scene& scene, engine::GameObject* canvas, Game& game);
void BuildChooser(engine::Scene& scene, engine::GameObject* canvas, Game& game);
// The two displays of a clothing item: the reward panel's and the wardrobe's.
DisplayContainer BuildDisplay(engine::Scene& scene, engine::GameObject* parent);
void BuildRewards(engine::Scene& scene, engine::GameObject* canvas, Game& game);
engine::GameObject* BuildWardrobe(engine::Scene& scene, engine::GameObject* canvas, Game& game,
                                  VESTREL::VestrelPresenter*& presenter);
void RegisterBubblePrefabs();

}  // namespace content::scenes::bubbles
