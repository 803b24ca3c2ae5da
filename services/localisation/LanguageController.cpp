/*
 * Keeps a scene's labels in step with the current language. Start fills them once and subscribes
 * to the controller's ChangingLanguage; each later change loads the group again and rewrites the
 * labels.
 */
#include "services/localisation/LanguageController.h"

#include "engine/core/Log.h"
#include "services/localisation/IdiomaController.h"

namespace {

template <class Label>
void Fill(const std::vector<engine::Ref<Label>>& labels, const std::vector<std::string>& texts) {
    // Stops at the shorter list, so surplus labels keep their text. An unset label still uses up
    // its index.
    for (size_t i = 0; i < texts.size() && i < labels.size(); ++i) {
        if (Label* label = labels[i].get()) label->text = texts[i];
    }
}

}  // namespace

void LanguageController::Start() {
    IdiomaController* controller = IdiomaController::instance();
    if (!controller) {
        engine::Log::Warning("there is not instance of idioma controller");
        return;
    }
    idiomaController = controller;
    // The event only reports later changes, so the first fill is made here.
    ChangeLanguage();
    engine::Ref<LanguageController> self(this);
    controller->ChangingLanguage.Add(Lifetime(), [self] {
        if (self) self->ChangeLanguage();
    });
}

void LanguageController::ChangeLanguage() {
    IdiomaController* controller = idiomaController.get();
    if (!controller) return;
    _stringTexts = controller->GetStringsLanguage(_myType);
    Fill(_texts, _stringTexts);
    Fill(_textsPRO, _stringTexts);
}

std::string LanguageController::GetStringInLanguage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _stringTexts.size()) return {};
    return _stringTexts[static_cast<size_t>(index)];
}
