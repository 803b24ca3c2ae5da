// Controls: values set with and without telling listeners, the dropdown's
// list, text fields' filters and edit events, toggle groups.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Dropdown;
using engine::ui::InputField;
using engine::ui::Slider;
using engine::ui::Text;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;

class ControlsTest : public tofflins::test::UiFixture {};

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyRealChangesWhenAsked) {
    GameObject* track = ImageBox("Volume", {540, 960}, {400, 40});
    auto* slider = track->AddComponent<Slider>();
    // The fill has no size of its own; the slider stretches it inside this area by moving its
    // anchors.
    GameObject* fillArea = Box("Fill Area", {200, 20}, {400, 40}, track);
    auto* fill = engine::ui::RectTransform::Of(ImageBox("Fill", {0, 0}, {0, 0}, fillArea));
    slider->fillRect = fill;
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(3.4f);
    slider->SetValueWithoutNotify(7);
    slider->SetValue(7);  // already 7: nothing to tell
    slider->SetValue(20);
    // 3.4 rounds to 3 and is heard. The silent 7 is not, nor is setting 7 again, and 20 is clamped
    // to 10.
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
    EXPECT_EQ(slider->value(), 10);
    slider->SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // The fill follows the value even when listeners are not told: 5 of 10 puts its right anchor
    // at 0.5.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);

    // Pressing at three quarters of the track sets the value there.
    tofflins::test::TapAt(app(), {540 - 200 + 300, 960});
    // The track's left edge is at 340, so the tap at 640 lies 300 of 400 units along, which is
    // 0.75 of the maximum 10.
    EXPECT_EQ(slider->value(), 8);  // 7.5 rounds to a whole 8
}

TEST_F(ControlsTest, DropdownSetsChosenValueOnceAndOpensAListToChooseFrom) {
    GameObject* box = ImageBox("Sections", {540, 1500}, {400, 80});
    auto* dropdown = box->AddComponent<Dropdown>();
    auto* caption = Box("Label", {200, 40}, {400, 80}, box)->AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    dropdown->SetValue(1);  // no options yet: nothing can be chosen
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions(std::vector<std::string>{"Time", "Methods", "Variables"});
    // Adding options refreshes the caption for the value already held, 0, without any call to
    // SetValue.
    EXPECT_EQ(caption->text, "Time");
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->text, "Variables");
    dropdown->SetValue(2);  // already chosen
    dropdown->SetValue(0);
    dropdown->SetValue(9);  // past the end: the last one
    // Without options the value stayed at 0, so the first call told nothing. Then 2 was set
    // silently and set again without a change, 0 was heard, and 9 became 2, the last index.
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
    EXPECT_EQ(dropdown->value(), 2);

    tofflins::test::TapObject(app(), box);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows are named by index and text, which lets the test find one without knowing the list's
    // layout.
    GameObject* item = dropdown->listObject()->transform()->Find("Item 1: Methods")->gameObject();
    tofflins::test::TapObject(app(), item);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text, "Methods");
    // IsExpanded turns false within the tap, but the list object is only expected to be gone after
    // another frame.
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(ControlsTest, AnOpenDropdownListStaysInsideTheCanvasWhereverItsControlSits) {
    // Seven rows of 80 units: below a control low on the screen they would leave it.
    const struct {
        float y;
        bool below;
    } cases[] = {{1500, true}, {300, false}, {1000, true}};
    // The rows take 7 * 80 = 560 units, and a control's lower edge is 40 below its centre. At 1500
    // the list ends at 900 and at 1000 it ends at 400, so both hang below. At 300 only 260 units
    // remain, so the list goes above, from 340 to 900.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        GameObject* box = ImageBox("Languages", {540, c.y}, {400, 80});
        auto* dropdown = box->AddComponent<Dropdown>();
        dropdown->AddOptions(std::vector<std::string>{"English", "Spanish", "Portuguese", "Arabic",
                                                      "Chinese", "Russian", "Japanese"});
        tofflins::test::TapObject(app(), box);
        ASSERT_TRUE(dropdown->IsExpanded());
        // Corner 0 is the bottom left and corner 1 the top left, with y growing upwards.
        auto list = engine::ui::RectTransform::Of(dropdown->listObject())->GetWorldCorners();
        auto own = engine::ui::RectTransform::Of(box)->GetWorldCorners();
        auto screen = engine::ui::RectTransform::Of(canvasObject)->GetWorldCorners();
        EXPECT_GE(list[0].y, screen[0].y - 0.01f);
        EXPECT_LE(list[1].y, screen[1].y + 0.01f);
        if (c.below)
            EXPECT_NEAR(list[1].y, own[0].y, 0.01f);  // hangs from the control
        else
            EXPECT_NEAR(list[0].y, own[1].y, 0.01f);  // stands on it
        // The list is closed before its control is destroyed, and the frame below lets both go
        // before the next case builds a control with the same name.
        dropdown->Hide();
        engine::Object::Destroy(box);
        StepFrames(1);
    }
}

