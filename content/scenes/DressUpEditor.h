#pragma once
// The dress-up editor and room of the "DressUp" scene: the character rig,
// the room with its background, floor, characters and stickers, the editor's
// and the room's category panels with their option buttons, the saved
// character lists, the question and information dialogs, and the editor's
// controllers wired together.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::scenes {

// Builds under `canvas`, the room behind what the canvas already holds; returns
// the start screen, where the scene puts its way to the mini-games.
// `currencyPanel` is the balances' display, which the capture mode and the
// pictures hide.
engine::GameObject* BuildDressUpEditor(engine::Scene& scene, engine::GameObject* canvas,
                                       engine::GameObject* currencyPanel);

// A character rig named `name` under `parent`: one layer per category, all of the
// rig's canvas size, in the default drawing order.
engine::GameObject* BuildCharacterRig(engine::Scene& scene, const char* name,
                                      engine::GameObject* parent);

}  // namespace content::scenes
