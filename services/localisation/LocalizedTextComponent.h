#pragma once
// Base of the labels that show a text of the localisation core by key. While
// enabled the label refreshes at once and after every language change: text,
// font as the kind says, and the alignment mirrored for right-to-left
// languages unless maintainTextAlignment is set.

#include <string>

#include "engine/scene/Component.h"
#include "services/localisation/CompositeFormat.h"
#include "services/localisation/LanguageDirection.h"

namespace engine::ui {
class Text;
}

namespace Lexiwell {

class LocalizedTextComponent : public engine::Component {
    ENGINE_COMPONENT("Lexiwell.LocalizedTextComponent")
public:
    bool maintainTextAlignment = false;

    LocalizedTextComponent() = default;
    explicit LocalizedTextComponent(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // Refreshes at once.
    void Key(std::string key);
    const CompositeFormat::Arguments& Parameters() const { return parameters_; }
    void Parameters(CompositeFormat::Arguments parameters) { parameters_ = std::move(parameters); }
    bool MaintainTextAlignment() const { return maintainTextAlignment; }
    void MaintainTextAlignment(bool value) { maintainTextAlignment = value; }
    // Appends and refreshes.
    void AddParameter(CompositeFormat::Argument value);
    void AddParameter(int value) { AddParameter(CompositeFormat::Argument(int64_t{value})); }
    void AddParameter(float value) { AddParameter(CompositeFormat::Argument(value)); }
    void AddParameter(const char* value) { AddParameter(CompositeFormat::Argument(value)); }
    // Empties the list without refreshing.
    void ClearParameters() { parameters_.clear(); }

    // Looks the text up again and applies it.
    virtual void OnLocalize();
    // Takes the label element from this component's own object.
    virtual void Reset() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Register();

    virtual engine::ui::Text* Element() const = 0;
    virtual void SetText(engine::ui::Text* element, const std::string& value, bool fallback) = 0;
    virtual void UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) = 0;

private:
    std::string key_;
    CompositeFormat::Arguments parameters_;
};

}  // namespace Lexiwell
