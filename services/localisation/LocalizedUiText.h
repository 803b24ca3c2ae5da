#pragma once
// A rich UI label by key: always the language's rich font, material and text.

#include "services/localisation/LocalizedRichTextComponent.h"

namespace Lexiwell {

class LocalizedUiText : public LocalizedRichTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedUiText")
public:
    using LocalizedRichTextComponent::LocalizedRichTextComponent;
};

}  // namespace Lexiwell
