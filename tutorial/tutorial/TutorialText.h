#pragma once
// The tutorial's text box. A step's text is the tutorial text of its index
// plus the run's offset; indices that carry no text give an empty, invisible
// (but active) box.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

namespace TUTORIAL {

class TutorialText : public Quorlin::VarnoxFramework::Singleton<TutorialText> {
    ENGINE_COMPONENT("TUTORIAL.TutorialText")
public:
    TutorialText();

    std::optional<std::vector<std::string>> tutoriaTexts;
    engine::Ref<engine::ui::Text> myTextField;
    engine::Ref<engine::GameObject> myPanelText;
    int startIndex = 0;
    int normalTransparencyPanelText = 150;
    std::map<int, bool> stepsWithText;

    std::string GetTextById(int index);
    void ShowText(int index);
    void HideTextBox();
    void SetStartIndex(int offset) { startIndex = offset; }
    void ChangePosMyText(bool up, int index);
    void ChangePosMyTextToUp(int index);
    void ChangePostTextBox(bool up);
    void ChangePostTextBox();
    void changeTransparencyTextPanel(bool transparent);
    void SetTextsTutorial();
    // Whether `stepsWithText` gives the text position a line.
    bool HasText(int index) const;

private:
    void TintBox(int alpha);
};

}  // namespace TUTORIAL
