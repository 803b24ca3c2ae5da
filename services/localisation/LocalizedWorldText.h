#pragma once
// A rich label in the world by key: always the language's rich font, material and text.

#include "services/localisation/LocalizedRichTextComponent.h"

namespace Lexiwell {

class LocalizedWorldText : public LocalizedRichTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedWorldText")
public:
    using LocalizedRichTextComponent::LocalizedRichTextComponent;
};

}  // namespace Lexiwell
