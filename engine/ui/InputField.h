#pragma once
// An editable text field. Tapping it selects and focuses it; while focused it
// takes the typed text (Backspace deletes, Enter ends a single-line edit,
// Escape restores the text it had). Content types filter what may be typed
// (and what code sets): integer, decimal, alphanumeric, name, e-mail, pin.
// Text set by code raises value-changed only when the text changes; end-edit
// comes when a focused field loses focus (deselected, Enter, Escape).
// Lengths and the character limit count characters, not bytes.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
    ENGINE_COMPONENT("engine.ui.InputField")
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    // Returns the character to insert at `index` of `text`, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: none
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    bool shouldHideMobileInput = false;
    bool shouldHideSoftKeyboard = false;
    char32_t asteriskChar = '*';
    Validator onValidateInput;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;
    UiEvent<const std::string&> onSelect;
    UiEvent<const std::string&> onDeselect;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
    bool isFocused() const { return focused_; }
    bool multiLine() const { return lineType != LineType::SingleLine; }

    void ActivateInputField();
    // Ends the edit: end-edit with the text (restored first when cancelled).
    void DeactivateInputField(bool cancelled = false);
    // Types text as the keyboard would (validation and limit apply).
    void Type(const std::string& utf8);
    void Backspace();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTextInternal(const std::string& value, bool sendCallback);
    // The character as the content type lets it in at `index`, or 0.
    char32_t Validate(const std::string& text, int index, char32_t c) const;
    bool Filters() const;
    void Changed(bool sendCallback);
    void UpdateLabel();

    std::string text_;
    std::string originalText_;
    bool focused_ = false;
};

}  // namespace engine::ui
