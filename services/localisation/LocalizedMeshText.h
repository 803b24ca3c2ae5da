#pragma once
// A rich text mesh in the world by key: always the language's rich font, material and text.

#include "services/localisation/LocalizedRichTextComponent.h"

namespace Lexiwell {

class LocalizedMeshText : public LocalizedRichTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedMeshText")
public:
    using LocalizedRichTextComponent::LocalizedRichTextComponent;
};

}  // namespace Lexiwell
