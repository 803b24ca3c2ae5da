/*
 * Keeps the unanswered dialogs by id, from Show until Press answers them. A static reset drops
 * them with the presenter and starts the ids over.
 */
#include "engine/platform/NativeDialog.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct DialogState {
    int nextId = 1;
    std::map<int, DialogRequest> open;
    NativeDialog::Presenter presenter;
};

DialogState& State() {
    static DialogState state;
    static const bool registered = RegisterStaticReset([] { state = DialogState{}; });
    (void)registered;
    return state;
}

}  // namespace

int NativeDialog::Show(DialogRequest request) {
    DialogState& state = State();
    int id = state.nextId++;
    Log::Info("Dialog: " + request.title + " - " + request.message);
    auto& stored = state.open[id] = std::move(request);
    // The presenter gets a reference into the map, which ends when the dialog is pressed; showing
    // further dialogs doesn't move it.
    if (state.presenter) state.presenter(id, stored);
    return id;
}

std::vector<std::pair<int, const DialogRequest*>> NativeDialog::Open() {
    std::vector<std::pair<int, const DialogRequest*>> open;
    // Ids only rise between resets and the map sorts by them, which gives oldest first.
    for (auto& [id, request] : State().open) open.emplace_back(id, &request);
    return open;
}

bool NativeDialog::Press(int id, int button) {
    DialogState& state = State();
    auto found = state.open.find(id);
    if (found == state.open.end()) return false;
    // Taken out before its call runs, so the call can show another dialog, and pressing this id
    // again finds nothing.
    DialogRequest request = std::move(found->second);
    state.open.erase(found);
    auto& call = button == 0 ? request.onFirst : request.onSecond;
    if (call) call();
    return true;
}

void NativeDialog::SetPresenter(Presenter presenter) {
    State().presenter = std::move(presenter);
}

}  // namespace engine
