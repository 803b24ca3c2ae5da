/*
 * Shows, hides and reports a consent panel with two layouts, and decides by UTC offset who counts
 * as in its region. The seen mark is written only on accepting, so hiding the panel through
 * SetGDPRStatus leaves HasShown unchanged.
 */
#include "framework/privacy/GDPRPopUp.h"

#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/privacy/CCPA.h"
#include "framework/privacy/ScreenShape.h"

namespace Quorlin::VarnoxFramework {

namespace {

bool Showing(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

}  // namespace

bool GDPRPopUp::IsGDPROn() const {
    return Showing(GDPRChildPortrait) || Showing(GDPRChildLandscape);
}

void GDPRPopUp::SetGDPRStatus(bool value) {
    auto& panel = ScreenShape::IsLandscape() ? GDPRChildLandscape : GDPRChildPortrait;
    if (panel) panel->SetActive(value);
}

void GDPRPopUp::AcceptAndKill() {
    engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
    // Both are hidden because the screen may have been turned since one of them was shown.
    if (GDPRChildPortrait) GDPRChildPortrait->SetActive(false);
    if (GDPRChildLandscape) GDPRChildLandscape->SetActive(false);
}

int GDPRPopUp::WholeHours(engine::TimeSpan utcOffset) {
    return static_cast<int>(utcOffset.Ticks() / engine::TimeSpan::TicksPerHour);
}

bool GDPRPopUp::IsGDPRRegion(engine::TimeSpan utcOffset) {
    int hours = WholeHours(utcOffset);
    // Minutes are already cut toward zero, so -2:30 and +3:45 count while -3:00 and +4:00 do not.
    return hours >= -2 && hours <= 3;
}

bool GDPRPopUp::IsGDPRRegion() {
    return IsGDPRRegion(engine::Platform::UtcOffset());
}

bool GDPRPopUp::HasShown() {
    return engine::PlayerPrefs::GetInt(CCPA::kHasShownGDPR, 0) == 1;
}

}  // namespace Quorlin::VarnoxFramework
