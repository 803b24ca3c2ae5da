// The QA console popup "CheatsPopup": the tab dropdown, the result line, the
// show-on-menu toggle and five tabs (time, methods, variables, snapshots,
// replay tool), with the row templates the tabs fill their lists from.
// The console's texts are fixed English texts for testers.

#include <algorithm>

#include "content/prefabs/QaPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupAnimatorController.h"
#include "qa/console/CheatsController.h"
#include "qa/console/ConsoleRows.h"
#include "qa/console/DateTimePicker.h"
#include "qa/console/GodModeSections.h"
#include "qa/console/ReplayToolViews.h"
#include "qa/console/SnapshotsSection.h"
#include "qa/console/TimeCheatsUISection.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace VarnoxFramework::Cheats;
using Quorlin::VarnoxFramework::ReplayInputsSystem::VirtualKeyBoard;

// Also the shade of scroll areas and fold-outs, which sets them off from the lighter kRow around
// them.
const engine::Color kConsole{0.16f, 0.17f, 0.22f, 0.97f};
const engine::Color kRow{0.26f, 0.28f, 0.35f, 1};
const engine::Color kField{0.93f, 0.94f, 0.97f, 1};
const engine::Color kAction{0.35f, 0.55f, 0.85f, 1};
const engine::Color kText{0.95f, 0.95f, 0.97f, 1};
// Behind a snapshot's kind label: mid grey, so every kind colour reads on it.
const engine::Color kChip{0.6f, 0.62f, 0.66f, 1};

// Lets the helpers below take only a parent. The scene pointer is not checked, so the object has
// to belong to a scene.
engine::Scene& SceneOf(GameObject* object) {
    return *object->scene();
}

// Uses the light kText, since the console is dark. The label ignores touches, so a press on it
// goes to the button or row it lies on.
engine::ui::Text* Text(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                       const std::string& text, int fontSize) {
    auto* label = UiParts::Label(UiParts::Box(SceneOf(parent), name, parent, at, size), text,
                                 fontSize, kText);
    label->raycastTarget = false;
    return label;
}

// Makes a button with its caption in a child that fills it. That caption is the one Text inside
// the button, which lets VariableRow find it again with GetComponentInChildren. Blue is the
// default; gold marks actions such as Save and Apply.
engine::ui::Button* Action(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                           const std::string& text, engine::Color colour = kAction) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, name, parent, at, size);
    auto* button = UiParts::Button(object, colour);
    auto* label = UiParts::Label(UiParts::Fill(scene, "Label", object), text, 34, kText);
    label->raycastTarget = false;
    return button;
}

// Makes a light input box with two stacked labels, one for the typed text and one for the hint.
// The typed text starts empty.
engine::ui::InputField* Field(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                              const std::string& hint) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, name, parent, at, size);
    UiParts::Picture(object, kField, true);
    auto* field = object->AddComponent<engine::ui::InputField>();
    field->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", object), "", 34);
    field->placeholder =
        UiParts::Label(UiParts::Fill(scene, "Placeholder", object), hint, 30, UiParts::kTrack);
    // The console's input fields are all made through this function, so this single call covers
    // them. It comes last, when the field already has both labels.
    VirtualKeyBoard::OpenFrom(*field);
    return field;
}

// A toggle made under a shown parent is enabled before its mark is set: the
// mark must show its state from the start.
void ShowMark(engine::ui::Toggle* toggle) {
    // Sets the mark's opacity straight from the toggle's state. Without a graphic it does nothing,
    // so it has to be called after graphic is assigned.
    if (toggle->graphic) toggle->graphic->rendererAlpha = toggle->isOn() ? 1.0f : 0.0f;
}

// Makes a row with a tick box at its left end and an optional label in the space that remains.
engine::ui::Toggle* Check(GameObject* parent, const std::string& name, Vector2 at,
                          const std::string& text, Vector2 size = {220, 80}) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, name, parent, at, size);
    UiParts::Picture(object, kRow, true);
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    // Narrow boxes, such as the 195 wide snapshot kinds, get a smaller mark and a smaller font so
    // that the text still has room.
    bool small = size.x < 200;
    // The mark keeps 10 units free above and below, so the height has to be more than 20. At 220
    // by 80 it is min(50, 60) = 50; at 120 by 60 it is min(36, 40) = 36.
    float mark = std::min(small ? 36.0f : 50.0f, size.y - 20);
    float left = -size.x / 2 + 8 + mark / 2;
    GameObject* box = UiParts::Box(scene, "Checkmark", object, {left, 0}, {mark, mark});
    toggle->graphic = UiParts::Picture(box, UiParts::kGold);
    ShowMark(toggle);
    if (!text.empty()) {
        // For the default 220 by 80, left is -110 + 8 + 25 = -77 and labelLeft is -77 + 25 + 4 =
        // -48. The width is then 110 + 48 - 4 = 154, and the label is centred at -48 + 77 = 29.
        float labelLeft = left + mark / 2 + 4;
        float width = size.x / 2 - labelLeft - 4;
        Text(object, "Label", {labelLeft + width / 2, 0}, {width, size.y - 10}, text,
             small ? 20 : 28);
    }
    return toggle;
}

