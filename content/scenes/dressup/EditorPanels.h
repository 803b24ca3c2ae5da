#pragma once
// The dress-up editor and room, panel by panel: each builder makes one part of
// the canvas and hands back what the editor's controllers are wired to. The
// editor's builder calls them from the back to the front (DressUpEditor.cpp).

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/UiParts.h"
#include "content/scenes/DressUpEditor.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

class ControlFondo;
class ControlJuego;
class PNGUploader;
class PositionController;
class ReferenciasGraficasManager;
class UIManagerDressUp;
class ZoomPersonaje;
class moverCapa;
namespace engine {
class Animator;
class GameObject;
class Image;
class Scene;
}  // namespace engine
namespace engine::ui {
class Image;
class InputField;
class Slider;
}  // namespace engine::ui

namespace content::scenes::dressup {

using content::prefabs::UiParts;
using content::scenes::BuildCharacterRig;
using engine::GameObject;
using engine::Vector2;
using engine::ui::SpritePtr;

// The editor's categories in the order their buttons show, and the room's.
inline const std::vector<std::string> kEditorCategories = {
    "cuerpo",       "ojos",       "cejas",    "boca",   "blush",   "cabelloFrente",
    "cabelloAtras", "colitas",    "orejas",   "gorro",  "cuernos", "lentes",
    "aretes",       "collar",     "camiseta", "sueter", "vestido", "falda",
    "pantalon",     "calcetines", "zapatos",  "bolsa",  "alas"};
inline const std::vector<std::string> kRoomCategories = {
    "fondo",  "piso",    "mueble", "sillon", "ventana", "estantes", "objeto",
    "comida", "sticker", "animal", "extra",  "texto",   "Pet"};

inline const engine::Color kTool{0.86f, 0.78f, 0.96f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kClear{1, 1, 1, 0};

// The pieces the panels are made of (EditorParts.cpp).
SpritePtr BlankSprite();
struct RigShape {
    Vector2 canvas{900, 1600};
    std::vector<std::string> layers;
};
const RigShape& Shape();
engine::ui::Image* Layer(engine::Scene& scene, const std::string& name, GameObject* parent);
GameObject* Button(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                   Vector2 size, const std::string& key, std::weak_ptr<const void> lifetime,
                   std::function<void()> onClick, engine::Color colour = UiParts::kLight);
GameObject* Panel(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                  Vector2 size, engine::Color colour = UiParts::kPanel);
engine::Animator* Animated(GameObject* object, const char* name,
                           std::initializer_list<UiParts::TriggeredState> states);
void SlideAway(engine::Animator* animator, GameObject* panel, Vector2 home, Vector2 away);
GameObject* OptionScroll(engine::Scene& scene, const std::string& name, GameObject* parent,
                         Vector2 at, Vector2 size, const std::string& containerName);
void FrameOption(GameObject* boton, const std::string& categoria);
GameObject* OptionButton(GameObject* parent, bool purchasable);
GameObject* ListEntry(GameObject* parent, bool withDelete);
GameObject* ListPanel(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                      Vector2 size, const std::string& containerName);
GameObject* Swatch(GameObject* parent);
GameObject* SwatchRow(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                      int columns);
engine::Image GradientPicture(int size);
engine::ui::Slider* SliderIn(engine::Scene& scene, const std::string& name, GameObject* parent,
                             Vector2 at, float min, float max, float value);

// The controllers, made before anything asks for them.
struct Controllers {
    UIManagerDressUp* shell = nullptr;
    ReferenciasGraficasManager* refs = nullptr;
    moverCapa* capas = nullptr;
    ControlJuego* cj = nullptr;
};
Controllers BuildControllers(engine::Scene& scene);

// The room: background, floor, characters and stickers.
struct Room {
    GameObject* room = nullptr;
    GameObject* fondo = nullptr;
    GameObject* piso = nullptr;
    GameObject* personajes = nullptr;
    GameObject* stickers = nullptr;
    ControlFondo* controlFondo = nullptr;
};
Room BuildRoom(engine::Scene& scene, GameObject* canvas, const Controllers& c);

// The editor's character, its zoom and the positioning frame over its active layer.
struct EditorRig {
    GameObject* rig = nullptr;
    ZoomPersonaje* zoom = nullptr;
    PositionController* position = nullptr;
};
EditorRig BuildEditorRig(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                         const Room& room);

// The main menus: the start screen, the room's buttons along the top and its item panel.
struct RoomMenus {
    GameObject* menus = nullptr;
    GameObject* start = nullptr;
    GameObject* buttons = nullptr;
    GameObject* panel = nullptr;
    GameObject* options = nullptr;
    GameObject* choice = nullptr;
};
RoomMenus BuildRoomMenus(engine::Scene& scene, GameObject* canvas, const Controllers& c);

// The editor's category panel and its buttons.
struct EditorPanel {
    GameObject* panel = nullptr;
    GameObject* options = nullptr;
    GameObject* buttons = nullptr;
};
EditorPanel BuildEditorPanel(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                             const EditorRig& rig);

// The colour buttons (swatches, the picker and the opacity slider), shown for
// the colour categories.
GameObject* BuildColourTools(engine::Scene& scene, GameObject* canvas);

// The saved characters' list and the room's templates.
struct CharacterList {
    GameObject* panel = nullptr;
    GameObject* list = nullptr;
};
CharacterList BuildCharacterList(engine::Scene& scene, GameObject* canvas, const Controllers& c);

// The question dialog and the information dialog.
struct Dialogs {
    GameObject* confirmar = nullptr;
    GameObject* confirmacion = nullptr;
    engine::ui::InputField* input = nullptr;
    GameObject* rename = nullptr;
    GameObject* confirm = nullptr;
};
Dialogs BuildDialogs(engine::Scene& scene, GameObject* canvas, const Controllers& c);

// The room's trash, selection frame, panel buttons, capture mode and picture taker.
struct RoomTools {
    GameObject* trash = nullptr;
    GameObject* back = nullptr;
    GameObject* capture = nullptr;
    PNGUploader* uploader = nullptr;
};
RoomTools BuildRoomTools(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                         const Room& room, const RoomMenus& menus, GameObject* editorButtons,
                         GameObject* currencyPanel);

}  // namespace content::scenes::dressup
