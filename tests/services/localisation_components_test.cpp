/*
 * Checks that on-screen texts follow the selected language. The tests build labels in code, switch
 * with SelectLanguage() and read text, font, material and alignment back straight away, because a
 * switch is expected to reach live labels without waiting for a frame. Languages are chosen by
 * index: 0 gives English, 1 Spanish and 2 Arabic. Frames are stepped only where an object has to
 * finish being destroyed or a dropdown has to start.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "services/localisation/LanguageDropdown.h"
#include "services/localisation/Localization.h"
#include "services/localisation/LocalizedRichText.h"
#include "services/localisation/LocalizedRichUiText.h"
#include "services/localisation/LocalizedText.h"
#include "tests/services/localisation_fixture.h"

namespace tofflins::test {
namespace {

using engine::GameObject;
using engine::ui::RichText;
using engine::ui::Text;
using engine::ui::TextAnchor;
using Lexiwell::Localization;

class LocalisationComponentsTest : public LocalisationFixture {
protected:
    Localization& Core() {
        Localization* core = Localization::Instance();
        EXPECT_NE(core, nullptr);
        return *core;
    }

    // The key doubles as the object's name. The alignment is set before the localising component
    // is added, so it is already in place when that component first sees the text.
    static Text* Label(const char* key, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto* object = GameObject::Create(key);
        auto* text = object->AddComponent<Text>();
        text->alignment = alignment;
        object->AddComponent<Lexiwell::LocalizedText>(text, key);
        return text;
    }

    // The keepAlignment flag can only be set once the component exists, so OnLocalize() is called
    // by hand to apply the text again with the flag in force.
    static RichText* RichLabel(int alignmentCode, bool keepAlignment = false) {
        auto* object = GameObject::Create("rich");
        auto* text = object->AddComponent<RichText>();
        text->SetAlignmentCode(alignmentCode);
        auto* localized = object->AddComponent<Lexiwell::LocalizedRichText>(text, "GREETING");
        localized->maintainTextAlignment = keepAlignment;
        localized->OnLocalize();
        return text;
    }
};

// Left codes move to their right-hand partners, 257 to 260 and 513 to 516, while the centred 258
// stays. The label that asks to keep its alignment stays at 257 although its text changes too.
TEST_F(LocalisationComponentsTest, RightToLeftLanguagesMirrorLeftAlignments) {
    Localization& core = Core();
    RichText* topLeft = RichLabel(257);
    RichText* middleLeft = RichLabel(513);
    RichText* centred = RichLabel(258);
    RichText* kept = RichLabel(257, true);
    Text* plain = Label("GREETING", TextAnchor::LowerLeft);

    core.SelectLanguage(2);

    EXPECT_EQ(topLeft->alignmentCode(), 260);
    EXPECT_EQ(middleLeft->alignmentCode(), 516);
    EXPECT_EQ(centred->alignmentCode(), 258);
    EXPECT_EQ(kept->alignmentCode(), 257);
    EXPECT_EQ(plain->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(topLeft->text, "مرحبا");
    EXPECT_EQ(topLeft->font->name, "WideSans");
    EXPECT_EQ(topLeft->materialName, "WideSans Regular");
    EXPECT_EQ(plain->font->name, "WideSans");

    // Going back must restore the original alignments and font, so mirroring has to start from the
    // original alignment and not from the mirrored one.
    core.SelectLanguage(0);

    EXPECT_EQ(topLeft->alignmentCode(), 257);
    EXPECT_EQ(middleLeft->alignmentCode(), 513);
    EXPECT_EQ(centred->alignmentCode(), 258);
    EXPECT_EQ(plain->alignment, TextAnchor::LowerLeft);
    EXPECT_EQ(plain->font->name, "DejaVuSans");
}

TEST_F(LocalisationComponentsTest, LabelsFollowTheLanguageWhileTheyLive) {
    Localization& core = Core();
    Text* kept = Label("GREETING");
    Text* disabled = Label("GREETING");
    Text* doomed = Label("GREETING");
    EXPECT_EQ(kept->text, "Hello");
    disabled->gameObject()->GetComponent<Lexiwell::LocalizedText>()->SetEnabled(false);
    // The destroyed label is still among the listeners until the frame below has run. Switching
    // language afterwards must not reach it, and the test does not touch its pointer again.
    engine::Object::Destroy(doomed->gameObject());
    StepFrames(1);

    core.SelectLanguage(1);

    EXPECT_EQ(kept->text, "Hola");
    EXPECT_EQ(disabled->text, "Hello");
    // Enabling the label brings it up to date at once, without another change of language.
    disabled->gameObject()->GetComponent<Lexiwell::LocalizedText>()->SetEnabled(true);
    EXPECT_EQ(disabled->text, "Hola");
}

// Each AddParameter() or Key() call must refresh the text by itself, so no frame is stepped and
// OnLocalize() is not called.
TEST_F(LocalisationComponentsTest, KeysAndParametersRefreshAtOnce) {
    Core();
    Text* text = Label("FORMAT");
    auto* localized = text->gameObject()->GetComponent<Lexiwell::LocalizedText>();

    localized->AddParameter(2);
    EXPECT_EQ(text->text, "{0} of {1}");  // one argument short: shown unformatted
    localized->AddParameter("five");
    EXPECT_EQ(text->text, "2 of five");
    // The new text has no placeholders, so the two parameters left from the old key do not show.
    localized->Key("GREETING");
    EXPECT_EQ(text->text, "Hello");

    // Built without a text on purpose: the component must warn with the object's name rather than
    // fail.
    auto* missing =
        GameObject::Create("orphan")->AddComponent<Lexiwell::LocalizedText>(nullptr, "GREETING");
    (void)missing;
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Missing Text Component on orphan"));
}

// The tags nest in a fixed order: pend sits next to the text, wave goes around it and the custom
// glow is outermost.
TEST_F(LocalisationComponentsTest, RichUiTextWrapsEffectsInnermostFirst) {
    Core();
    auto* object = GameObject::Create("fx");
    auto* text = object->AddComponent<RichText>();
    // Only the ending of the material name is matched. \"Outline\" selects entry 1, and the font
    // part is then replaced by the font in use.
    text->materialName = "AnyFont Outline";
    auto* localized = object->AddComponent<Lexiwell::LocalizedRichUiText>(text, "");
    // The effects are set before Key(), since that call builds the text that they wrap.
    localized->waveBool = true;
    localized->pendulumBool = true;
    localized->customTextEffects = {"glow"};

    localized->Key("GREETING");

    EXPECT_EQ(text->text, "<glow><wave><pend>Hello</pend></wave></glow>");
    EXPECT_EQ(localized->MaterialId, 1);  // the fallback pack's "Outline"
    EXPECT_EQ(text->materialName, "DejaVuSans Outline");
}

TEST_F(LocalisationComponentsTest, DropdownPositionsMapThroughTheSupportedList) {
    Localization& core = Core();
    // Set before the dropdown exists, so its options are built from this list. Position 0 then
    // means language 2 and position 1 means language 0, so no position equals its language index.
    core.SupportedLanguages({2, 0});
    auto* object = GameObject::Create("languages");
    auto* dropdown = object->AddComponent<engine::ui::Dropdown>();
    object->AddComponent<Lexiwell::LanguageDropdown>(dropdown);
    StepFrames(1);

    ASSERT_EQ(dropdown->options.size(), 2u);
    EXPECT_EQ(dropdown->options[0].text, "Arabic");
    EXPECT_EQ(dropdown->value(), 1);  // English is second in the list

    // Position 0 has to be looked up in the list to give language 2; used directly as an index it
    // would select English.
    dropdown->SetValue(0);
    EXPECT_EQ(core.SelectedLanguage(), 2);

    // Now the other way round: a switch made elsewhere moves the dropdown to position 1. The last
    // check makes sure that this move does not feed back and select language 1.
    core.SelectLanguage(0);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(core.SelectedLanguage(), 0);
}

}  // namespace
}  // namespace tofflins::test