// A tick box alone, its frame light so the mark shows on dark rows.
engine::ui::Toggle* Tick(GameObject* parent, const std::string& name, Vector2 at) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, name, parent, at, {64, 64});
    UiParts::Picture(object, kField, true);
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    // A 40 unit mark in a 64 unit box leaves a light frame of 12 on each side.
    GameObject* mark = UiParts::Box(scene, "Checkmark", object, {0, 0}, {40, 40});
    toggle->graphic = UiParts::Picture(mark, kAction);
    ShowMark(toggle);
    return toggle;
}

// A caption and the text it labels, side by side.
engine::ui::Text* Captioned(GameObject* parent, const std::string& name, Vector2 at,
                            const std::string& caption, float width) {
    // Estimates the caption at 14 units a character plus 10. Here at.x is the left edge, not the
    // centre: "branch" at -440 gives 6 * 14 + 10 = 94, so in a width of 170 the value gets 76 and
    // ends at -270. The width has to exceed the caption's share, and size counts bytes, so
    // captions should stay plain ASCII.
    float captionWidth = 14.0f * static_cast<float>(caption.size()) + 10;
    auto* label = Text(parent, name + "Caption", {at.x + captionWidth / 2, at.y},
                       {captionWidth, 34}, caption, 20);
    label->color = UiParts::kTrack;
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    auto* value = Text(parent, name, {at.x + captionWidth + (width - captionWidth) / 2, at.y},
                       {width - captionWidth, 34}, "", 22);
    value->alignment = engine::ui::TextAnchor::MiddleLeft;
    return value;
}

// A list that stacks its rows from the top.
GameObject* List(GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* list = UiParts::Box(SceneOf(parent), "Content", parent, at, size);
    auto* layout = list->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 10;
    // Rows keep the heights their templates give them, such as 90 for a list button and 220 for a
    // snapshot; the layout only stacks them.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    return list;
}

// A list that scrolls within its area: rows past it are clipped, drawn and
// touched alike, so they never cover what lies below the list.
GameObject* ScrollList(GameObject* parent, Vector2 at, Vector2 size) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* view = UiParts::Box(scene, "ListView", parent, at, size);
    UiParts::Picture(view, kConsole, true);  // a drag between rows scrolls too
    view->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = List(view, {0, 0}, size);
    auto* rect = RectTransform::Of(list);
    // Anchored along the top edge with the pivot at the top, so the list grows downwards as rows
    // are added and opens at its first row.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    // With the anchors stretched sideways, a width of 0 means exactly as wide as the view. The
    // height is only a starting value, since the fitter below replaces it.
    rect->SetSizeDelta({0, size.y});
    // The height follows the rows, and that gives the scroll its range. Fourteen list buttons need
    // 14 * 90 + 13 * 10 = 1390, which is 90 more than a view of 1300.
    list->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;
    return list;
}

// Tabs start hidden, so the area is empty until one is activated. It also means the section
// components are added to an inactive object and are not enabled before their fields are set.
GameObject* Tab(GameObject* tabs, const std::string& name) {
    GameObject* tab = UiParts::Fill(SceneOf(tabs), name, tabs);
    tab->SetActive(false);
    return tab;
}

// A button whose first child carries the label; the second, a marker.
GameObject* ListButton(GameObject* parent) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, "ListButton", parent, {0, 0}, {960, 90});
    UiParts::Button(object, kRow);
    // Has to be made before the marker, because the label is found as the first child.
    Text(object, "Label", {0, 0}, {900, 80}, "", 34);
    GameObject* marker = UiParts::Box(scene, "Pending", object, {440, 0}, {40, 40});
    UiParts::Picture(marker, UiParts::kGold);
    marker->SetActive(false);
    return object;
}

