#pragma once
// The scene's text toast: shows a short message for one second. Each call
// runs its own hide timer and none is cancelled, so a second toast during
// the first takes over the text but still hides with the first one's timer.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

class UIControllerPanelWarning
    : public Quorlin::VarnoxFramework::Singleton<UIControllerPanelWarning> {
    ENGINE_COMPONENT("UIControllerPanelWarning")
public:
    static constexpr double kShownSeconds = 1.0;

    engine::Ref<engine::GameObject> _PanelwarningText;
    engine::Ref<engine::ui::Text> _warningText;

    void abrirWarningPanel(const std::string& texto);
    // Confirmations use the same toast.
    void AbrirConfirmacionPanel(const std::string& texto) { abrirWarningPanel(texto); }

private:
    engine::Routine OcultarPanel();
};
