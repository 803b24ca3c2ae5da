/*
 * Sends short and long toasts down one path: log, append to a bounded list, then present. The list
 * and the presenter share one state, which a static reset empties.
 */
#include "engine/platform/NativeToast.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct ToastState {
    std::vector<ToastMessage> shown;
    NativeToast::Presenter presenter;
};

ToastState& State() {
    static ToastState state;
    static const bool registered = RegisterStaticReset([] { state = ToastState{}; });
    (void)registered;
    return state;
}

// Kept for tests and logs; a long-running session must not grow without end.
constexpr size_t kKeptToasts = 200;

void Show(std::string_view text, bool isLong) {
    ToastState& state = State();
    ToastMessage message{std::string(text), isLong};
    Log::Info(std::string(isLong ? "Toast (long): " : "Toast: ") + message.text);
    // At 200 kept toasts the oldest makes room, so the list never passes that size.
    if (state.shown.size() >= kKeptToasts) state.shown.erase(state.shown.begin());
    state.shown.push_back(message);
    // Hands over the local message, not the list's entry, so a presenter may show another toast or
    // clear the list while reading it.
    if (state.presenter) state.presenter(message);
}

}  // namespace

void NativeToast::ShowShort(std::string_view text) {
    Show(text, false);
}

void NativeToast::ShowLong(std::string_view text) {
    Show(text, true);
}

// A reference to the live list: later toasts and ClearShown change what the caller sees.
const std::vector<ToastMessage>& NativeToast::Shown() {
    return State().shown;
}

void NativeToast::ClearShown() {
    State().shown.clear();
}

void NativeToast::SetPresenter(Presenter presenter) {
    State().presenter = std::move(presenter);
}

}  // namespace engine