// The text field and the flag sit at the same spot, one for plain values and one for booleans.
// Both are left active here and handed to the component.
GameObject* ParameterEditor(GameObject* parent) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, "Parameter", parent, {0, 0}, {300, 110});
    auto* editor = object->AddComponent<ParameterUIElement>();
    editor->title = Text(object, "Title", {0, 35}, {290, 40}, "", 26);
    editor->noBoolParameter = Field(object, "Value", {0, -20}, {290, 60}, "");
    editor->boolParameter = Check(object, "Flag", {0, -20}, "on");
    return object;
}

GameObject* MethodRow(GameObject* parent) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, "MethodRow", parent, {0, 0}, {960, 300});
    auto* row = object->AddComponent<MethodUIElement>();
    // The button covers only the head of the row, from 150 down to 40. The parameters below it,
    // from 35 to -145, have their own controls.
    GameObject* head = UiParts::Box(scene, "Head", object, {0, 95}, {960, 110});
    row->optionButton = UiParts::Button(head, kRow);
    row->title = Text(head, "Title", {0, 22}, {920, 50}, "", 34);
    row->description = Text(head, "Description", {0, -28}, {920, 40}, "", 24);
    GameObject* extra = UiParts::Box(scene, "ExtraPanel", object, {0, -55}, {960, 180});
    UiParts::Picture(extra, kConsole);
    GameObject* container = UiParts::Box(scene, "Parameters", extra, {0, 0}, {940, 120});
    auto* layout = container->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    // Editors keep their width of 300 and Apply its 160. Two editors and Apply take 600 + 160 + 20
    // = 780 of the 940 available.
    layout->childControlWidth = false;
    layout->childForceExpandWidth = false;
    row->Apply = Action(container, "Apply", {0, 0}, {160, 90}, "Apply", UiParts::kGold);
    row->MethodsContainer = container;
    // A function and not a finished object: it is called with a parent and makes one editor for a
    // parameter.
    row->parameterTemplate = ParameterEditor;
    row->ExtraPanel = extra;
    extra->SetActive(false);
    return object;
}

// Makes one row with three alternative value areas at the same height: NoBool, Date and Bool. The
// row component gets all three, as only one suits a given variable. The picker is not owned by the
// row but shared with the others.
GameObject* VariableRow(GameObject* parent, DateTimePicker* picker) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, "VariableRow", parent, {0, 0}, {960, 150});
    auto* row = object->AddComponent<VariableUIElement>();
    row->optionButton = UiParts::Button(object, kRow);
    row->title = Text(object, "Title", {-120, 45}, {700, 50}, "", 30);
    row->description = Text(object, "Description", {-120, 5}, {700, 30}, "", 22);
    GameObject* noBool = UiParts::Box(scene, "NoBool", object, {0, -45}, {960, 60});
    row->NoBoolValue = Field(noBool, "Value", {-170, 0}, {560, 60}, "value");
    row->NoBoolDefValue = Text(noBool, "Default", {250, 0}, {260, 50}, "", 24);
    row->NoBool = noBool;
    GameObject* date = UiParts::Box(scene, "Date", object, {0, -45}, {960, 60});
    row->dateButton = Action(date, "DateButton", {-350, 0}, {200, 60}, "");
    // Action returns only the button, so its caption is fetched here to let the row write the date
    // on it. The time button below works the same way.
    row->dateText = row->dateButton->gameObject()->GetComponentInChildren<engine::ui::Text>();
    row->timeButton = Action(date, "TimeButton", {-175, 0}, {130, 60}, "");
    row->timeText = row->timeButton->gameObject()->GetComponentInChildren<engine::ui::Text>();
    row->seconds = Field(date, "Seconds", {-55, 0}, {90, 60}, "s");
    row->milliseconds = Field(date, "Milliseconds", {55, 0}, {110, 60}, "ms");
    // Seconds and milliseconds accept whole numbers only.
    row->seconds->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    row->milliseconds->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    row->DateDefValue = Text(date, "Default", {250, 0}, {260, 50}, "", 24);
    // A full date can be longer than the 260 units here, so the text shrinks from 24 down to 14 at
    // the least.
    row->DateDefValue->resizeTextForBestFit = true;
    row->DateDefValue->resizeTextMaxSize = 24;
    row->DateDefValue->resizeTextMinSize = 14;
    row->Date = date;
    GameObject* toggle = UiParts::Box(scene, "Bool", object, {-170, -45}, {220, 80});
    row->BoolValue = Check(toggle, "BoolValue", {0, 0}, "value");
    row->Bool = toggle;
    row->selected = Check(object, "Selected", {380, 40}, "edit");
    // The options, over the description while open.
    GameObject* panel = UiParts::Box(scene, "Panel", object, {-115, 5}, {730, 56});
    UiParts::Picture(panel, kConsole, true);
    // The buttons the row's editor shows share the panel's width between them.
    auto* buttons = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The padding leaves 730 - 10 = 720 for the buttons. With two showing, each gets (720 - 10) /
    // 2 = 355; with all five, (720 - 40) / 5 = 136. Vertically 56 - 6 = 50, exactly the height of
    // a button.
    buttons->padding = {5, 5, 3, 3};
    buttons->spacing = 10;
    buttons->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    buttons->childControlHeight = false;
    buttons->childForceExpandHeight = false;
    row->copyValue = Action(panel, "CopyValue", {0, 0}, {230, 50}, "Copy value");
    row->pasteValue = Action(panel, "PasteValue", {0, 0}, {230, 50}, "Paste value");
    row->copyDefault = Action(panel, "CopyDefault", {0, 0}, {230, 50}, "Copy default");
    row->copyDate = Action(panel, "CopyDate", {0, 0}, {230, 50}, "Copy date");
    row->pasteDate = Action(panel, "PasteDate", {0, 0}, {230, 50}, "Paste date");
    // The widths depend on how many buttons show, so the captions have to shrink with them.
    for (auto* button : {row->copyValue.get(), row->pasteValue.get(), row->copyDefault.get(),
                         row->copyDate.get(), row->pasteDate.get()}) {
        auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>();
        label->resizeTextForBestFit = true;
        label->resizeTextMaxSize = 30;
        label->resizeTextMinSize = 16;
    }
    row->Panel = panel;
    panel->SetActive(false);
    row->picker = picker;
    return object;
}

