// The settings panel: a card with the title, the music and sound switches
// with their labels, the credit line and a close button.

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/QaPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioButtonController.h"
#include "services/audio/SettingsController.h"
#include "services/localisation/LanguageDropdown.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A constant pointer to the shared helper. A function pointer carries no default arguments, so a
// call through it has to pass all five values.
constexpr auto* Box = &UiParts::Box;

// Makes a centred label in a 760 by 110 box and leaves its text unset. The caller either assigns
// the text, as the close button does, or hands the label to the controller through txt_Settings.
engine::ui::Text* Label(engine::Scene& scene, const char* name, GameObject* parent,
                        Vector2 position, int fontSize) {
    auto* text = Box(scene, name, parent, position, {760, 110})->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    UiParts::FitWords(text);  // the labels come from the language tables
    return text;
}

// The Image goes on with no sprite or colour. It is what the two switches hand to the controller
// and what the close button tints.
engine::ui::Button* SwitchButton(engine::Scene& scene, const char* name, GameObject* parent,
                                 Vector2 position) {
    GameObject* object = Box(scene, name, parent, position, {200, 200});
    object->AddComponent<engine::ui::Image>();
    return object->AddComponent<engine::ui::Button>();
}

}  // namespace

// Builds the whole panel under one root and returns it hidden, so the caller has to activate the
// root to show it.
engine::GameObject* BuildSettingsPanel(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("SettingsPanel");
    RectTransform::Of(root)->Stretch();
    root->AddComponent<engine::ui::Image>()->color = {0.1f, 0.05f, 0.2f, 0.55f};
    auto* panel = root->AddComponent<SettingsController>();
    root->AddComponent<AudioButtonController>()->type = AudtioType::Panel;
    // The order sets the index the controller sees: element 0 is btnSonido_0 and element 1 is
    // btnSonido_1.
    panel->sp_sonidos = {engine::render::SpriteLibrary::Load("Sprites/botones/btnSonido_0"),
                         engine::render::SpriteLibrary::Load("Sprites/botones/btnSonido_1")};

    GameObject* card = Box(scene, "Card", root, {0, 0}, {900, 1420});
    card->AddComponent<engine::ui::Image>()->color = {1, 0.97f, 0.92f, 1};
    // Row order here becomes the index in txt_Settings: Title is 0, MusicLabel 1, SoundsLabel 2,
    // up to LanguageLabel at 6. Inserting or moving a row shifts the labels the controller finds
    // by index.
    const struct {
        const char* name;
        Vector2 position;
        int size;
    } labels[] = {{"Title", {0, 540}, 80},         {"MusicLabel", {-180, 300}, 52},
                  {"SoundsLabel", {-180, 60}, 52}, {"PrivacyPolicy", {0, -160}, 44},
                  {"Terms", {0, -260}, 44},        {"DevelopedBy", {0, -380}, 36},
                  {"LanguageLabel", {0, -455}, 44}};
    for (const auto& l : labels)
        panel->txt_Settings.emplace_back(Label(scene, l.name, card, l.position, l.size));

    engine::ui::Button* music = SwitchButton(scene, "MusicSwitch", card, {220, 300});
    panel->img_btn_music = music->GetComponent<engine::ui::Image>();
    // The lambda holds a raw panel pointer, so the listener is tied to the panel's own Lifetime.
    music->onClick.AddPersistentListener(panel->Lifetime(), [panel] { panel->ChangeMusic(); });
    engine::ui::Button* sounds = SwitchButton(scene, "SoundsSwitch", card, {220, 60});
    panel->img_btn_sounds = sounds->GetComponent<engine::ui::Image>();
    sounds->onClick.AddPersistentListener(panel->Lifetime(), [panel] { panel->changeSounds(); });

    // Inside the card's top-right corner, clear of its edges.
    engine::ui::Button* close = SwitchButton(scene, "CloseButton", card, {360, 620});
    // SwitchButton makes 200 by 200 objects, too big for this corner. At 140 the right edge is 360
    // + 70 = 430 of the card's 450, and the top is 620 + 70 = 690 of 710.
    RectTransform::Of(close->gameObject())->SetSizeDelta({140, 140});
    close->GetComponent<engine::ui::Image>()->color = {0.98f, 0.62f, 0.75f, 1};
    Label(scene, "X", close->gameObject(), {0, 0}, 80)->text = "X";
    // Label made this box 760 wide, far wider than the button, so it is cut to the button's own
    // size. Find goes by the object name "X" given on the line before.
    RectTransform::Of(close->transform()->Find("X")->gameObject())->SetSizeDelta({140, 140});
    auto* closeSound = close->gameObject()->AddComponent<AudioButtonController>();
    closeSound->type = AudtioType::close;
    // The sound is requested while the button is still active. Hiding the root first would switch
    // off the object that plays it.
    close->onClick.AddPersistentListener(closeSound->Lifetime(), [closeSound, root] {
        closeSound->PlaySound();
        root->SetActive(false);
    });
    // The languages the game speaks, chosen from a list.
    GameObject* language = Box(scene, "LanguageDropdown", card, {0, -545}, {520, 90});
    UiParts::Picture(language, UiParts::kTrack, true);
    auto* dropdown = language->AddComponent<engine::ui::Dropdown>();
    dropdown->captionText = UiParts::Label(UiParts::Fill(scene, "Caption", language), "", 44);
    // The language component receives the dropdown it works with, so the dropdown has to be added
    // first.
    language->AddComponent<Lexiwell::LanguageDropdown>(dropdown);
    // Reward codes are typed in a popup of their own.
    GameObject* redeem = Box(scene, "RedeemCodeButton", card, {0, -640}, {520, 100});
    // The last item on the card: its lower edge is at -640 - 50 = -690, which leaves 20 units
    // above the card's bottom at -710.
    UiParts::Button(redeem, UiParts::kGold);
    // REDEEM_CODE_OPEN is a language-table key, not the text shown.
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", redeem), "REDEEM_CODE_OPEN", 44);
    redeem->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener(
        panel->Lifetime(), [] { OpenRedeemCodePopup(); });
    root->SetActive(false);
    return root;
}

}  // namespace content::prefabs
