#pragma once
// The console's date and time picker, in place of the phone's own: a dialog
// with a spinner per part (year, month, day; or hour, minute). OK calls back
// with what it shows; Cancel closes it and calls nothing.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VarnoxFramework::Cheats {

class DateTimePicker : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.DateTimePicker")

    struct Spinner {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::ui::Text> caption, value;
        engine::Ref<engine::ui::Button> up, down;
    };
    engine::Ref<engine::ui::Text> title;
    Spinner spinners[3];
    engine::Ref<engine::ui::Button> ok, cancel;

    // Opens on that date (brought into range); `picked` gets year, month, day.
    void OpenDate(int year, int month, int day, std::function<void(int, int, int)> picked);
    // Opens on that time of day (brought into range); `picked` gets hour, minute.
    void OpenTime(int hour, int minute, std::function<void(int, int)> picked);
    // Moves a spinner by one, round its range (the year stops at its ends).
    void Step(int spinner, int by);
    void Pick();
    void Cancel();
    bool IsOpen() const;
    int Value(int spinner) const { return values_[spinner]; }

protected:
    // Made inactive and wired after it wakes: binds on its first shown frame.
    void Start() override;

private:
    void Bring();
    void Show();

    bool date_ = true;
    int values_[3] = {1, 1, 1};
    std::function<void(int, int, int)> onDate_;
    std::function<void(int, int)> onTime_;
};

}  // namespace VarnoxFramework::Cheats
