/*
 * Keeps a typed age in ageInt and mirrors it on a label. Awake shows the starting state and wires
 * the keys; digit taps go through AgeEntry::Next, while the back key works from the label's text,
 * and both enable the confirm button only above 0. Nothing is stored until OnAcceptTap.
 */
#include "framework/privacy/AgeGateNumpad.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "framework/privacy/AgeEntry.h"
#include "framework/privacy/CCPA.h"

namespace Quorlin::VarnoxFramework {

using engine::ui::Button;
using engine::ui::Text;

void AgeGateNumpad::Awake() {
    // With ageInt at 0 this leaves it at 0, so the screen opens with dashes and the confirm button
    // disabled.
    SetAgeButton(0);
    WireKeys();
}

void AgeGateNumpad::WireKeys() {
    for (const auto& key : numPadButtons) {
        Button* button = key.get();
        if (!button) continue;
        // Clearing first keeps one tap from entering its digit twice. The confirm button is not
        // cleared below, so listeners it already has stay.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Lifetime(), [this, button] { OnNumberTap(button); });
    }
    if (backButton) {
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener(Lifetime(), [this] { OnBackTap(); });
    }
    if (okButton) okButton->onClick.AddListener(Lifetime(), [this] { OnAcceptTap(); });
}

void AgeGateNumpad::OnNumberTap(Button* button) {
    Text* label = button ? button->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
    auto digit = label ? engine::NumberText::ParseInt32(label->text) : std::nullopt;
    if (!digit) {
        engine::Log::Warning("Age keypad: a key without a digit label was tapped");
        return;
    }
    SetAgeButton(*digit);
}

void AgeGateNumpad::SetAgeButton(int value) {
    ageInt = AgeEntry::Next(ageInt, value);
    Show(AgeEntry::Label(ageInt));
    SetConfirmable(ageInt > 0);
}

void AgeGateNumpad::OnBackTap() {
    if (!ageText) return;
    const std::string& shown = ageText->text;
    if (shown.empty() || shown == AgeEntry::kNoAgeLabel) return;
    // Deletion edits the shown text: "42" becomes "4", and "4" becomes empty, which resets the age
    // to 0 and brings back the dashes.
    std::string rest = engine::ui::Utf8::DropLast(shown);
    auto age = engine::NumberText::ParseInt32(rest);
    if (rest.empty() || !age) {
        ageInt = 0;
        Show(AgeEntry::kNoAgeLabel);
    } else {
        ageInt = *age;
        Show(rest);
    }
    SetConfirmable(ageInt > 0);
}

void AgeGateNumpad::OnAcceptTap() {
    engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, ageInt);
    // Unlike on the slider screen, an age of 0 is not treated as young here.
    if (ageInt >= 1 && ageInt <= AgeEntry::kYoungAge) CCPA::LimitUserTracking();
    engine::GameObject* screen = agegateUI ? agegateUI.get() : gameObject();
    screen->SetActive(false);
}

void AgeGateNumpad::Show(const std::string& label) {
    if (ageText) ageText->text = label;
}

void AgeGateNumpad::SetConfirmable(bool value) {
    if (okButton) okButton->SetInteractable(value);
}

}  // namespace Quorlin::VarnoxFramework
