#pragma once
// A choice among options (text and an optional picture). A tap opens the
// list over everything else; tapping an item chooses it, tapping elsewhere
// closes it. Setting the value it already holds raises nothing, and with no
// options nothing can be set.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Canvas;

class Text;
class Image;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ENGINE_COMPONENT("engine.ui.Dropdown")
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 80;  // rows of the open list, canvas units
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option on the caption.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object (its items are "Item <i>: <text>"); none while closed.
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    void BuildItem(GameObject* list, int index, float width);
    Vector3 ListTopLeft(const Canvas& canvas, float listHeight);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
