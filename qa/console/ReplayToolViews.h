#pragma once
// The replay tool: a console tab that shows or hides the tool's overlay, and
// the overlay's recording view (record and stop with a clock, upload of the
// recording, download and play of a macro by its server id).

#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "qa/console/CheatsUISection.h"

namespace VarnoxFramework::Cheats {

class ReplayToolCheatView : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.ReplayToolCheatView")

    engine::Ref<engine::ui::Button> showReplayUI;
    engine::Ref<engine::ui::Button> hideReplayUI;
    // The overlay the two buttons show and hide; the app root's when unset.
    engine::Ref<engine::GameObject> replayOverlay;
    static engine::Ref<engine::GameObject>& AppOverlay();

protected:
    void Start() override;
};

class RecordInputsView : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.RecordInputsView")

    engine::Ref<engine::ui::Text> timer;
    engine::Ref<engine::ui::Button> recButton;
    engine::Ref<engine::ui::Button> stopRectButton;
    engine::Ref<engine::GameObject> saveReplay;
    engine::Ref<engine::ui::InputField> userName;
    engine::Ref<engine::ui::InputField> descriptionFile;
    engine::Ref<engine::ui::Button> uploadMacroButton;
    engine::Ref<engine::ui::Button> cancelMacroButton;
    // The macro menu (id and play), hidden while recording.
    engine::Ref<engine::GameObject> menuMacros;
    // The recording controls and the top menu, hidden while a macro plays.
    engine::Ref<engine::GameObject> recUI;
    engine::Ref<engine::GameObject> topMenu;
    engine::Ref<engine::ui::InputField> macroId;
    engine::Ref<engine::ui::Button> downloadMacroButton;
    bool isRecording = false;

    void StartRecording();
    void StopRecording();
    void ChangeButton();
    void CancelMacro();
    void SendAndUploadMacro();
    void DownloadMacro();
    void HandleUI(bool isReading);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Set while the view is hidden for a downloaded macro; it shows again
    // when the playback ends.
    bool hiddenForPlayback_ = false;
};

}  // namespace VarnoxFramework::Cheats

namespace VarnoxFramework::Cheats {

// Lets the tester drag the replay tool's window; the drag itself is not
// recorded.
class DragAndDropUI : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.DragAndDropUI")

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

private:
    static void AllowRecording();
};

}  // namespace VarnoxFramework::Cheats