// The date and time picker, over the whole console while it is open.
DateTimePicker* BuildPicker(GameObject* card) {
    engine::Scene& scene = SceneOf(card);
    // Fills the card, so with its shade it covers the tabs and the controls at the top as well.
    GameObject* dialog = UiParts::Fill(scene, "DateTimePicker", card);
    UiParts::Picture(dialog, UiParts::kShade, true);
    auto* picker = dialog->AddComponent<DateTimePicker>();
    GameObject* box = UiParts::Box(scene, "Card", dialog, {0, 0}, {800, 620});
    UiParts::Picture(box, kRow, true);
    picker->title = Text(box, "Title", {0, 240}, {760, 70}, "", 40);
    // The same three columns serve dates and times, so the captions and values start empty. The
    // columns are centred at -250, 0 and 250 and, being 230 wide, stand 20 apart.
    for (int i = 0; i < 3; ++i) {
        GameObject* column =
            UiParts::Box(scene, "Spinner" + std::to_string(i), box,
                         {-250.0f + 250.0f * static_cast<float>(i), 20}, {230, 340});
        auto& spinner = picker->spinners[i];
        spinner.root = column;
        spinner.caption = Text(column, "Caption", {0, 145}, {220, 44}, "", 28);
        // From the top, the column holds plus from 120 to 40, the value from 35 to -45 and minus
        // from -50 to -130, with 5 units between them.
        spinner.up = Action(column, "Up", {0, 80}, {150, 80}, "+");
        GameObject* value = UiParts::Box(scene, "Value", column, {0, -5}, {200, 80});
        UiParts::Picture(value, kField);
        spinner.value = UiParts::Label(value, "", 40);
        spinner.value->raycastTarget = false;
        spinner.down = Action(column, "Down", {0, -90}, {150, 80}, "-");
    }
    picker->cancel = Action(box, "Cancel", {-180, -240}, {300, 90}, "Cancel");
    picker->ok = Action(box, "OK", {180, -240}, {300, 90}, "OK", UiParts::kGold);
    // Stays hidden until it is opened for a value.
    dialog->SetActive(false);
    return picker;
}

