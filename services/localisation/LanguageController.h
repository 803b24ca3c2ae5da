#pragma once
// Fills a scene's labels with one text group, label i with text i, and
// fills them again after every language change.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "services/localisation/typeText.h"

class IdiomaController;

class LanguageController : public engine::Component {
    ENGINE_COMPONENT("LanguageController")
public:
    engine::Ref<IdiomaController> idiomaController;
    std::vector<engine::Ref<engine::ui::Text>> _texts;
    std::vector<engine::Ref<engine::ui::RichText>> _textsPRO;
    std::vector<std::string> _stringTexts;
    typeText _myType = typeText::Settings;

    LanguageController() = default;
    explicit LanguageController(typeText group) : _myType(group) {}

    // Loads the group again and fills the labels.
    void ChangeLanguage();
    // The index-th text last loaded; empty beyond them.
    std::string GetStringInLanguage(int index) const;

protected:
    void Start() override;
};
