/*
 * Turns slider positions or digit keys into one age, held in ageInt and shown at once. Nothing
 * reaches the preferences until SetAge runs, which reads that field and not the label.
 */
#include "framework/privacy/AgeGate.h"

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/privacy/AgeEntry.h"
#include "framework/privacy/CCPA.h"

namespace Quorlin::VarnoxFramework {

namespace {

// Toward zero, and safe for values no int can hold.
int Truncate(float value) {
    if (!std::isfinite(value)) return 0;
    // As a float this limit is 2147483648, so equality must be caught too: casting a value beyond
    // int is undefined.
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace

void AgeGate::SetAgeText() {
    if (!ageSlider) return;
    ageInt = Truncate(ageSlider->value());
    Show(AgeEntry::SliderLabel(ageInt), ageInt != 0);
}

void AgeGate::SetAgeButton(int value) {
    ageInt = AgeEntry::Next(ageInt, value);
    Show(AgeEntry::Label(ageInt), ageInt > 0);
}

void AgeGate::SetAge() {
    // An age still at 0 counts as young here and is stored as 1.
    if (ageInt <= AgeEntry::kYoungAge) CCPA::LimitUserTracking();
    engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, AgeEntry::StoredFromSlider(ageInt));
}

void AgeGate::Show(const std::string& label, bool canConfirm) {
    if (ageTxt) ageTxt->text = label;
    if (okButton) okButton->SetActive(canConfirm);
}

}  // namespace Quorlin::VarnoxFramework