TEST_F(ControlsTest, InputFieldFiltersByContentTypeAndLimitCountingCharacters) {
    struct Case {
        InputField::ContentType type;
        // Zero means no limit.
        int limit;
        const char* set;
        const char* expected;
    };
    // A minus sign is kept only at the front and only the first decimal point stays. Name drops
    // leading spaces, reduces inner runs to one space and capitalises each word. The Japanese
    // characters take three bytes each in UTF-8, so a limit of 4 keeps 12 bytes; counting bytes
    // would cut inside the second character. A standard field holds a single line, so the line
    // break goes.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {InputField::ContentType::Pin, 0, "12-34", "1234"},
        {InputField::ContentType::Name, 0, "  ana  maría", "Ana María"},
        {InputField::ContentType::Standard, 4, "日本語テキスト", "日本語テ"},
        {InputField::ContentType::Standard, 0, "one\nline", "oneline"},
    };
    for (const Case& c : cases) {
        GameObject* o = ImageBox("Field", {540, 960}, {400, 80});
        auto* field = o->AddComponent<InputField>();
        // Type and limit are set before the text, because the filter is applied as SetText runs.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.expected) << c.set;
        engine::Object::Destroy(o);
        StepFrames(1);
    }
}

TEST_F(ControlsTest, InputFieldTellsChangesOnlyWhenTheTextChangesAndEndsEditOnDeselect) {
    GameObject* o = ImageBox("Name", {540, 960}, {400, 80});
    auto* field = o->AddComponent<InputField>();
    auto* label = Box("Text", {200, 40}, {400, 80}, o)->AddComponent<Text>();
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    field->SetText("Kit");
    field->SetText("Kit");
    // The second SetText brought the same text, so one entry is expected instead of two.
    EXPECT_EQ(changes, std::vector<std::string>{"Kit"});
    EXPECT_EQ(label->text, "Kit");

    tofflins::test::TapObject(app(), o);
    ASSERT_TRUE(field->isFocused());
    engine::Input::TypeText("ty");
    // Input is taken up by a frame, so the typed letters get one of their own before Backspace is
    // pressed. "Kit" becomes "Kitty" and then "Kitt".
    StepFrames(1);
    engine::Input::PressKey(engine::KeyCode::Backspace);
    StepFrames(1);
    engine::Input::ReleaseKey(engine::KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Kitt");
    // Typing changes the text but does not end the edit; that waits for the field to lose focus.
    EXPECT_TRUE(ends.empty());

    tofflins::test::TapAt(app(), {100, 100});  // elsewhere: deselects
    EXPECT_FALSE(field->isFocused());
    // One entry with the final text, not one for each key.
    EXPECT_EQ(ends, std::vector<std::string>{"Kitt"});
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = Box("Tabs", {540, 960}, {600, 100})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // The centres are 200 apart and each tab is 180 wide, which leaves gaps of 20, so a tap on
        // one tab cannot land on its neighbour.
        auto* t = ImageBox("Tab" + std::to_string(i), {100.0f + 200 * i, 50}, {180, 100},
                           group->gameObject())
                      ->AddComponent<Toggle>();
        t->SetGroup(group);
        tabs.push_back(t);
    }
    // Joining the group turns nothing on by itself, so the check for the first tab has to come
    // after this frame.
    StepFrames(1);  // the group's first frame turns one on
    EXPECT_TRUE(tabs[0]->isOn());

    tofflins::test::TapObject(app(), tabs[2]->gameObject());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    tofflins::test::TapObject(app(), tabs[2]->gameObject());  // tapping the one on keeps it on
    EXPECT_TRUE(tabs[2]->isOn());
    // With the third tab known to be on, a count of one also shows that the middle tab, not
    // checked above, is off.
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

}  // namespace
