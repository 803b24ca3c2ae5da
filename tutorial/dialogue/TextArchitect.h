#pragma once
// Reveals text on a label, typewriter style: the whole text is laid out once
// and each step only raises the label's visible-character limit, with one
// typing blip per step. Hurrying makes a step five times as long.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace DIALOGUE {

class TextArchitect {
public:
    enum class BuildMethod { instant = 0, Typewriter = 1, fade = 2 };

    static constexpr float baseSpeed = 1.0f;
    // Seconds between two typewriter steps at speed 1.
    static constexpr float kStepSeconds = 0.015f;

    explicit TextArchitect(engine::ui::Text* label);

    std::string targetText;
    std::string preText;
    int32_t preTextLength = 0;
    BuildMethod buildMethod = BuildMethod::Typewriter;
    bool hurryUp = false;
    int32_t characterMultiplier = 1;
    std::optional<engine::RoutineId> buildProcess;

    float speed() const { return baseSpeed * SpeedMultiplier; }
    void setSpeed(float value) { SpeedMultiplier = value; }
    std::string currentText() const;
    std::string fullTargetText() const { return preText + targetText; }
    engine::Color textColor() const;
    void setTextColor(engine::Color color);
    int32_t charactersPerCycle() const;
    bool isBuilding() const { return buildProcess.has_value(); }
    // Per-character alpha of the fade mode (0..255), one entry per character.
    const std::vector<int>& characterAlpha() const { return alpha_; }

    engine::RoutineId Build(const std::string& text);
    engine::RoutineId Append(const std::string& text);
    void ForceComplete();
    void Stop();

private:
    engine::RoutineId StartBuild();
    engine::Routine Building();
    engine::Routine BuildTypewriter();
    engine::Routine BuildFade();
    void PrepareTypewriter();
    void PrepareFade();
    void PrepareInstant();
    void OnComplete();

    float SpeedMultiplier = 1.0f;
    engine::Ref<engine::ui::Text> label_;
    std::vector<int> alpha_;
    bool starting_ = false;
};

}  // namespace DIALOGUE
