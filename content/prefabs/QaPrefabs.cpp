/*
 * Builds the QA tools' interface in code: the redeem-code popup, the console's menu button, a
 * frame-rate and time overlay, the input recorder's window and an on-screen keyboard.
 * RegisterQaPrefabs makes the popup and the menu button available by path, to be created on
 * demand, and OpenRedeemCodePopup asks the popup service for that same popup by name. AttachQaKit
 * instead builds the lasting parts straight into a running canvas and adds the replay components
 * to the cheats manager's object. The recorder and the keyboard panel start hidden, and the
 * recorder's text fields are tied to the keyboard through VirtualKeyBoard::OpenFrom.
 */
#include "content/prefabs/QaPrefabs.h"

#include <cctype>
#include <cstdio>

#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Varnox.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupAnimatorController.h"
#include "framework/popups/PopupNavigationController.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/PointerInput.h"
#include "qa/console/ReplayToolViews.h"
#include "qa/console/TimeDebug.h"
#include "qa/redeem/PasswordController.h"
#include "qa/replay/KeyboardButtonKey.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Quorlin::VarnoxFramework::ModalWithClosePopup;
using VarnoxFramework::Cheats::PasswordController;
using VarnoxFramework::Cheats::PointerInput;
using VarnoxFramework::Cheats::RecordInputsView;
using VarnoxFramework::Cheats::ReplayToolCheatView;
using namespace Quorlin::VarnoxFramework::ReplayInputsSystem;

// Used as the root object's name, as the key for GetPopup and, after "Popups/", as the registered
// path, so the three must change together.
constexpr const char* kRedeemPopup = "RedeemCodePopup";
// Both the path the button is registered under and the template handed to the cheats manager.
constexpr const char* kMenuButton = "Qa/CheatsMenuButton";

const engine::Color kCard{1.0f, 0.97f, 0.92f, 1};
const engine::Color kField{1, 1, 1, 1};
const engine::Color kAccept{0.45f, 0.8f, 0.55f, 1};
const engine::Color kClose{0.95f, 0.6f, 0.65f, 1};

// The console button: an object whose first child carries the button.
GameObject* BuildCheatsMenuButton(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("CheatsMenuButton");
    RectTransform::Of(root)->SetSizeDelta({150, 150});
    // The root has a size but no picture or button of its own; those sit on this child, which
    // fills it.
    GameObject* button = UiParts::Fill(scene, "Button", root);
    UiParts::Button(button, UiParts::kGold);
    UiParts::Label(UiParts::Fill(scene, "Label", button), "QA", 56);
    return root;
}

GameObject* BuildPointerInput(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("PointerInput");
    RectTransform::Of(root)->Stretch();
    auto* overlay = root->AddComponent<PointerInput>();
    GameObject* text = UiParts::Box(scene, "txtFps", root, {0, 900}, {1000, 80});
    overlay->txtFps = UiParts::Label(text, "", 40, UiParts::kInk);
    // Keeps this wide line from catching touches meant for what lies beneath it; the time label
    // below does the same.
    overlay->txtFps->raycastTarget = false;
    // The game time and the QA offset show with it.
    GameObject* time = UiParts::Box(scene, "TimeDebug", root, {0, 830}, {1000, 60});
    auto* timeDebug = time->AddComponent<VarnoxFramework::Cheats::TimeDebug>();
    timeDebug->DateTimeUI = UiParts::Label(time, "", 34, UiParts::kInk);
    timeDebug->DateTimeUI->raycastTarget = false;
    return root;
}