// Makes one snapshot row: a line with the tick, title and kind, then the date and description,
// then the captioned details, with the rename panel folded away at the bottom.
GameObject* SnapshotRow(GameObject* parent) {
    engine::Scene& scene = SceneOf(parent);
    GameObject* object = UiParts::Box(scene, "SnapshotRow", parent, {0, 0}, {960, 220});
    auto* row = object->AddComponent<SnapshotUIElement>();
    // The row as a whole is the select button, while the tick box beside the title is a control of
    // its own.
    row->select = UiParts::Button(object, kRow);
    row->selected = Tick(object, "Selected", {-430, 65});
    row->title = Text(object, "Title", {-140, 70}, {520, 50}, "", 32);
    row->title->alignment = engine::ui::TextAnchor::MiddleLeft;
    GameObject* inServer = UiParts::Box(scene, "InServer", object, {135, 70}, {26, 26});
    // The row keeps the image of this small gold square, so the square can be shown or hidden for
    // each snapshot.
    row->InServer = UiParts::Picture(inServer, UiParts::kGold);
    GameObject* chip = UiParts::Box(scene, "Kind", object, {255, 70}, {190, 48});
    UiParts::Picture(chip, kChip);
    row->type = Text(chip, "Type", {0, 0}, {180, 44}, "", 26);
    row->important = Check(object, "Important", {410, 70}, "keep", {120, 60});
    // Darker than the row, so the box shows while it is off.
    row->important->gameObject()->GetComponent<engine::ui::Image>()->color = kConsole;
    row->date = Text(object, "Date", {-140, 25}, {520, 36}, "", 22);
    row->date->alignment = engine::ui::TextAnchor::MiddleLeft;
    row->description = Text(object, "Description", {250, 25}, {400, 36}, "", 22);
    row->description->alignment = engine::ui::TextAnchor::MiddleLeft;
    // The four details line up by left edge and width, 5 units apart: -440 + 170 = -270, then -265
    // + 190 = -75, then -70 + 330 = 260, then 265 + 190 = 455. Widening one means moving those
    // after it.
    row->branch = Captioned(object, "Branch", {-440, -20}, "branch", 170);
    row->idInServer = Captioned(object, "IdInServer", {-265, -20}, "server", 190);
    row->auhor = Captioned(object, "Author", {-70, -20}, "by", 330);
    row->os = Captioned(object, "OS", {265, -20}, "OS", 190);
    // Names, addresses and notes come from anywhere: they shrink to fit.
    for (engine::ui::Text* text :
         {row->title.get(), row->date.get(), row->description.get(), row->type.get(),
          row->branch.get(), row->idInServer.get(), row->auhor.get(), row->os.get()}) {
        text->resizeTextForBestFit = true;
        // The largest size is the font size already set, so text can shrink but not grow: a title
        // stays at 32 at most, a detail at 22. This has to run after the labels have their sizes.
        text->resizeTextMaxSize = text->fontSize;
        text->resizeTextMinSize = 14;
    }

    // The fold-out: rename and describe.
    GameObject* panel = UiParts::Box(scene, "Panel", object, {30, -72}, {900, 70});
    UiParts::Picture(panel, kConsole, true);
    row->titleEditor = Field(panel, "TitleEditor", {-250, 0}, {380, 64}, "name");
    row->descriptionEditor = Field(panel, "DescriptionEditor", {110, 0}, {320, 64}, "description");
    // Rename covers 240 to 440, and Save (280 to 380) and Cancel (380 to 440) lie in the same
    // span. The row component holds all three, so it can show either Rename or the other two.
    row->Edit = Action(panel, "Edit", {340, 0}, {200, 64}, "Rename");
    row->Save = Action(panel, "SaveName", {330, 0}, {100, 64}, "Save", UiParts::kGold);
    row->Cancel = Action(panel, "CancelName", {410, 0}, {60, 64}, "x");
    row->Panel = panel;
    panel->SetActive(false);
    return object;
}

// Lays out the clock readings, the days and hours fields and three buttons. Nothing is connected
// here; the section works through the pointers it is given.
void BuildTimeTab(GameObject* tabs) {
    GameObject* tab = Tab(tabs, "Time");
    auto* time = tab->AddComponent<TimeCheatsUISection>();
    time->sectionName = "Time";
    time->currentTimeText = Text(tab, "Current", {0, 560}, {960, 70}, "", 40);
    time->overwrittenTimeText = Text(tab, "Overwritten", {0, 470}, {960, 70}, "", 40);
    Text(tab, "DaysLabel", {-250, 360}, {400, 50}, "Days", 30);
    Text(tab, "HoursLabel", {250, 360}, {400, 50}, "Hours", 30);
    time->daysInputField = Field(tab, "Days", {-250, 290}, {400, 90}, "0");
    time->hoursInputField = Field(tab, "Hours", {250, 290}, {400, 90}, "0");
    // Days and hours accept whole numbers only.
    time->daysInputField->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    time->hoursInputField->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    time->overwriteTimeButton = Action(tab, "Overwrite", {0, 150}, {600, 110}, "Overwrite time");
    time->resetTimeButton = Action(tab, "Reset", {0, 20}, {600, 110}, "Reset time");
    time->reloadSceneButton = Action(tab, "Reload", {0, -110}, {600, 110}, "Reload scene");
}

