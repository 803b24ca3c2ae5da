// The age screen with a slider from 0 to 65 ("65+" at the top). Confirming
// stores the age and closes the screen.

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/privacy/PrivacyScreenParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/privacy/AgeEntry.h"
#include "framework/privacy/AgeGate.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using Parts = PrivacyScreenParts;
using Quorlin::VarnoxFramework::AgeEntry;
using Quorlin::VarnoxFramework::AgeGate;

const engine::Color kBackdrop{0.93f, 0.9f, 1.0f, 1};
const Parts::Words kQuestion{"How old are you?", "¿Cuántos años tienes?"};
const Parts::Words kConfirm{"OK", "OK"};
const engine::Color kFill{0.45f, 0.8f, 0.55f, 1};
const engine::Color kHandle{0.27f, 0.2f, 0.35f, 1};

// Returns the slider instead of storing it, so the gate's ageSlider is still unset while this
// function runs.
engine::ui::Slider* BuildSlider(engine::Scene& scene, GameObject* screen, AgeGate* gate) {
    GameObject* object = UiParts::Box(scene, "AgeSlider", screen, {0, 0}, {800, 80});
    object->AddComponent<engine::ui::Image>();
    auto* slider = object->AddComponent<engine::ui::Slider>();
    // The filled part of the track and the knob the player drags; the slider
    // moves their anchors with its value.
    GameObject* fill = UiParts::Box(scene, "Fill", object, {0, 0}, {0, 0});
    fill->AddComponent<engine::ui::Image>()->color = kFill;
    // The fill is made with no size of its own, because its extent comes from the anchors the
    // slider moves.
    slider->fillRect = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(fill));
    GameObject* handle = UiParts::Box(scene, "Handle", object, {0, 0}, {70, 50});
    handle->AddComponent<engine::ui::Image>()->color = kHandle;
    slider->handleRect =
        engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(handle));
    // Only the upper end is set here; the lower end keeps the slider's default.
    slider->SetMaxValue(AgeEntry::kTopAge);
    // Ages are whole years, so a drag moves in steps of one.
    slider->SetWholeNumbers(true);
    // Added after the range is set. A change announced by those setters would otherwise call
    // SetAgeText before the gate has its ageSlider.
    slider->onValueChanged.AddPersistentListener(gate->Lifetime(),
                                                 [gate](float) { gate->SetAgeText(); });
    return slider;
}

}  // namespace

GameObject* BuildAgeGateSlider(engine::Scene& scene) {
    GameObject* screen = UiParts::Screen(scene, "AgeGateSlider", nullptr, kBackdrop);
    auto* gate = screen->AddComponent<AgeGate>();
    Parts::Say(scene, "Question", screen, {0, 600}, {900, 150}, 72, kQuestion);
    gate->ageTxt =
        UiParts::Label(UiParts::Box(scene, "Age", screen, {0, 300}, {500, 200}), "", 120);
    // Shown until the slider first changes; from then on SetAgeText is called on each change.
    gate->ageTxt->text = AgeEntry::kNoAgeLabel;
    gate->ageSlider = BuildSlider(scene, screen, gate);

    auto* ok = Parts::Button(scene, "OkButton", screen, {0, -500}, {360, 140}, kConfirm);
    // The age is stored before the screen goes inactive. The listener is tied to the gate, which
    // sits on the same screen object that the lambda captures.
    ok->onClick.AddPersistentListener(gate->Lifetime(), [gate, screen] {
        gate->SetAge();
        screen->SetActive(false);
    });
    // The gate gets the button's object and not the Button component, so it can switch the whole
    // button on and off.
    gate->okButton = ok->gameObject();
    // Starts hidden, so the screen cannot be confirmed until something activates the button.
    ok->gameObject()->SetActive(false);
    return screen;
}

}  // namespace content::prefabs