// The replay tool's window: record and stop with a clock, the upload panel,
// and a macro id to download and play.
GameObject* BuildReplayOverlay(engine::Scene& scene, GameObject* rootCanvas) {
    // Bottom left, clear of the console's save buttons.
    GameObject* overlay =
        UiParts::Box(scene, "ReplaySystemView", rootCanvas, {-270, -560}, {520, 460});
    UiParts::Picture(overlay, {0.16f, 0.17f, 0.22f, 0.92f}, true);
    auto* view = overlay->AddComponent<RecordInputsView>();
    overlay->AddComponent<VarnoxFramework::Cheats::DragAndDropUI>();
    // Buttons of one size and style; the returned component goes to the view, which is left to
    // attach the actions.
    auto button = [&](GameObject* parent, const char* name, engine::Vector2 at, const char* text) {
        GameObject* object = UiParts::Box(scene, name, parent, at, {200, 90});
        auto* clickable = UiParts::Button(object, UiParts::kGold);
        UiParts::Label(UiParts::Fill(scene, "Label", object), text, 34);
        return clickable;
    };
    auto field = [&](GameObject* parent, const char* name, engine::Vector2 at, const char* hint) {
        GameObject* object = UiParts::Box(scene, name, parent, at, {270, 80});
        UiParts::Picture(object, UiParts::kLight, true);
        auto* input = object->AddComponent<engine::ui::InputField>();
        input->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", object), "", 32);
        input->placeholder =
            UiParts::Label(UiParts::Fill(scene, "Placeholder", object), hint, 30, UiParts::kTrack);
        // Ties the field to the on-screen keyboard. It is a static call on the field alone, as the
        // keyboard isn't built until after this window.
        VirtualKeyBoard::OpenFrom(*input);
        return input;
    };
    GameObject* rec = UiParts::Box(scene, "RecUI", overlay, {0, 160}, {500, 110});
    view->recUI = rec;
    // Rec and Stop share one spot, so just one is meant to show at a time; the view holds both to
    // switch between them.
    view->recButton = button(rec, "RecButton", {-130, 0}, "Rec");
    view->stopRectButton = button(rec, "StopButton", {-130, 0}, "Stop");
    view->timer = UiParts::Label(UiParts::Box(scene, "Timer", rec, {120, 0}, {220, 90}), "0:00", 44,
                                 UiParts::kLight);
    // The three groups are stacked without overlap: recording spans y 105 to 215, saving -80 to
    // 100 and the macro menu -210 to -110. Within a group, fields end at x 30 and buttons begin at
    // 40.
    GameObject* save = UiParts::Box(scene, "SaveReplay", overlay, {0, 10}, {500, 180});
    view->saveReplay = save;
    view->userName = field(save, "MacroName", {-105, 45}, "name");
    view->descriptionFile = field(save, "MacroDescription", {-105, -45}, "description");
    view->uploadMacroButton = button(save, "UploadMacro", {140, 45}, "Upload");
    view->cancelMacroButton = button(save, "CancelMacro", {140, -45}, "Cancel");
    GameObject* menu = UiParts::Box(scene, "MenuMacros", overlay, {0, -160}, {500, 100});
    view->menuMacros = menu;
    view->macroId = field(menu, "MacroId", {-105, 0}, "macro id");
    view->downloadMacroButton = button(menu, "DownloadMacro", {140, 0}, "Play");
    // Hidden after its parts are wired. The caller stores the returned object where the replay
    // cheat can reach it.
    overlay->SetActive(false);
    return overlay;
}

// A key's object name: "Key" and its character, or the character's code for
// one that can't stand in a name (the "/" of a path).
std::string KeyName(const std::string& character) {
    // The cast matters: bytes of 0x80 and above can be negative as plain char, which std::isalnum
    // doesn't accept. Such a byte starts a multi-byte character, which is kept whole in the name.
    // So "q" gives "Keyq", while "/" is 0x2F and gives "KeyU+002F".
    auto c = static_cast<unsigned char>(character[0]);
    if (std::isalnum(c) || c >= 0x80) return "Key" + character;
    char code[16];
    // Just values below 0x80 get here, so the text has nine characters and fits the buffer with
    // its terminator.
    std::snprintf(code, sizeof code, "KeyU+%04X", c);
    return code;
}

