// The dialogue typing sound: one clip repeated back to back from the first
// request until the conversation stops, sharing its source with the
// level-up and touch clips.

#include <gtest/gtest.h>

#include "tests/services/audio_fixture.h"

namespace tofflins::test {
namespace {

class DialogueSoundTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        MakeAll();
        Forget();
    }
    const std::string& SharedClip() { return audio->_audioSource->clip()->name(); }
};

TEST_F(DialogueSoundTest, RepeatsBackToBackUntilTheConversationStops) {
    audio->sonidoDialogue();
    EXPECT_EQ(Starts("dialogue"), 1);
    for (int i = 0; i < 5; ++i) audio->sonidoDialogue();  // a reveal step each
    StepSeconds(1.0);                                     // 0.1 s clip: about ten plays
    int plays = Starts("dialogue");
    EXPECT_GE(plays, 8);
    EXPECT_LE(plays, 11);

    audio->StopDialogueSound();
    EXPECT_TRUE(audio->soundscounter->empty());
    StepSeconds(1.0);
    EXPECT_EQ(Starts("dialogue"), plays) << "nothing plays once the conversation stopped";
}

TEST_F(DialogueSoundTest, ALevelUpCutsTheTypingWhichResumesAfterIt) {
    audio->sonidoDialogue();
    StepFrames(2);
    audio->sonidoLevelUp();
    EXPECT_EQ(SharedClip(), "levelup");
    int before = Starts("dialogue");
    StepSeconds(0.9);
    EXPECT_EQ(Starts("dialogue"), before) << "the level-up clip is waited out";
    StepSeconds(0.3);
    EXPECT_GT(Starts("dialogue"), before);
    EXPECT_EQ(SharedClip(), "dialogue");
    audio->StopDialogueSound();
}

TEST_F(DialogueSoundTest, WithSoundsOffNothingIsQueued) {
    audio->ActivarDesactivarSonido();
    audio->sonidoDialogue();
    StepFrames(3);
    EXPECT_FALSE(audio->soundscounter.has_value());
    EXPECT_EQ(Starts("dialogue"), 0);
}

TEST_F(DialogueSoundTest, StoppingBeforeAnyPlayerStartedKeepsTheQueue) {
    audio->sonidoLevelUp();
    audio->sonidoDialogue();  // the source is busy: queued, no player yet
    ASSERT_TRUE(audio->soundscounter.has_value());
    audio->StopDialogueSound();
    EXPECT_EQ(audio->soundscounter->size(), 1u);
    EXPECT_EQ(audio->playingSound, 0u);
}

TEST_F(DialogueSoundTest, AMissingSharedSourceOrClipPlaysNothing) {
    audio->_dialogue = nullptr;
    audio->sonidoDialogue();
    StepFrames(3);
    EXPECT_EQ(Starts("dialogue"), 0);
    audio->_audioSource = nullptr;
    audio->sonidoDialogue();
    audio->sonidoLevelUp();
    StepFrames(3);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace tofflins::test
