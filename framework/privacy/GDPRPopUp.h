#pragma once
// The consent panel shown at start to players in the GDPR region, in a
// portrait and a landscape layout. Its only control accepts: the panel is
// marked seen and closes. Also says which players count as in the region,
// judged by the phone's UTC offset.

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quorlin::VarnoxFramework {

class GDPRPopUp : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.GDPRPopUp")

    engine::Ref<engine::GameObject> GDPRChildPortrait;
    engine::Ref<engine::GameObject> GDPRChildLandscape;

    // Either layout is showing.
    bool IsGDPROn() const;
    // Shows or hides the layout of the current orientation; the other is left alone.
    void SetGDPRStatus(bool value);
    // The accept control: marks the panel seen and hides both layouts.
    void AcceptAndKill();

    // The whole hours of an offset, toward zero (-3:30 gives -3).
    static int WholeHours(engine::TimeSpan utcOffset);
    // Offsets whose whole hours are -2..+3 count as the GDPR region.
    static bool IsGDPRRegion(engine::TimeSpan utcOffset);
    // The same for the phone's current offset.
    static bool IsGDPRRegion();
    // "HasShownGDPR" is 1.
    static bool HasShown();
};

}  // namespace Quorlin::VarnoxFramework
