#pragma once
// Gives a rich UI label the language's rich font and material, never its
// text: while enabled, at once and after every language change.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"

namespace Lexiwell {

class LocalizeVarnoxTextFont : public engine::Component {
    ENGINE_COMPONENT("Lexiwell.LocalizeVarnoxTextFont")
public:
    engine::Ref<engine::ui::RichText> text;
    int MaterialId = 0;

    LocalizeVarnoxTextFont() = default;
    explicit LocalizeVarnoxTextFont(engine::ui::RichText* element) : text(element) {}

    void ApplyFont();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Lexiwell
