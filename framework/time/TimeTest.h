#pragma once
// A scene object for trying the scheduler by hand: its operations are bound
// to buttons, and it reports into a label. A timer set with SetTimer
// survives a restart through the preference "TIME_MANAGER_TEST".

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/time/TimeAction.h"

namespace Quorlin::TimeManager {

class TimeTest : public engine::Component {
    ENGINE_COMPONENT("Quorlin.TimeManager.TimeTest")

    static constexpr const char* kTestKey = "TIME_MANAGER_TEST";

    // The label's text; none when the scene has no label.
    std::optional<std::string> feedback;

    void SetTimer();
    void OnTimeUp();
    void GetPeriodNameByBlock(int blockIndex);
    void GetTotalDays();
    void GetArrangedInfo();
    void GetCurrentBlock();
    void GetTotalBlockByPeriod() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const std::string& text);
    TimeAction TimeUpAction();

    TimeAction timeUp_;
};

}  // namespace Quorlin::TimeManager
