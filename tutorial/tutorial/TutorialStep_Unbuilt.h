/*
 * Two placeholder step classes whose start and finish both throw std::logic_error.
 */
#pragma once
// Step kinds no authored record builds; starting one is a programming error.

#include <stdexcept>

#include "tutorial/tutorial/TutorialStep.h"

namespace TUTORIAL {

class TutorialStep_NoSecMask : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    // Overriding both pure virtuals makes the class instantiable, so a mistaken use compiles and
    // shows up only as an exception at run time.
    void StartStep() override {
        throw std::logic_error("TutorialStep_NoSecMask is not implemented");
    }
    void FinishStep() override {
        throw std::logic_error("TutorialStep_NoSecMask is not implemented");
    }
};

// Each class puts its own name in the message, which tells the two apart when the exception is
// caught.
class TutorialStep_NoSecNoMask : public TutorialStep {
public:
    using TutorialStep::TutorialStep;
    std::vector<engine::Ref<engine::GameObject>> desacitveButtons;
    void StartStep() override {
        throw std::logic_error("TutorialStep_NoSecNoMask is not implemented");
    }
    void FinishStep() override {
        throw std::logic_error("TutorialStep_NoSecNoMask is not implemented");
    }
};

}  // namespace TUTORIAL
