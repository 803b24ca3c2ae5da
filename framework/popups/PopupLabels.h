#pragma once
// Reading and writing a popup's optional labels.

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}

namespace Quorlin::VarnoxFramework {

// The label's text; empty when there is no label.
std::string LabelText(const engine::Ref<engine::ui::Text>& label);
// False when there is no label to write.
bool SetLabelText(const engine::Ref<engine::ui::Text>& label, std::string_view text);

}  // namespace Quorlin::VarnoxFramework
