#pragma once
// The phone's short and long toasts, as a desktop does them: each toast is
// logged, kept in a list (tests read it) and handed to the presenter the game
// registers to draw it, if any.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ToastMessage {
    std::string text;
    bool isLong = false;
};

class NativeToast {
public:
    static void ShowShort(std::string_view text);
    static void ShowLong(std::string_view text);
    static const std::vector<ToastMessage>& Shown();
    static void ClearShown();

    using Presenter = std::function<void(const ToastMessage&)>;
    // Empty removes the presenter.
    static void SetPresenter(Presenter presenter);
};

}  // namespace engine
