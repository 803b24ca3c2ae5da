#pragma once
// The phone's two-button dialog, as a desktop does it: the dialog is logged
// and kept open until a button is pressed, through the presenter the game
// registers to draw it, or through Press (tests). Each button's call runs
// once, on the main loop.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct DialogRequest {
    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
    std::function<void()> onFirst;
    std::function<void()> onSecond;
};

class NativeDialog {
public:
    // Returns the dialog's id.
    static int Show(DialogRequest request);
    // The dialogs not yet answered, oldest first, with their ids.
    static std::vector<std::pair<int, const DialogRequest*>> Open();
    // Presses button 0 or 1 of an open dialog; false when there is none with that id.
    static bool Press(int id, int button);

    using Presenter = std::function<void(int id, const DialogRequest&)>;
    static void SetPresenter(Presenter presenter);
};

}  // namespace engine
