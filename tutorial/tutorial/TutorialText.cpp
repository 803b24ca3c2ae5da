/*
 * Looks up a step's line and shows it in a panel that can be moved and faded. The step index is
 * shifted by startIndex, then checked against a table of positions that carry text. The texts are
 * loaded on first use and kept afterwards.
 */
#include "tutorial/tutorial/TutorialText.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/localisation/IDIOMA.h"

namespace TUTORIAL {

TutorialText::TutorialText() {
    for (int i = 0; i <= 37; ++i) stepsWithText[i] = true;
    // Of the 38 positions from 0 to 37, these 12 carry no text, which leaves 26 that do.
    for (int i : {2, 6, 8, 11, 13, 15, 16, 18, 20, 21, 23, 30}) stepsWithText[i] = false;
}

void TutorialText::SetTextsTutorial() {
    if (!tutoriaTexts) tutoriaTexts = IDIOMA().DATOS_DE_TUTORIAL();
}

bool TutorialText::HasText(int index) const {
    auto entry = stepsWithText.find(index);
    return entry != stepsWithText.end() && entry->second;
}

// A text index the table lacks, or past the loaded texts, shows no text.
std::string TutorialText::GetTextById(int index) {
    SetTextsTutorial();
    // With startIndex 5, index 3 gives key 8, which has no text, while index 4 gives key 9, which
    // has.
    int key = index + startIndex;
    if (!HasText(key) || key < 0 || key >= static_cast<int>(tutoriaTexts->size())) return {};
    return (*tutoriaTexts)[static_cast<size_t>(key)];
}

void TutorialText::ShowText(int index) {
    if (myPanelText) myPanelText->SetActive(true);
    if (myTextField) myTextField->text = GetTextById(index);
    // HasText takes the shifted position, whereas GetTextById adds startIndex itself; adding it
    // before that call would count it twice.
    TintBox(HasText(index + startIndex) ? normalTransparencyPanelText : 0);
}

void TutorialText::TintBox(int alpha) {
    if (!myPanelText) return;
    if (auto* image = myPanelText->GetComponent<engine::ui::Image>()) {
        // Alpha comes in on a 0 to 255 scale: 150 becomes about 0.59. The colour is reset to white
        // each time.
        image->color = {1, 1, 1, static_cast<float>(alpha) / 255.0f};
    }
}

void TutorialText::HideTextBox() {
    if (myPanelText) myPanelText->SetActive(false);
}

void TutorialText::ChangePostTextBox(bool up) {
    if (!myPanelText) return;
    // A laid-out box is placed through its rect, which would otherwise put it back.
    if (auto* rect = myPanelText->GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition({0, up ? -300.0f : -800.0f});
        return;
    }
    engine::Vector3 position = myPanelText->transform()->localPosition;
    position.x = 0;
    position.y = up ? -300.0f : -800.0f;
    // The position was edited as a copy, so it must be written back; z is unchanged.
    myPanelText->transform()->localPosition = position;
}

void TutorialText::ChangePostTextBox() {
    if (!myPanelText) return;
    if (auto* rect = myPanelText->GetComponent<engine::ui::RectTransform>()) {
        // The offset is half the box's height downwards: a height of 400 gives y = -200.
        rect->SetAnchoredPosition({0, -0.5f * rect->size().y});
    }
}

void TutorialText::ChangePosMyText(bool up, int index) {
    ChangePostTextBox(up);
    ShowText(index);
}

void TutorialText::ChangePosMyTextToUp(int index) {
    ChangePostTextBox();
    ShowText(index);
}

void TutorialText::changeTransparencyTextPanel(bool transparent) {
    TintBox(transparent ? 0 : normalTransparencyPanelText);
}

}  // namespace TUTORIAL