// Lays out the method browser: a return button and a filter above one scrolling list.
void BuildMethodsTab(GameObject* tabs) {
    GameObject* tab = Tab(tabs, "Methods");
    auto* methods = tab->AddComponent<GodModeMethodsCheatsUISection>();
    methods->sectionName = "God mode: methods";
    methods->returnFromClass = Action(tab, "Return", {-250, 640}, {460, 90}, "< Return");
    methods->filterText = Field(tab, "Filter", {200, 640}, {380, 90}, "filter");
    methods->filterClear = Action(tab, "ClearFilter", {440, 640}, {80, 90}, "x");
    // The filter starts empty, so there is nothing to clear yet.
    methods->filterClear->gameObject()->SetActive(false);
    // Runs from 580 down to -720, which leaves 15 units below the filter line, whose lower edge is
    // at 595.
    methods->methodsContent = ScrollList(tab, {0, -70}, {980, 1300});
    // The templates are the builder functions themselves. The section calls them with a parent
    // each time it needs another button or row.
    methods->classButtonTemplate = ListButton;
    methods->methodRowTemplate = MethodRow;
}

// Returns the section because its row template is still missing: rows need the date picker, which
// BuildCheatsPopup makes only after the tabs.
GodModeVarsCheatsUISection* BuildVariablesTab(GameObject* tabs) {
    GameObject* tab = Tab(tabs, "Variables");
    auto* vars = tab->AddComponent<GodModeVarsCheatsUISection>();
    vars->sectionName = "God mode: variables";
    vars->returnFromCollection = Action(tab, "Return", {-250, 640}, {460, 90}, "< Return");
    vars->filterText = Field(tab, "Filter", {200, 640}, {380, 90}, "filter");
    vars->filterClear = Action(tab, "ClearFilter", {440, 640}, {80, 90}, "x");
    vars->filterClear->gameObject()->SetActive(false);
    // Ends above the foot buttons, which show over nothing.
    vars->variablesContent = ScrollList(tab, {0, -5}, {980, 1170});
    // The buttons begin at -600 and the list above ends at -590, so rows do not scroll in behind
    // them.
    GameObject* foot = UiParts::Box(SceneOf(tab), "FootButtons", tab, {0, -650}, {980, 100});
    vars->cancel = Action(foot, "Cancel", {-250, 0}, {400, 90}, "Cancel");
    vars->save = Action(foot, "Save", {250, 0}, {400, 90}, "Save", UiParts::kGold);
    // One parent for both buttons, so they can be shown and hidden together.
    vars->FootButtons = foot;
    vars->collectionButtonTemplate = ListButton;
    return vars;
}

