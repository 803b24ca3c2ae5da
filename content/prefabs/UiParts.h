#pragma once
// The pieces every prefab and scene builder is made of: boxes placed on their
// parent, pictures, labels (plain or from the language tables), buttons, fill
// bars and trigger-driven animators. Each takes the object it works on first;
// the ones that make a new object also take the scene, its name and parent.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AnimatorController;
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace content::prefabs {

class UiParts {
public:
    static inline const engine::Color kPanel{0.98f, 0.93f, 0.97f, 1};
    static inline const engine::Color kShade{0.1f, 0.05f, 0.15f, 0.6f};
    static inline const engine::Color kInk{0.27f, 0.2f, 0.35f, 1};
    static inline const engine::Color kLight{1, 1, 1, 1};
    static inline const engine::Color kPink{0.98f, 0.62f, 0.75f, 1};
    static inline const engine::Color kGold{1, 0.82f, 0.3f, 1};
    static inline const engine::Color kTrack{0.9f, 0.85f, 0.95f, 1};

    // A new object with a rect of `size` canvas units, at `position` from its parent's centre.
    static engine::GameObject* Box(engine::Scene& scene, const std::string& name,
                                   engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size);
    // A new object filling its parent.
    static engine::GameObject* Fill(engine::Scene& scene, const std::string& name,
                                    engine::GameObject* parent);
    // A new object filling its parent with a backdrop colour.
    static engine::GameObject* Screen(engine::Scene& scene, const std::string& name,
                                      engine::GameObject* parent, engine::Color colour);

    static engine::ui::Image* Picture(engine::GameObject* object, engine::Color colour,
                                      bool takesTouches = false);
    // The generator's drawing at `path` on the object, in its own colours and shape (on the
    // object's image when it has one, as a button's).
    static engine::ui::Image* Drawing(engine::GameObject* object, const std::string& path);
    // The generator's plate at `path` stretched over the object's image by its border (a
    // button's face).
    static engine::ui::Image* Plate(engine::GameObject* object, const std::string& path);
    static engine::ui::Text* Label(engine::GameObject* object, const std::string& text,
                                   int fontSize, engine::Color colour = kInk);
    // Lets a label shrink (down to a third of its size) until its words fit its box whole, as
    // texts differ in length from language to language.
    static void FitWords(engine::ui::Text* label);
    static constexpr int kSmallestFit = 12;
    // A label showing the language table's text for `key`, refreshed when the language changes;
    // it fits its words.
    static engine::ui::Text* LocalizedLabel(engine::GameObject* object, const std::string& key,
                                            int fontSize, engine::Color colour = kInk);
    static engine::ui::Button* Button(engine::GameObject* object, engine::Color colour);
    // A horizontal fill bar (empty) inside `object`; returns the fill image.
    static engine::ui::Image* Bar(engine::Scene& scene, engine::GameObject* object);

    // One idle state and, per trigger, a state of `length` seconds it leads to
    // from any state (again from itself: it starts over), which then goes back
    // to idle unless `stays`.
    struct TriggeredState {
        std::string trigger;
        std::string state;
        float length = 0.5f;
        bool stays = false;
    };
    static std::shared_ptr<engine::AnimatorController> Triggers(
        const std::string& name, std::initializer_list<TriggeredState> states);

    // The scene builders' shorthands: each makes its object at `position` in
    // `parent` and dresses it in one call.
    // A sprite of the manifest (none when it isn't listed).
    static engine::ui::SpritePtr Sprite(const std::string& path);
    static engine::ui::Text* Text(engine::Scene& scene, const std::string& name,
                                  engine::GameObject* parent, engine::Vector2 position,
                                  engine::Vector2 size, const std::string& text, int fontSize,
                                  engine::Color colour = kInk);
    static engine::ui::Image* Picture(engine::Scene& scene, const std::string& name,
                                      engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size, engine::Color colour,
                                      const std::string& sprite = {});
    // A label filling `on`: plain text, or the language table's text for `key`.
    static void Plain(engine::Scene& scene, engine::GameObject* on, const std::string& text,
                      int size = 40);
    static void Caption(engine::Scene& scene, engine::GameObject* on, const std::string& key,
                        int size = 40);
    // A button (labelled when `label` isn't empty) whose click is wired by the scene.
    static engine::ui::Button* Control(engine::Scene& scene, const std::string& name,
                                       engine::GameObject* parent, engine::Vector2 position,
                                       engine::Vector2 size, const std::string& label,
                                       std::function<void()> onClick, engine::Color colour = kGold);
    // A call on a component of the scene, safe once the component is gone.
    template <class T, class F>
    static std::function<void()> On(T* target, F call) {
        return [ref = engine::Ref<T>(target), call] {
            if (T* t = ref.get()) call(*t);
        };
    }
    // A button calling `call` on `target` while it lasts.
    template <class T, class F>
    static engine::ui::Button* Action(engine::Scene& scene, const std::string& name,
                                      engine::GameObject* parent, engine::Vector2 at,
                                      engine::Vector2 size, engine::Color colour, T* target,
                                      F call) {
        engine::ui::Button* button = Button(Box(scene, name, parent, at, size), colour);
        button->onClick.AddPersistentListener(On(target, call));
        return button;
    }
};

}  // namespace content::prefabs
