// The mascot's conversations: typewriter reveal, hurry-up and completion by
// player prompts, segments that replace or append, and lines that stop a
// conversation.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "tests/support/AppFixture.h"
#include "tutorial/dialogue/DialogueSystem.h"

using DIALOGUE::DialogueSystem;
using engine::GameObject;

namespace {

class DialogueRunnerTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::Prefabs::Register("Tests/Dialogue", [](engine::Scene& scene) {
            GameObject* root = scene.CreateObject("Dialogue");
            GameObject* box = scene.CreateObject("Box", root);
            auto* label = scene.CreateObject("Text", box)->AddComponent<engine::ui::Text>();
            auto* system = root->AddComponent<DialogueSystem>();
            system->dialogueContainer.root = box;
            system->dialogueContainer.dialogueText = label;
            return root;
        });
        // Both pointers are borrowed from the scene, which owns the objects, so a test that
        // destroys the dialogue object must not use them afterwards.
        system_ = engine::Prefabs::Instantiate("Tests/Dialogue")->GetComponent<DialogueSystem>();
        label_ = system_->dialogueContainer.dialogueText.get();
    }

    int visible() const { return label_->maxVisibleCharacters; }
    std::string shown() const { return label_->VisibleText(); }
    // Between two segments the builder rests for a frame, so run on well past it.
    void RunToEnd() { StepFrames(120); }

    DialogueSystem* system_ = nullptr;
    engine::ui::Text* label_ = nullptr;
};

// Say shows the first character at once, so "Hello" needs four more frames to reach 5, and the
// conversation still counts as running until the frame after that.
TEST_F(DialogueRunnerTest, RevealsOneCharacterPerStepAtMostOncePerFrame) {
    system_->Say("Mascot", "Hello");
    EXPECT_EQ(label_->text, "Hello");
    EXPECT_EQ(visible(), 1);
    StepFrames(4);
    EXPECT_EQ(visible(), 5);
    EXPECT_TRUE(system_->isRunningConversation());
    StepFrames(1);
    EXPECT_FALSE(system_->isRunningConversation());
    EXPECT_EQ(shown(), "Hello");
    // Frames far shorter than a step still wait out the step.
    system_->Say("\"abc\"");
    // One frame of 0.005 s leaves a single character and three frames, 0.015 s, give two, so the
    // reveal counts time and not frames.
    StepFrames(1, 0.005);
    EXPECT_EQ(visible(), 1);
    StepFrames(2, 0.005);
    EXPECT_EQ(visible(), 2);
}

TEST_F(DialogueRunnerTest, FirstPromptHurriesSecondCompletesNextLineStartsUnhurried) {
    system_->Say(std::vector<std::string>{"\"" + std::string(40, 'x') + "\"", "\"second line\""});
    EXPECT_EQ(visible(), 1);
    system_->OnUserPrompt_Next();
    StepFrames(1);
    EXPECT_TRUE(system_->architect->hurryUp);
    int before = visible();
    StepFrames(1);
    EXPECT_EQ(visible(), before + 5);
    system_->OnUserPrompt_Next();
    StepFrames(1);
    // Five characters a frame would need about eight frames for 40, so getting there on this frame
    // can only come from the second prompt.
    EXPECT_EQ(visible(), 40);
    // This is false although a line is still to come, so it does not tell a caller that no lines
    // are left.
    EXPECT_FALSE(system_->isRunningConversation());
    StepFrames(2);
    EXPECT_EQ(label_->text, "second line");
    EXPECT_FALSE(system_->architect->hurryUp);
    EXPECT_LE(visible(), 2);
}

TEST_F(DialogueRunnerTest, PromptWhileIdleIsKeptForTheNextText) {
    system_->OnUserPrompt_Next();
    system_->Say("\"" + std::string(30, 'y') + "\"");
    StepFrames(2);
    EXPECT_TRUE(system_->architect->hurryUp);
    // One character from Say and five from a hurried frame make 6; two unhurried frames would
    // reach only 3.
    EXPECT_GE(visible(), 6);
}

TEST_F(DialogueRunnerTest, AppendedSegmentsFollowReplacingSegmentsStartOver) {
    // {a} adds the next segment to the text on show, leading space included, while {c} below
    // clears it first, so only "Bye" remains.
    system_->Say("\"Hello{a} world\"");
    RunToEnd();
    EXPECT_EQ(shown(), "Hello world");
    system_->Say("\"Hello{c}Bye\"");
    RunToEnd();
    EXPECT_EQ(shown(), "Bye");
}

TEST_F(DialogueRunnerTest, BlankAndCommandOnlyLinesShowNothing) {
    system_->Say(std::vector<std::string>{"   ", "Move(a)", "\"ok\""});
    RunToEnd();
    EXPECT_EQ(shown(), "ok");
}

TEST_F(DialogueRunnerTest, NewTextReplacesTheOneBeingRevealed) {
    system_->Say("\"" + std::string(20, 'a') + "\"");
    StepFrames(3);
    system_->Say("\"bbb\"");
    // No frame has passed since the second Say: the swap happens inside the call and the count
    // starts again at 1.
    EXPECT_EQ(label_->text, "bbb");
    EXPECT_EQ(visible(), 1);
    RunToEnd();
    EXPECT_EQ(shown(), "bbb");
}

TEST_F(DialogueRunnerTest, StoppingTheConversationLetsTheRevealFinish) {
    system_->Say("\"" + std::string(10, 'z') + "\"");
    // One of ten characters is out at this point. Stopping ends the walk through the lines, while
    // the text already begun is revealed to its end.
    system_->StopSaying();
    EXPECT_FALSE(system_->conversationManager->isRunning());
    RunToEnd();
    EXPECT_EQ(shown(), std::string(10, 'z'));
}

TEST_F(DialogueRunnerTest, UnreadableLineEndsTheConversationThere) {
    // The line before the bad one is shown and the one after it is dropped, yet the system must
    // still take a new Say.
    system_->Say(std::vector<std::string>{"\"ok\"", "Mascot at : \"bad\"", "\"never\""});
    RunToEnd();
    EXPECT_EQ(shown(), "ok");
    EXPECT_TRUE(logs().ContainsSubstring("Dialogue line could not be read"));
    system_->Say("\"again\"");
    RunToEnd();
    EXPECT_EQ(shown(), "again");
}

TEST_F(DialogueRunnerTest, SecondDialogueSystemRemovesItself) {
    // Held as a Ref because that reads as empty once the object is gone; a plain pointer would
    // stay non-null.
    engine::Ref<GameObject> copy = engine::Prefabs::Instantiate("Tests/Dialogue");
    StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(DialogueSystem::Instance(), system_);
}

TEST_F(DialogueRunnerTest, ADestroyedDialogueSystemReadsAsNoneAndANewOneTakesItsPlace) {
    engine::Object::Destroy(system_->gameObject());
    StepFrames(1);
    EXPECT_EQ(DialogueSystem::Instance(), nullptr);
    GameObject* next = engine::Prefabs::Instantiate("Tests/Dialogue");
    EXPECT_EQ(DialogueSystem::Instance(), next->GetComponent<DialogueSystem>());
}

}  // namespace