// Lays out the snapshot tools from top to bottom: the counter, the action buttons, the settings,
// the kind toggles and the list, with a warning dialog over them.
void BuildSnapshotsTab(GameObject* tabs) {
    GameObject* tab = Tab(tabs, "Snapshots");
    engine::Scene& scene = SceneOf(tab);
    auto* snaps = tab->AddComponent<SnapshotCheatsUISection>();
    snaps->sectionName = "Snapshots";
    snaps->totalSnapshots = Text(tab, "Total", {-300, 730}, {400, 60}, "Snapshots: 0", 34);
    Text(tab, "SortLabel", {140, 730}, {140, 60}, "order", 26);
    snaps->sort = Action(tab, "Sort", {240, 730}, {70, 70}, "\xE2\x96\xB2");
    Text(tab, "SettingsLabel", {370, 730}, {140, 60}, "settings", 26);
    snaps->unfoldSettings = Action(tab, "UnfoldSettings", {470, 730}, {70, 70}, "\xE2\x96\xB2");

    // Shown while nothing is selected.
    GameObject* general = UiParts::Box(scene, "UploadButtons", tab, {0, 630}, {1000, 100});
    // Four items 230 wide with centres 250 apart, so 20 units lie between them and the group spans
    // -490 to 490. The group for a selection uses the same spacing in the same place.
    snaps->snapshotNow = Action(general, "SnapshotNow", {-375, 0}, {230, 90}, "Take");
    snaps->reset = Action(general, "RestorePresent", {-125, 0}, {230, 90}, "Present");
    snaps->downloadId = Field(general, "DownloadId", {125, 0}, {230, 90}, "server id");
    snaps->download = Action(general, "Download", {375, 0}, {230, 90}, "Download");
    snaps->UploadButtons = general;
    // Shown while a snapshot is selected.
    GameObject* selected = UiParts::Box(scene, "ElementButtons", tab, {0, 630}, {1000, 100});
    snaps->load = Action(selected, "Restore", {-375, 0}, {230, 90}, "Restore");
    snaps->deleteButton = Action(selected, "Delete", {-125, 0}, {230, 90}, "Delete");
    snaps->copyToClipboard = Action(selected, "Compare", {125, 0}, {230, 90}, "Compare");
    snaps->upload = Action(selected, "Upload", {375, 0}, {230, 90}, "Upload");
    snaps->ElementButtons = selected;
    // Both groups sit at the same spot, so only one may be active at a time. With nothing selected
    // at the start, this is the one to hide.
    selected->SetActive(false);

    // The settings fold-out and what follows it.
    GameObject* period = UiParts::Box(scene, "AutoSnapshots", tab, {-250, 530}, {480, 80});
    Text(period, "PeriodLabel", {-120, 0}, {230, 70}, "every (s)", 26);
    snaps->autoSnapshotTime = Field(period, "AutoSnapshotTime", {120, 0}, {220, 76}, "s");
    // The section gets the parent and not just the field, so folding the settings hides the
    // caption with it.
    snaps->autoSnapshots = period;
    GameObject* most = UiParts::Box(scene, "MaxSnapshotNumber", tab, {250, 530}, {480, 80});
    Text(most, "MaxLabel", {-120, 0}, {230, 70}, "keep at most", 26);
    snaps->maxSnapshotsNumber = Field(most, "MaxSnapshots", {120, 0}, {220, 76}, "max");
    snaps->maxSnapshotNumber = most;
    GameObject* filters = UiParts::Box(scene, "FiltersSection", tab, {0, 440}, {1000, 80});
    snaps->filter = Field(filters, "Filter", {-260, 0}, {460, 76}, "name filter");
    snaps->importantOnly = Check(filters, "ImportantOnly", {110, 0}, "important");
    Text(filters, "KindsLabel", {330, 0}, {140, 60}, "kinds", 26);
    snaps->unfoldFilters = Action(filters, "UnfoldFilters", {440, 0}, {70, 70}, "\xE2\x96\xB2");
    snaps->filtersSection = filters;
    // The line is 4 units high around 485, between the number settings, which end at 490, and the
    // filters, which start at 480.
    GameObject* separator = UiParts::Box(scene, "Separator", tab, {0, 485}, {1000, 4});
    UiParts::Picture(separator, kRow);
    snaps->separatorsForSettings.push_back(separator);

    // One toggle per kind of snapshot, all shown at first.
    GameObject* kindChecks = UiParts::Box(scene, "Checks", tab, {0, 350}, {1000, 80});
    const struct {
        const char* name;
        TypeSH kind;
    } kinds[] = {{"Time", TypeSH::time},
                 {"Event", TypeSH::trigger},
                 {"Demand", TypeSH::demand},
                 {"Online", TypeSH::online},
                 {"Backup", TypeSH::backup}};
    // The toggles are centred at -400, -200, 0, 200 and 400. At 195 wide they are 5 units apart,
    // so a sixth would need a new layout.
    for (size_t i = 0; i < std::size(kinds); ++i) {
        auto* toggle = Check(kindChecks, std::string("Kind") + kinds[i].name,
                             {-400.0f + 200.0f * static_cast<float>(i), 0},
                             SnapshotUIElement::KindLabel(kinds[i].kind), {195, 80});
        // Switched on without an event, so ToggleKind is not called while building. The section
        // itself has to start out with all kinds shown to match.
        toggle->SetIsOnWithoutNotify(true);
        // A copy for the lambda, because the kinds array ends with this function while the
        // listener lives on.
        TypeSH kind = kinds[i].kind;
        toggle->onValueChanged.AddListener(snaps->Lifetime(),
                                           [snaps, kind](bool on) { snaps->ToggleKind(kind, on); });
    }
    snaps->checks = kindChecks;
    // Runs from 300 down to -800. The kind toggles above end at 310, and the tab's own area ends
    // at -810.
    snaps->snapshotsContent = ScrollList(tab, {0, -250}, {980, 1100});
    snaps->snapshotRowTemplate = SnapshotRow;

    // Made last and stretched over the whole tab, so the dialog lies above the list and the
    // buttons and takes the touches meant for them.
    GameObject* dialog = UiParts::Fill(scene, "Warning", tab);
    UiParts::Picture(dialog, UiParts::kShade, true);
    auto* warning = dialog->AddComponent<WarningLogic>();
    GameObject* card = UiParts::Box(scene, "Card", dialog, {0, 0}, {800, 420});
    UiParts::Picture(card, kRow, true);
    warning->message = Text(card, "Message", {0, 80}, {760, 200}, "", 36);
    warning->yes = Action(card, "Yes", {-180, -130}, {300, 100}, "OK", UiParts::kGold);
    warning->no = Action(card, "No", {180, -130}, {300, 100}, "");
    dialog->SetActive(false);
    snaps->warning = warning;
}

