#pragma once
// The rich field kind: an InputField whose label is a rich label. Code that
// prefers a rich field and falls back to a plain one looks for this first.

#include "engine/ui/InputField.h"

namespace engine::ui {

class RichInputField : public InputField {
    ENGINE_COMPONENT("engine.ui.RichInputField")
};

}  // namespace engine::ui
