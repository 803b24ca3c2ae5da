// What the player reads comes from the language tables: the scene shells'
// buttons and the quit prompt the back key opens, in the chosen language.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "services/localisation/Localization.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using Lexiwell::Localization;

// Each test starts from a booted app with a returning player, and the extra 0.6 seconds lets the
// opened scene settle. Labels are looked up by object name and read as they stand at that moment,
// so a test has to step frames after changing the language or pressing back before it compares
// texts.
class TextsInLanguage : public tofflins::test::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ReturningPlayer(2);
        Open();
        ASSERT_TRUE(StepUntil(BootDone, 8));
        StepSeconds(0.6);
    }

    // The text of the first label under the named object.
    static std::string LabelOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        auto* text = object ? object->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        // The key stays down for one frame so that the app can see the press; the half second
        // after the release lets the prompt open.
        StepFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        StepSeconds(0.5);
    }
};

TEST_F(TextsInLanguage, ShellButtonsAndTheQuitPromptFollowTheLanguage) {
    struct Case {
        const char* code;
        const char* bubbles;
        const char* merge;
        const char* title;
        const char* accept;
        const char* cancel;
    };
    const Case cases[] = {
        {"en", "Bubbles", "Merge", "Leave already?", "Yes, close", "Keep playing"},
        {"es", "Burbujas", "Combinar", "¿Ya te vas?", "Sí, cerrar", "Seguir jugando"},
        {"ja", "バブル", "合体", "もう行っちゃうの？", "はい、閉じる", "遊び続ける"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The shell is not reopened: the buttons already on screen must take the new language
        // within one frame.
        Localization::Instance()->SelectLanguage(c.code);
        StepFrames(1);
        EXPECT_EQ(LabelOf("BubbleGameButton"), c.bubbles);
        EXPECT_EQ(LabelOf("MergeGameButton"), c.merge);

        PressBack();
        EXPECT_EQ(LabelOf("Title"), c.title);
        EXPECT_EQ(LabelOf("AcceptButton"), c.accept);
        EXPECT_EQ(LabelOf("CancelButton"), c.cancel);
        // Cancelling closes the prompt, so the next language starts from the shell again and its
        // back key opens a new prompt.
        Tap("CancelButton");
        StepSeconds(0.5);
    }
}

}  // namespace