// Only two buttons, handed to the section; what they show or hide is not part of this popup.
void BuildReplayTab(GameObject* tabs) {
    GameObject* tab = Tab(tabs, "Replay");
    auto* replay = tab->AddComponent<ReplayToolCheatView>();
    replay->sectionName = "Replay tool";
    replay->showReplayUI = Action(tab, "ShowReplayUI", {0, 300}, {600, 110}, "Show replay tool");
    replay->hideReplayUI = Action(tab, "HideReplayUI", {0, 160}, {600, 110}, "Hide replay tool");
}

GameObject* BuildCheatsPopup(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("CheatsPopup");
    RectTransform::Of(root)->Stretch();
    // The same animator controller and canvas group that the stock confirmation popups carry on
    // their root.
    root->AddComponent<engine::Animator>()->SetController(
        Quorlin::VarnoxFramework::MakePopupAnimatorController());
    root->AddComponent<engine::ui::CanvasGroup>();
    auto* popup = root->AddComponent<Quorlin::VarnoxFramework::ModalWithClosePopup>();
    // Takes touches, so presses beside the console do not reach what lies behind the popup.
    UiParts::Picture(UiParts::Fill(scene, "Backdrop", root), UiParts::kShade, true);

    GameObject* card = UiParts::Box(scene, "Console", root, {0, 0}, {1040, 1840});
    UiParts::Picture(card, kConsole, true);
    auto* controller = card->AddComponent<CheatsController>();
    // Right of the app's QA menu button, which stays over the console's top left.
    GameObject* dropdownObject = UiParts::Box(scene, "Sections", card, {-100, 840}, {460, 100});
    UiParts::Picture(dropdownObject, kField, true);
    auto* dropdown = dropdownObject->AddComponent<engine::ui::Dropdown>();
    dropdown->captionText = UiParts::Label(UiParts::Fill(scene, "Caption", dropdownObject), "", 36);
    controller->sectionsDropdown = dropdown;
    // The top line is tight: the dropdown ends at 130, this toggle runs from 160 to 380 and the
    // close button from 410 to 510, on a card that ends at 520.
    controller->ShowOnMenu = Check(card, "ShowOnMenu", {270, 840}, "menu");
    popup->_closeButton = Action(card, "CloseButton", {460, 840}, {100, 100}, "X", UiParts::kPink);
    controller->resultText = Text(card, "Result", {0, 750}, {1000, 60}, "Cheat Result: ", 32);

    GameObject* tabs = UiParts::Box(scene, "Tabs", card, {0, -70}, {1020, 1620});
    // The order of these calls is the order of the tabs as children: Time, Methods, Variables,
    // Snapshots, Replay.
    BuildTimeTab(tabs);
    BuildMethodsTab(tabs);
    auto* vars = BuildVariablesTab(tabs);
    BuildSnapshotsTab(tabs);
    BuildReplayTab(tabs);
    // Made after the tabs and on the card itself, so it lies over whichever tab is open.
    DateTimePicker* picker = BuildPicker(card);
    // A template takes only a parent, so the lambda supplies the picker. All variable rows share
    // this one dialog, which belongs to the same card and has to exist as long as rows are made.
    vars->variableRowTemplate = [picker](GameObject* parent) {
        return VariableRow(parent, picker);
    };
    return root;
}

}  // namespace

// Registers the builder, not a finished popup. It has to run before the console is first
// requested, and the request has to use exactly this path.
void RegisterCheatsPopup() {
    engine::Prefabs::Register("Popups/CheatsPopup", BuildCheatsPopup);
}

}  // namespace content::prefabs