// The replay tool's on-screen keyboard: a display line, three layouts of
// character keys (letters, digits and punctuation, symbols) and a row of
// layout, shift, space, backspace and hide keys shown with every layout.
GameObject* BuildVirtualKeyBoard(engine::Scene& scene, GameObject* rootCanvas) {
    // The holder stays active; its panel shows only while the keyboard does.
    GameObject* holder = UiParts::Box(scene, "VirtualKeyBoard", rootCanvas, {0, -660}, {1060, 560});
    auto* keyboard = holder->AddComponent<VirtualKeyBoard>();
    GameObject* root = UiParts::Fill(scene, "KeyboardPanel", holder);
    UiParts::Picture(root, {0.2f, 0.21f, 0.26f, 0.97f}, true);
    keyboard->BackgroundPanel = root;
    GameObject* display = UiParts::Box(scene, "Display", root, {0, 220}, {1000, 90});
    UiParts::Picture(display, UiParts::kLight, true);
    keyboard->InputFieldDisplay = display->AddComponent<engine::ui::InputField>();
    keyboard->InputFieldDisplay->textComponent =
        UiParts::Label(UiParts::Fill(scene, "Text", display), "", 40);
    keyboard->InputFieldDisplay->placeholder =
        UiParts::Label(UiParts::Fill(scene, "Placeholder", display), "", 36, UiParts::kTrack);
    // Makes a key that knows its keyboard but has no role yet. The caller sets that on the
    // returned component: IsChar with a character, or one of the special-key flags.
    auto key = [&](GameObject* parent, const std::string& name, engine::Vector2 at,
                   engine::Vector2 size, const std::string& label) {
        GameObject* object = UiParts::Box(scene, name, parent, at, size);
        UiParts::Button(object, UiParts::kTrack);
        UiParts::Label(UiParts::Fill(scene, "Label", object), label, 40);
        auto* k = object->AddComponent<KeyboardButtonKey>();
        k->virtualKeyBoard = keyboard;
        return k;
    };
    // Each line is its own object, so a layout shows and hides line by line.
    auto layout = [&](const char* name, std::initializer_list<const char*> lines) {
        // Lines are named by layout and number, such as Letters1, and placed at y 120, 20 and -80,
        // between the display and the bottom row at -190. The layouts use the same places, so they
        // must be shown one at a time.
        std::vector<engine::Ref<GameObject>> objects;
        float y = 120;
        int n = 0;
        for (const char* text : lines) {
            GameObject* line = UiParts::Box(scene, std::string(name) + std::to_string(++n), root,
                                            {0, y}, {1060, 96});
            std::vector<std::string> characters;
            for (const char* c = text; *c;) {
                // Splits UTF-8 text into characters: a lead byte of the form 110xxxxx starts a
                // two-byte one, and anything else counts as a single byte. 0xC3 & 0xE0 is 0xC0, so
                // the ñ stays in one piece. Layout strings must therefore keep to ASCII and
                // two-byte characters.
                int length = (static_cast<unsigned char>(*c) & 0xE0) == 0xC0 ? 2 : 1;
                characters.emplace_back(c, static_cast<size_t>(length));
                c += length;
            }
            // Centres the line by its count of characters, not bytes. Ten keys start at -50 * 9 =
            // -450 and end at 450; the seven of the last letter line start at -300. Keys are 92
            // wide and 100 apart, which leaves gaps of 8.
            float start = -50.0f * static_cast<float>(characters.size() - 1);
            for (size_t i = 0; i < characters.size(); ++i) {
                auto* k = key(line, KeyName(characters[i]),
                              {start + 100.0f * static_cast<float>(i), 0}, {92, 92}, characters[i]);
                k->IsChar = true;
                k->Char = characters[i];
            }
            objects.emplace_back(line);
            y -= 100;
        }
        return objects;
    };
    // The second line ends in ñ, written as its two UTF-8 bytes. A hex escape takes in any hex
    // digits that follow it, so a letter from a to f placed right after it would need a separate
    // literal.
    keyboard->AlphabeticLines = layout("Letters", {"qwertyuiop", "asdfghjkl\xC3\xB1", "zxcvbnm"});
    keyboard->NumericLines = layout("Digits", {"1234567890", "-/:;()$&@\"", ".,?!'"});
    keyboard->SymbolsLines = layout("Symbols", {"[]{}#%^*+=", "_\\|~<>`"});
    // Called once the three lists are filled, so the keyboard has its lines when it picks the
    // letters to start with.
    keyboard->EnableAlphabetic();
    // The row under every layout, laid out from the left.
    float x = -520;
    auto rowKey = [&](const char* name, float width, const char* label) {
        auto* k = key(root, name, {x + width / 2, -190}, {width, 92}, label);
        x += width + 10;
        return k;
    };
    // Each of these keys gets one role flag and leaves IsChar alone, which sets it apart from the
    // character keys.
    rowKey("KeyLetters", 110, "abc")->AlphabethKey = true;
    rowKey("KeyNumbers", 110, "123")->NumbersKey = true;
    rowKey("KeySymbols", 110, "#+=")->SymbolsKey = true;
    rowKey("KeyShift", 110, "Aa")->MayusKey = true;
    rowKey("KeySpace", 300, "space")->SpaceKey = true;
    rowKey("KeyBackspace", 130, "<-")->BackspaceKey = true;
    rowKey("KeyHide", 110, "OK")->HideKey = true;
    root->SetActive(false);
    return holder;
}

}  // namespace

