#pragma once
// Settings of the dialogue box: the default text colour and font.

#include "engine/core/Math.h"
#include "engine/ui/Font.h"

namespace DIALOGUE {

struct DialogueSystemConfigurationSO {
    engine::Color defaultTextcolor{1, 1, 1, 1};
    engine::ui::FontPtr defaultFont;
};

}  // namespace DIALOGUE
