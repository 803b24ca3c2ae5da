/*
 * Connects the replay tool's widgets to the recorder, the playback reader and the server calls for
 * macros. Buttons drive the recorder and swap the panels to match, while the reader's reading
 * event hides the controls for a playback and brings them back after it. The drag handlers share
 * only the recorder with that view: they hold its writing back from press to release.
 */
#include "qa/console/ReplayToolViews.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/NativeDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/ReplaySystemCheats.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/WriteReplayInputs.h"

namespace VarnoxFramework::Cheats {

using Quorlin::VarnoxFramework::ReplayInputsSystem::ReadReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::ReplaySystemCheats;
using Quorlin::VarnoxFramework::ReplayInputsSystem::SaveReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs;

// One reference shared by the views that have no overlay of their own. The initialiser of the
// second static registers the reset once, on the first call, and the reset empties the reference.
engine::Ref<engine::GameObject>& ReplayToolCheatView::AppOverlay() {
    static engine::Ref<engine::GameObject> overlay;
    static const bool reset = engine::RegisterStaticReset([] { overlay = {}; });
    (void)reset;
    return overlay;
}

void ReplayToolCheatView::Start() {
    // An overlay set on the component wins. The shared one is copied here once, so it has to be
    // filled before Start runs; a later change to it does not reach this view.
    if (!replayOverlay) replayOverlay = AppOverlay();
    if (showReplayUI)
        showReplayUI->onClick.AddListener(Lifetime(), [this] {
            if (replayOverlay) replayOverlay->SetActive(true);
        });
    if (hideReplayUI)
        hideReplayUI->onClick.AddListener(Lifetime(), [this] {
            if (replayOverlay) replayOverlay->SetActive(false);
        });
}

void RecordInputsView::Awake() {
    if (timer) timer->text = "0:00";
    auto bind = [this](engine::Ref<engine::ui::Button>& button, auto call) {
        if (button) button->onClick.AddListener(Lifetime(), [this, call] { call(*this); });
    };
    bind(uploadMacroButton, [](RecordInputsView& v) { v.SendAndUploadMacro(); });
    bind(downloadMacroButton, [](RecordInputsView& v) { v.DownloadMacro(); });
    bind(cancelMacroButton, [](RecordInputsView& v) { v.CancelMacro(); });
    bind(recButton, [](RecordInputsView& v) {
        v.StartRecording();
        v.ChangeButton();
    });
    bind(stopRectButton, [](RecordInputsView& v) {
        v.StopRecording();
        v.ChangeButton();
    });
    if (stopRectButton) stopRectButton->gameObject()->SetActive(false);
    if (saveReplay) saveReplay->SetActive(false);
    // Heard while hidden too: the end of a playback brings the controls back
    // even when it ends with the view hidden.
    ReadReplayInputs::OnReading().Add(Lifetime(), [this](bool reading) { HandleUI(reading); });
}

// A missing player counts as not reading, so the controls show. The save panel is left as it was.
void RecordInputsView::OnEnable() {
    // Shown again from the console: the controls follow the player as it is now.
    ReadReplayInputs* player = ReadReplayInputs::Instance();
    bool reading = player && player->IsReading();
    if (recUI) recUI->SetActive(!reading);
    if (topMenu) topMenu->SetActive(!reading);
}

void RecordInputsView::Update() {
    if (timer)
        if (auto* recorder = WriteReplayInputs::Instance())
            timer->text = recorder->GetActualTimer();
}

void RecordInputsView::HandleUI(bool isReading) {
    for (engine::GameObject* panel : {saveReplay.get(), recUI.get(), topMenu.get()})
        if (panel) panel->SetActive(!isReading);
    // Only a view that DownloadMacro hid is shown again; one that was hidden in another way stays
    // hidden when a playback ends.
    if (!isReading && hiddenForPlayback_) {
        hiddenForPlayback_ = false;
        gameObject()->SetActive(true);
    }
}

void RecordInputsView::StartRecording() {
    if (auto* recorder = WriteReplayInputs::Instance()) recorder->StartRecording();
    if (saveReplay) saveReplay->SetActive(false);
}

void RecordInputsView::StopRecording() {
    if (auto* recorder = WriteReplayInputs::Instance()) recorder->StopRecording();
    if (saveReplay) saveReplay->SetActive(true);
}

// Flips the flag instead of taking a state, so each start and each stop must call it exactly once.
// The record and stop buttons replace one another, which keeps the flag in step with the recorder.
void RecordInputsView::ChangeButton() {
    isRecording = !isRecording;
    if (recButton) recButton->gameObject()->SetActive(!isRecording);
    if (menuMacros) menuMacros->SetActive(!isRecording);
    if (stopRectButton) stopRectButton->gameObject()->SetActive(isRecording);
}

// Only folds the panel; the recorder is not told, so nothing is discarded here.
void RecordInputsView::CancelMacro() {
    if (saveReplay) saveReplay->SetActive(false);
}

void RecordInputsView::SendAndUploadMacro() {
    auto* save = SaveReplayInputs::Instance();
    auto* recorder = WriteReplayInputs::Instance();
    if (!save || !recorder) return;
    std::string macro;
    // Fetching the macro may throw; the error is logged and nothing is sent.
    try {
        macro = save->GetCurrentMacro();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return;
    }
    // The answer's callback captures nothing, so the id is still reported if the view is gone by
    // then.
    CheatsManager::UploadMacro(
        userName ? userName->text() : "", descriptionFile ? descriptionFile->text() : "", macro,
        recorder->creationTime, [](int id) {
            engine::NativeDialog::Show({"Server Message",
                                        "The Uploaded Macro ID is: " + std::to_string(id),
                                        "Ok",
                                        "",
                                        {},
                                        {}});
        });
}

void RecordInputsView::DownloadMacro() {
    auto id = engine::NumberText::ParseInt32(macroId ? macroId->text() : "");
    if (!id) return;
    // The callback holds a reference it can test instead of a bare this, because the view may be
    // gone when the answer comes.
    CheatsManager::DownloadMacro(
        *id, [view = engine::Ref<RecordInputsView>(this)](const QaMacro& macro) {
            ReplaySystemCheats::GetMacro(macro);
            // Out of the way while it plays; a macro that did not start leaves it shown.
            ReadReplayInputs* player = ReadReplayInputs::Instance();
            if (view && player && player->IsReading()) {
                // The flag goes up before the view is hidden, since HandleUI relies on it to show
                // the view again.
                view->hiddenForPlayback_ = true;
                view->gameObject()->SetActive(false);
            }
        });
}

}  // namespace VarnoxFramework::Cheats

