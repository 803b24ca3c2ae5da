/*
 * Opens a list of buttons over the root canvas and turns a tap on one into a new value. Show
 * builds two objects there, a full-canvas blocker and the list above it, and Hide destroys both;
 * list_ doubles as the open flag. Rows are made from the options as they stand at opening, so
 * later changes to options do not alter an open list. Set refreshes the caption before raising the
 * event, so listeners see the new text.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// The blocker takes one less, 29999, so it stays under the rows but over canvases with lower
// orders.
constexpr int kListSortingOrder = 30000;

GameObject* MakeChild(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent, false);
    RectTransform::Of(o);
    return o;
}

void GiveOwnSorting(GameObject* o, int order) {
    auto* c = o->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
}
}  // namespace

void Dropdown::Set(int value, bool sendCallback) {
    if (value == value_ || options.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    OptionData shown;
    // options is public and may have shrunk: a value of 4 with two options shows option 1 and
    // leaves value_ alone. With no options the blank entry clears the caption and hides the
    // picture.
    if (!options.empty() && value_ >= 0)
        shown =
            options[static_cast<size_t>(std::min(value_, static_cast<int>(options.size()) - 1))];
    if (Text* t = captionText.get()) t->text = shown.text;
    if (Image* img = captionImage.get()) {
        img->sprite = shown.image;
        img->SetEnabled(shown.image != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded() || options.empty()) return;
    Canvas* canvas = nullptr;
    // Finds the nearest enabled canvas but builds under its root, outside the dropdown's own
    // subtree.
    for (Transform* t = transform(); t && !canvas; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled())
            canvas = c->rootCanvas();
    if (!canvas) return;

    GameObject* blocker = MakeChild("Blocker", canvas->transform());
    GiveOwnSorting(blocker, kListSortingOrder - 1);
    RectTransform::Of(blocker)->Stretch();
    blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
    blocker->AddComponent<Button>()->onClick.AddListener(Lifetime(), [this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = MakeChild("Dropdown List", canvas->transform());
    GiveOwnSorting(list, kListSortingOrder);
    RectTransform* own = rectTransform();
    RectTransform* rt = RectTransform::Of(list);
    float width = own->rect().width;
    // With the pivot at the top left, the position set below is that corner, and the height
    // extends downwards.
    rt->SetPivot({0, 1});
    float height = itemHeight * static_cast<float>(options.size());
    rt->SetSizeDelta({width, height});
    list->transform()->SetPosition(ListTopLeft(*canvas, height));
    list->AddComponent<Image>();
    list_ = list;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(list, i, width);
}

// Below the control while the list fits there, else above it, else as low as the canvas lets
// it, so every option stays on screen.
Vector3 Dropdown::ListTopLeft(const Canvas& canvas, float listHeight) {
    // In the canvas's local space, list heights and the canvas rect compare directly.
    Transform* space = canvas.transform();
    const std::array<Vector3, 4> corners = rectTransform()->GetWorldCorners();
    Vector3 bottomLeft = space->InverseTransformPoint(corners[0]);
    Vector3 topLeft = space->InverseTransformPoint(corners[1]);
    ui::Rect area = RectTransform::Of(canvas.gameObject())->rect();
    float floor = area.y, ceiling = area.y + area.height;
    Vector3 top = bottomLeft;
    // On a canvas from -960 to 960 with the control spanning -700 to -620, a 400-high list would
    // end at -1100, so its top goes to -220, above the control. An 1800-high list fits neither way
    // and gets top 840, resting on the floor; one taller than the canvas starts at the ceiling.
    if (bottomLeft.y - listHeight < floor) {
        if (topLeft.y + listHeight <= ceiling)
            top.y = topLeft.y + listHeight;
        else
            top.y = std::min(ceiling, floor + listHeight);
    }
    return space->TransformPoint(top);
}

void Dropdown::BuildItem(GameObject* list, int index, float width) {
    const OptionData& option = options[static_cast<size_t>(index)];
    GameObject* item =
        MakeChild("Item " + std::to_string(index) + ": " + option.text, list->transform());
    RectTransform* rt = RectTransform::Of(item);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({width, itemHeight});
    // Row 2 at the default height of 80 sits at -160 from the list's top.
    rt->SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
    auto* background = item->AddComponent<Image>();
    background->sprite = option.image;
    auto* button = item->AddComponent<Button>();
    button->onClick.AddListener(Lifetime(), [this, index] {
        // Closing first lets onValueChanged listeners find the list already closed.
        Hide();
        SetValue(index);
    });
    GameObject* label = MakeChild("Item Label", item->transform());
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = option.text;
    // Leaves the touch to the row's background image, whose object holds the button.
    text->raycastTarget = false;
    if (Text* caption = captionText.get()) {
        text->font = caption->font;
        text->fontSize = caption->fontSize;
        text->color = caption->color;
        text->alignment = caption->alignment;
    }
    if (index == value_) background->color = {0.85f, 0.85f, 0.85f, 1};
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    // Clearing the references at once makes IsExpanded false without waiting on the destruction,
    // and a second Hide does nothing.
    list_.reset();
    blocker_.reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}
void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    // The list and blocker live under the root canvas, so disabling this object alone would leave
    // them on screen.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
