#pragma once
// A plain label in the world by key. It starts listening on its first frame
// and never changes its font; only left and right alignment mirror.

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalizedTextComponent.h"

namespace Lexiwell {

class LocalizedWorldLabel : public LocalizedTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedWorldLabel")
public:
    engine::Ref<engine::ui::Text> text;

    LocalizedWorldLabel() = default;
    LocalizedWorldLabel(engine::ui::Text* element, std::string key)
        : LocalizedTextComponent(std::move(key)), text(element) {}

    void Reset() override { text = GetComponent<engine::ui::Text>(); }

protected:
    void OnEnable() override {}
    void OnDisable() override {}
    void Start() override { Register(); }
    engine::ui::Text* Element() const override { return text.get(); }
    void SetText(engine::ui::Text* element, const std::string& value, bool fallback) override;
    void UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) override;
};

}  // namespace Lexiwell
