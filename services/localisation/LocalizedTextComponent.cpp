/*
 * Drives the refresh of a keyed label. The core's event, a new key and an added parameter each
 * lead to OnLocalize, which fetches the text and hands it to the subclass through SetText and then
 * UpdateAlignment.
 */
#include "services/localisation/LocalizedTextComponent.h"

#include "services/localisation/Localization.h"

namespace Lexiwell {

void LocalizedTextComponent::Key(std::string key) {
    key_ = std::move(key);
    OnLocalize();
}

void LocalizedTextComponent::AddParameter(CompositeFormat::Argument value) {
    parameters_.push_back(std::move(value));
    OnLocalize();
}

void LocalizedTextComponent::OnEnable() {
    Register();
}

void LocalizedTextComponent::Register() {
    if (Localization* core = Localization::Instance()) {
        core->AddOnLocalizeEvent(*this, [this] { OnLocalize(); });
    }
}

void LocalizedTextComponent::OnDisable() {
    if (Localization* core = Localization::Instance()) core->RemoveOnLocalizeEvent(*this);
}

void LocalizedTextComponent::OnLocalize() {
    Localization* core = Localization::Instance();
    if (!core) return;
    bool fallback = false;
    // Only the plain lookup can set the fallback flag; a formatted text is passed on with false.
    std::string value = parameters_.empty() ? core->Get(key_, fallback, false, {})
                                            : core->GetFormat(key_, parameters_);
    engine::ui::Text* element = Element();
    // Called even without an element, so that each kind decides whether to log or ignore that;
    // alignment is skipped instead.
    SetText(element, value, fallback);
    if (element && !maintainTextAlignment) {
        UpdateAlignment(element, core->SelectedLanguageDirection());
    }
}

}  // namespace Lexiwell