GameObject* BuildRedeemCodePopup(engine::Scene& scene) {
    GameObject* root = scene.CreateObject(kRedeemPopup);
    RectTransform::Of(root)->Stretch();
    root->AddComponent<engine::Animator>()->SetController(
        Quorlin::VarnoxFramework::MakePopupAnimatorController());
    root->AddComponent<engine::ui::CanvasGroup>();
    auto* popup = root->AddComponent<ModalWithClosePopup>();
    // Built before the card, so it lies behind it and covers the full screen.
    UiParts::Picture(UiParts::Fill(scene, "Backdrop", root), UiParts::kShade, true);

    GameObject* card = UiParts::Box(scene, "Card", root, {0, 0}, {900, 700});
    UiParts::Picture(card, kCard, true);
    UiParts::LocalizedLabel(UiParts::Box(scene, "Title", card, {0, 230}, {800, 120}),
                            "REDEEM_CODE_TITLE", 64);

    GameObject* fieldObject = UiParts::Box(scene, "CodeInput", card, {0, 40}, {760, 130});
    UiParts::Picture(fieldObject, kField, true);
    auto* field = fieldObject->AddComponent<engine::ui::InputField>();
    field->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", fieldObject), "", 52);
    field->placeholder = UiParts::LocalizedLabel(UiParts::Fill(scene, "Placeholder", fieldObject),
                                                 "REDEEM_CODE_HINT", 48, UiParts::kTrack);

    GameObject* acceptObject = UiParts::Box(scene, "AcceptButton", card, {0, -190}, {400, 130});
    auto* accept = UiParts::Button(acceptObject, kAccept);
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", acceptObject), "REDEEM_CODE_ACCEPT", 52);

    // Fits just inside the card's upper right corner: its edges reach 445 and 345, against 450 and
    // 350 for the card.
    GameObject* closeObject = UiParts::Box(scene, "CloseButton", card, {390, 290}, {110, 110});
    popup->_closeButton = UiParts::Button(closeObject, kClose);
    UiParts::Label(UiParts::Fill(scene, "Label", closeObject), "X", 56, UiParts::kLight);

    // The code entry logic lives on its own child object. It is made last because it needs the
    // finished input field and accept button, while closing belongs to the popup component on the
    // root.
    auto* screen = scene.CreateObject("RedeemScreen", root)->AddComponent<PasswordController>();
    screen->_inputFieldUI = field;
    screen->_acceptButton = accept;
    screen->cheats = PasswordController::LocalCodes();
    return root;
}

// Does nothing if the popup service isn't there or has no such popup.
void OpenRedeemCodePopup() {
    using Quorlin::VarnoxFramework::Varnox;
    auto* popups = Varnox::PopUp();
    if (!popups) return;
    auto* popup = popups->GetPopup<ModalWithClosePopup>(kRedeemPopup);
    if (!popup) return;
    // Set before the popup is pushed, so closing it takes back the navigation entry made below.
    // The service is fetched again inside the callback, because it may no longer exist by the time
    // the popup closes.
    popup->SetonClose([] {
        if (auto* p = Varnox::PopUp()) p->PopNavigationItem();
    });
    popups->PushNavigationItem(popup);
}

// Both `rootCanvas` and `cheats` must be non-null, as they are used unchecked. Children are added
// in drawing order, later ones on top.
void AttachQaKit(engine::Scene& scene, GameObject* rootCanvas,
                 VarnoxFramework::Cheats::CheatsManager* cheats) {
    cheats->gameObject()->AddComponent<Quorlin::Http::HttpRequestCore>();
    GameObject* menu = UiParts::Box(scene, "QaMenu", rootCanvas, {-440, 860}, {150, 150});
    cheats->MenuToShow = menu;
    // A path and not an object: the manager is told which prefab to make its buttons from.
    cheats->buttonTemplate = kMenuButton;
    GameObject* overlay = BuildPointerInput(scene);
    // Passing false keeps the overlay's local layout, so its stretch applies to the canvas it now
    // belongs to.
    overlay->transform()->SetParent(rootCanvas->transform(), false);

    // The macro player, recorder and keyboard live as long as the app root.
    GameObject* replay = cheats->gameObject();
    replay->AddComponent<ReadReplayInputs>();
    replay->AddComponent<WriteReplayInputs>();
    replay->AddComponent<SaveReplayInputs>();
    // AppOverlay gives a reference to a shared slot. Filling it here lets the replay cheat find
    // the window without a link to this code.
    ReplayToolCheatView::AppOverlay() = BuildReplayOverlay(scene, rootCanvas);
    // Last, so it shows over the console and the replay tool whose fields it edits.
    BuildVirtualKeyBoard(scene, rootCanvas);
}

// Together these calls make the QA popups and the menu button available by path; AttachQaKit hands
// out the button's path, so this has to run before buttons are made from it.
void RegisterQaPrefabs() {
    engine::Prefabs::Register(std::string("Popups/") + kRedeemPopup, BuildRedeemCodePopup);
    engine::Prefabs::Register(kMenuButton, BuildCheatsMenuButton);
    RegisterCheatsPopup();
}

}  // namespace content::prefabs
