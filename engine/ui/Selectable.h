#pragma once
// Base of the controls (buttons, toggles, sliders, fields): interactable or
// not (also turned off by a canvas group above), a press selects it, and its
// state (normal, highlighted, pressed, selected, disabled) tints its target
// graphic or swaps its sprite. The tint sits over the graphic's own colour,
// which stays as the game set it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Graphic;
class Image;
class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static constexpr std::string_view kTypeName = "engine.ui.Selectable";
    std::string_view TypeName() const override { return kTypeName; }

    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class NavigationMode { None, Automatic };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1};
        Color selectedColor{0.961f, 0.961f, 0.961f, 1};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
        float colorMultiplier = 1;
    };
    struct SpriteState {
        SpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    NavigationMode navigation = NavigationMode::Automatic;  // None: a press does not select it
    Ref<Graphic> targetGraphic;                             // none: the graphic on its own object

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // The graphic its state shows on, and that graphic as an image.
    Graphic* target() const;
    Image* image() const;
    RectTransform* rectTransform() const;
    SelectionState currentSelectionState() const;
    bool IsPressed() const { return isPointerDown_ && isPointerInside_ && IsInteractable(); }
    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }

protected:
    void ApplyTransition();

private:
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine::ui