namespace VarnoxFramework::Cheats {

void DragAndDropUI::OnPointerDown(engine::ui::PointerEventData&) {
    if (auto* recorder = WriteReplayInputs::Instance()) recorder->IsWriteAllowed = false;
}

void DragAndDropUI::AllowRecording() {
    // Goes back to the recorder's own state, not simply to true: with no recording running,
    // writing stays off. Pointer up and end of drag may both call this, and the second call sets
    // the same value.
    if (auto* recorder = WriteReplayInputs::Instance())
        recorder->IsWriteAllowed = recorder->isWriting;
}

void DragAndDropUI::OnPointerUp(engine::ui::PointerEventData&) {
    AllowRecording();
}

void DragAndDropUI::OnEndDrag(engine::ui::PointerEventData&) {
    AllowRecording();
}

void DragAndDropUI::OnDrag(engine::ui::PointerEventData& data) {
    // The window follows the finger and stays whole on the 1080 x 1920 layout.
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    // On a screen 540 pixels wide the factor is 2, so a move of 10 pixels becomes 20 layout units.
    // The lower limit of 1 prevents a division by zero.
    float toLayout = 1080.0f / static_cast<float>(std::max(1, engine::Screen::width()));
    engine::Vector2 at = rect->anchoredPosition() + data.delta * toLayout;
    engine::Vector2 half = rect->size() * 0.5f;
    // A window 400 wide may move from -340 to 340. One 1200 wide would give the bounds 60 and -60;
    // the inner max lifts the upper bound to 60, because clamp needs its bounds in order, and the
    // left edge stays on the layout's edge.
    at.x = std::clamp(at.x, half.x - 540.0f, std::max(half.x - 540.0f, 540.0f - half.x));
    at.y = std::clamp(at.y, half.y - 960.0f, std::max(half.y - 960.0f, 960.0f - half.y));
    rect->SetAnchoredPosition(at);
}

}  // namespace VarnoxFramework::Cheats
