// The macro recorder on its own: gestures classified by how far fingers
// moved, nothing written that did not happen, and a recording stopped and
// uploaded to the QA server.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "qa/cheats/ReplaySystemCheats.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"
#include "tests/qa/qa_fixture.h"

namespace {

using engine::Input;
using Quorlin::VarnoxFramework::ReplayInputsSystem::ReplaySystemCheats;
using Quorlin::VarnoxFramework::ReplayInputsSystem::SaveReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::VirtualKeyBoard;
using Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs;

// Feeds simulated touches to a WriteReplayInputs component and checks the macro text it builds
// from them. Frames are stepped between press, move and release so that the recorder sees each
// stage; the text is then cut down to keywords or searched for coordinates. Recording is started
// in SetUp, so a test only makes gestures. One test ends the recording through ReplaySystemCheats
// and compares the uploaded form with the recorder, and the keyboard's text trimming is checked
// without an app.
class MacroRecorderTest : public tofflins::test::QaFixture {
protected:
    void SetUp() override {
        QaFixture::SetUp();
        engine::GameObject* tool = engine::GameObject::Create("ReplayTool");
        recorder = tool->AddComponent<WriteReplayInputs>();
        tool->AddComponent<SaveReplayInputs>();
        recorder->StartRecording();
        StepSeconds(1.05);
    }
    // The macro's lines after "Resolution", keywords only.
    std::vector<std::string> Keywords() {
        std::vector<std::string> words;
        std::string macro = recorder->macro();
        size_t start = 0;
        // Only lines closed by a newline are taken; text after the last newline would be left out.
        for (size_t end; (end = macro.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = macro.substr(start, end - start);
            // For a line without a blank, find returns npos and substr keeps the whole line as the
            // keyword.
            std::string word = line.substr(0, line.find(' '));
            if (word != "Resolution") words.push_back(word);
        }
        return words;
    }
    void Move(int finger, engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 5; ++i) Input::MoveTouch(finger, from + (to - from) * (i / 5.0f));
    }
    WriteReplayInputs* recorder = nullptr;
};

TEST_F(MacroRecorderTest, GesturesAreClassifiedByHowFarTheFingerMoved) {
    // Along a circle around the screen's origin: a swipe all the same.
    Input::PressTouch(0, {1000, 0});
    StepFrames(1);
    // Start and end both lie 1000 px from the origin, yet the finger travelled about 1414 px.
    // Comparing the two distances from the origin would give 0 and call this a tap.
    Input::MoveTouch(0, {0, 1000});
    StepFrames(1);
    Input::ReleaseTouch(0, {0, 1000});
    StepFrames(1);
    // Moving 30 px is a tap.
    Input::PressTouch(0, {500, 500});
    StepFrames(1);
    // No move is reported before this, so the 30 px arrive with the release itself.
    Input::ReleaseTouch(0, {530, 500});
    StepFrames(1);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"Wait", "Swipe", "Wait", "Tap"}));
    // rfind with position 0 can match only at the start, so this checks that the resolution comes
    // first.
    EXPECT_EQ(recorder->macro().rfind("Resolution 1080 x 1920 @ 60Hz\n", 0), 0u);
}

TEST_F(MacroRecorderTest, APinchWritesOneLineAndNothingWhenItsFingersLift) {
    Input::PressTouch(0, {300, 900});
    Input::PressTouch(1, {700, 900});
    StepFrames(1);
    Input::MoveTouch(0, {100, 900});
    Input::MoveTouch(1, {900, 900});
    StepFrames(1);
    // The fingers lift in different frames. The one left on the screen has moved 200 px and must
    // still not be written as a swipe of its own.
    Input::ReleaseTouch(0, {100, 900});
    StepFrames(1);
    Input::ReleaseTouch(1, {900, 900});
    StepFrames(1);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"Wait", "Pinch"}));
    // The line gives each finger's start and end in turn: 300 to 100 for the first, 700 to 900 for
    // the second.
    EXPECT_NE(recorder->macro().find("Pinch 300 900 100 900 700 900 900 900"), std::string::npos);

    // Two fingers that hardly move make no pinch.
    Input::PressTouch(0, {300, 900});
    Input::PressTouch(1, {700, 900});
    StepFrames(1);
    Input::ReleaseTouch(0, {310, 900});
    Input::ReleaseTouch(1, {690, 900});
    StepFrames(1);
    // The list is unchanged, so an ignored gesture leaves no Wait line behind either.
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"Wait", "Pinch"}));
}

TEST_F(MacroRecorderTest, TouchesWhileTheToolWindowIsHeldAreNotRecorded) {
    // Writing is off for the press and on again for the release, so a release whose press was not
    // seen must not make a tap.
    recorder->IsWriteAllowed = false;
    Input::PressTouch(0, {500, 500});
    StepFrames(1);
    recorder->IsWriteAllowed = true;
    Input::ReleaseTouch(0, {500, 500});
    StepFrames(1);
    EXPECT_TRUE(Keywords().empty());
    StepSeconds(1.1);
    EXPECT_EQ(recorder->GetActualTimer(), "0:01");
}

TEST_F(MacroRecorderTest, StopRecordingAndUploadSendsTheRecording) {
    Input::PressTouch(0, {500, 500});
    StepFrames(1);
    Input::ReleaseTouch(0, {500, 500});
    StepFrames(1);
    // Taken before stopping, to show that stopping and uploading leave the text as it was
    // recorded.
    std::string macro = recorder->macro();
    ReplaySystemCheats::StopRecordingAndUpload();
    // Recording has ended as soon as the call returns, without waiting for the server.
    EXPECT_FALSE(recorder->isWriting);
    ASSERT_TRUE(WaitForRequests(1));
    auto upload = qa.LastRequest();
    EXPECT_EQ(upload->path, "/api/v2/cheats/game/macros");
    EXPECT_EQ(upload->Form("name"), "Recorded macro");
    EXPECT_EQ(upload->Form("description"), "");
    EXPECT_EQ(upload->Form("macro"), macro);
    EXPECT_EQ(upload->Form("creationTime"), recorder->creationTime.ToString());
    EXPECT_EQ(SaveReplayInputs::Instance()->GetCurrentMacro(), macro);
    ASSERT_TRUE(StepUntilLogged("Macro uploaded: "));
}

TEST(VirtualKeyBoardText, BackspaceRemovesOneWholeCharacter) {
    struct Case {
        const char* text;
        const char* after;
    };
    // The cases end in characters of one to four UTF-8 bytes. Removing a single byte would leave a
    // broken sequence behind, so the continuation bytes have to go together with their lead byte.
    // Empty text stays empty.
    for (Case c : {Case{"", ""}, Case{"ab", "a"}, Case{"a\xC3\xB1", "a"},
                   Case{"x\xE2\x82\xAC", "x"}, Case{"\xF0\x9F\x98\x80", ""}})
        EXPECT_EQ(VirtualKeyBoard::WithoutLastCharacter(c.text), c.after) << c.text;
}

}  // namespace
