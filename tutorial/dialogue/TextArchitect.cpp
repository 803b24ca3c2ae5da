/*
 * Reveals text on a label through a coroutine, in one of three modes. Build and Append set the
 * prefix and the new text, then StartBuild stops any running reveal and starts Building, which
 * prepares the label, awaits the mode's loop and ends in OnComplete. buildProcess holds a value
 * only while a reveal runs, and isBuilding rests on that.
 */
#include "tutorial/dialogue/TextArchitect.h"

#include <algorithm>

#include "services/audio/AudioManager.h"

namespace DIALOGUE {

TextArchitect::TextArchitect(engine::ui::Text* label) : label_(label) {}

std::string TextArchitect::currentText() const {
    return label_ ? label_->text : std::string();
}

engine::Color TextArchitect::textColor() const {
    return label_ ? label_->color : engine::Color{};
}

void TextArchitect::setTextColor(engine::Color color) {
    if (label_) label_->color = color;
}

int32_t TextArchitect::charactersPerCycle() const {
    if (speed() <= 2.0f) return characterMultiplier;
    if (speed() <= 2.5f) return characterMultiplier * 2;
    return characterMultiplier * 3;
}

engine::RoutineId TextArchitect::Build(const std::string& text) {
    preText.clear();
    targetText = text;
    return StartBuild();
}

engine::RoutineId TextArchitect::Append(const std::string& text) {
    // What the label holds now becomes the prefix, which the typewriter and fade modes show at
    // once.
    preText = currentText();
    targetText = text;
    return StartBuild();
}

engine::RoutineId TextArchitect::StartBuild() {
    Stop();
    if (!label_) return 0;
    // A build can end inside StartCoroutine (instant mode, an empty text): it
    // then clears starting_ and must not be recorded as running.
    starting_ = true;
    engine::RoutineId id = label_->StartCoroutine(Building());
    if (starting_) buildProcess = id;
    starting_ = false;
    return id;
}

void TextArchitect::Stop() {
    if (!isBuilding()) return;
    // The label runs the coroutine, so it is also the one to stop it; the text stays as far as it
    // was revealed.
    if (label_) label_->StopCoroutine(*buildProcess);
    buildProcess.reset();
}

engine::Routine TextArchitect::Building() {
    switch (buildMethod) {
        case BuildMethod::instant:
            PrepareInstant();
            break;
        case BuildMethod::Typewriter:
            PrepareTypewriter();
            co_await BuildTypewriter();
            break;
        case BuildMethod::fade:
            PrepareFade();
            co_await BuildFade();
            break;
    }
    OnComplete();
}

void TextArchitect::PrepareInstant() {
    label_->text = fullTargetText();
    label_->maxVisibleCharacters = label_->characterCount();
    label_->ForceMeshUpdate();
}

void TextArchitect::PrepareTypewriter() {
    label_->maxVisibleCharacters = 0;
    // The prefix is laid out alone first to learn its character count, which becomes the starting
    // limit before the full text goes in.
    label_->text = preText;
    label_->ForceMeshUpdate();
    label_->maxVisibleCharacters = label_->characterCount();
    label_->text = fullTargetText();
    label_->ForceMeshUpdate();
}

engine::Routine TextArchitect::BuildTypewriter() {
    // The label is tested again after each wait, as it may be destroyed meanwhile. At speed 1, ten
    // new characters take ten steps of 0.015 seconds, or two steps when hurried.
    while (label_ && label_->maxVisibleCharacters < label_->characterCount()) {
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoDialogue();
        label_->maxVisibleCharacters += hurryUp ? charactersPerCycle() * 5 : charactersPerCycle();
        co_await engine::WaitForSeconds(kStepSeconds / speed());
    }
}

void TextArchitect::PrepareFade() {
    label_->text = preText;
    label_->ForceMeshUpdate();
    preTextLength = label_->characterCount();
    label_->text = fullTargetText();
    label_->ForceMeshUpdate();
    alpha_.assign(static_cast<size_t>(label_->characterCount()), 0);
    // Prefix characters start opaque and the new ones at 0, so only the new ones fade in.
    std::fill(alpha_.begin(), alpha_.begin() + std::min<size_t>(alpha_.size(), preTextLength), 255);
    label_->maxVisibleCharacters = preTextLength;
}

// Raises the alpha of a window of characters toward opaque, widening the
// window by one character once its newest one shows.
engine::Routine TextArchitect::BuildFade() {
    size_t minRange = static_cast<size_t>(preTextLength);
    size_t maxRange = minRange + 1;
    while (label_ && !alpha_.empty() && alpha_.back() < 255) {
        // At speed 1 the step is 4, or 20 when hurried. The newest character passes 15 on its
        // fourth frame, at 16, and the window then widens.
        float step =
            speed() * static_cast<float>(charactersPerCycle()) * (hurryUp ? 5.0f : 1.0f) * 4.0f;
        maxRange = std::min(maxRange, alpha_.size());
        for (size_t i = minRange; i < maxRange; ++i) {
            alpha_[i] = std::min(255, alpha_[i] + static_cast<int>(step));
            if (alpha_[i] >= 255) minRange = std::max(minRange, i + 1);
        }
        if (maxRange < alpha_.size() && alpha_[maxRange - 1] > 15) ++maxRange;
        // The window opens from left to right, so the count of nonzero alphas is also the length
        // of the visible prefix.
        label_->maxVisibleCharacters = static_cast<int>(
            std::count_if(alpha_.begin(), alpha_.end(), [](int a) { return a > 0; }));
        co_await engine::NextFrame{};
    }
}

void TextArchitect::ForceComplete() {
    if (label_) {
        if (buildMethod == BuildMethod::fade) {
            std::fill(alpha_.begin(), alpha_.end(), 255);
            label_->ForceMeshUpdate();
        }
        label_->maxVisibleCharacters = label_->characterCount();
    }
    // Stop needs the id in buildProcess, so it has to run before OnComplete clears it.
    Stop();
    OnComplete();
}

void TextArchitect::OnComplete() {
    starting_ = false;
    buildProcess.reset();
    hurryUp = false;
}

}  // namespace DIALOGUE
