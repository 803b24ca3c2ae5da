// Macros: a journey recorded from real touches (a tap, a swipe, a text typed
// into a field) replays to the same end state on a screen of another size,
// and the grammar's cases play as they should.

#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"
#include "tests/journeys/boot_fixture.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {
namespace {

using content::prefabs::UiParts;
using content::scenes::SceneShell;
using Quorlin::VarnoxFramework::ReplayInputsSystem::ReadReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::SaveReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::VirtualKeyBoard;
using Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs;

// Builds a small scene with a counting button, a drag area and a text field, and checks what
// recorded and hand-written macros do to it. Touches and keys go through engine::Input to
// WriteReplayInputs, SaveReplayInputs hands back the recording as text, and ReadReplayInputs plays
// such text. These components are reached through Instance(), so a scene holding them must be
// loaded first. Results are read from the click count behind the global current, from DragArea and
// from the field's text. The keyboard test boots the app itself instead of this scene.
constexpr int kTestScene = 91;

// How far the area was dragged, as a share of the screen's width.
class DragArea : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT("Tests.DragArea")
    void OnBeginDrag(engine::ui::PointerEventData&) override { ++drags; }
    // Sums signed horizontal movement over the screen's width, so runs at different sizes compare
    // directly: 600 px on a 1080 px wide screen and 300 px on a 540 px one both add about 0.56.
    void OnDrag(engine::ui::PointerEventData& data) override {
        share += data.delta.x / static_cast<float>(engine::Screen::width());
    }
    void OnEndDrag(engine::ui::PointerEventData&) override {}
    int drags = 0;
    float share = 0;
};

struct TestScene {
    int clicks = 0;
};
// The button's listener captures nothing and counts through this pointer, so a test can point it
// at another counter before a rebuilt scene is played. While it is null, clicks are dropped.
TestScene* current = nullptr;

void BuildTestScene(engine::Scene& scene) {
    engine::GameObject* canvas = SceneShell::Canvas(scene, "Canvas", 0);
    SceneShell::EventSystem(scene);
    engine::GameObject* button =
        UiParts::Box(scene, "CountButton", canvas, {-300, 600}, {300, 200});
    UiParts::Button(button, UiParts::kGold)->onClick.AddListener([] {
        if (current) ++current->clicks;
    });
    engine::GameObject* area = UiParts::Box(scene, "DragArea", canvas, {0, 0}, {1000, 400});
    UiParts::Picture(area, UiParts::kTrack, true);
    area->AddComponent<DragArea>();
    engine::GameObject* fieldObject = UiParts::Box(scene, "Field", canvas, {0, -600}, {700, 150});
    UiParts::Picture(fieldObject, UiParts::kLight, true);
    auto* field = fieldObject->AddComponent<engine::ui::InputField>();
    field->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", fieldObject), "", 48);
    engine::GameObject* replay = scene.CreateObject("Replay");
    replay->AddComponent<ReadReplayInputs>();
    replay->AddComponent<WriteReplayInputs>();
    replay->AddComponent<SaveReplayInputs>();
    replay->AddComponent<VirtualKeyBoard>();
}

class QaMacroJourney : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        current = &state;
        Open(1080, 1920);
    }
    void TearDown() override {
        // Cleared before the base tears down, because the replay test leaves it pointing at a
        // local that no longer exists by now.
        current = nullptr;
        AppFixture::TearDown();
    }
    // The size is set before the scene is built, and two frames run before anyone reads positions.
    // Points from At() belong to this size and must be read again after another Open.
    void Open(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::SceneManager::Register(kTestScene, "QaMacroTest", BuildTestScene);
        LoadScene(kTestScene);
        StepFrames(2);
    }
    static engine::Vector2 At(const char* name) {
        return ScreenCenterOf(engine::GameObject::Find(name));
    }
    void RealTap(engine::Vector2 p) {
        engine::Input::PressTouch(0, p);
        StepFrames(2);
        engine::Input::ReleaseTouch(0, p);
        StepFrames(2);
    }
    // Ten equal moves, one per frame, the last already at the end point: the test's 600 px swipe
    // advances 60 px a frame.
    void RealSwipe(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::PressTouch(0, from);
        StepFrames(1);
        for (int i = 1; i <= 10; ++i) {
            engine::Input::MoveTouch(0, from + (to - from) * (i / 10.0f));
            StepFrames(1);
        }
        engine::Input::ReleaseTouch(0, to);
        StepFrames(2);
    }
    // Takes the macro's text, not a path. The limit counts engine time, and false means the macro
    // was still playing when it ran out. The three extra frames let the last input take effect
    // before the caller checks.
    bool PlayToEnd(const std::string& macro, double seconds = 30) {
        ReadReplayInputs* player = ReadReplayInputs::Instance();
        player->StartReadingFile(macro);
        double end = engine::Time::time + seconds;
        while (player->IsReading() && engine::Time::time < end) StepFrames(1);
        StepFrames(3);
        return !player->IsReading();
    }
    static DragArea* Area() {
        return engine::GameObject::Find("DragArea")->GetComponent<DragArea>();
    }
    static std::string FieldText() {
        return engine::GameObject::Find("Field")->GetComponent<engine::ui::InputField>()->text();
    }
    TestScene state;
};

TEST_F(QaMacroJourney, ARecordedJourneyReplaysToTheSameEndOnAnotherScreenSize) {
    WriteReplayInputs* recorder = WriteReplayInputs::Instance();
    recorder->StartRecording();
    StepSeconds(1.1);
    // RealTap presses the same finger again with no release between, and the checks below still
    // expect one click and a Swipe, not a second Tap, at index 4.
    engine::Input::PressTouch(0, At("CountButton"));  // began a moment too early: not recorded
    StepFrames(1);
    RealTap(At("CountButton"));
    StepSeconds(0.5);
    engine::Vector2 area = At("DragArea");
    RealSwipe(area - engine::Vector2{300, 0}, area + engine::Vector2{300, 0});
    StepSeconds(0.3);
    RealTap(At("Field"));
    engine::Input::TypeText("Hi there");
    StepFrames(2);
    engine::Input::PressKey(engine::KeyCode::Return);
    StepFrames(1);
    engine::Input::ReleaseKey(engine::KeyCode::Return);
    StepFrames(2);
    recorder->StopRecording();

    std::string macro = SaveReplayInputs::Instance()->GetCurrentMacro();
    // Splits at line feeds and drops whatever follows the last one, so text ending in a line feed
    // gives no empty last entry.
    auto lines = [&] {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t end; (end = macro.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(macro.substr(start, end - start));
        return out;
    }();
    ASSERT_GE(lines.size(), 8u) << macro;
    EXPECT_EQ(lines[0], "Resolution 1080 x 1920 @ 60Hz");
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test that leaves the measured numbers open.
    EXPECT_EQ(lines[1].rfind("Wait ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Tap ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("Swipe ", 0), 0u);
    EXPECT_EQ(lines[6].rfind("Tap ", 0), 0u);
    EXPECT_EQ(lines[7], "Field Hi there");
    EXPECT_EQ(state.clicks, 1);
    // Copied now, since Area() looks the object up by name and after Restart would find the new
    // scene's area.
    float recordedShare = Area()->share;
    EXPECT_GT(recordedShare, 0.4f);

    // A fresh run on a screen half the size.
    Restart();
    // A separate counter, as state.clicks already holds the 1 from recording and would hide a
    // replay that taps nothing.
    TestScene replayed;
    current = &replayed;
    Open(540, 960);
    ASSERT_TRUE(PlayToEnd(macro));
    EXPECT_EQ(replayed.clicks, 1);
    EXPECT_EQ(Area()->drags, 1);
    // The tolerance of 0.06 is about 32 px on the 540 px wide screen.
    EXPECT_NEAR(Area()->share, recordedShare, 0.06f);
    EXPECT_EQ(FieldText(), "Hi there");
}

TEST_F(QaMacroJourney, TheMacroGrammarPlaysAsWritten) {
    // The count button's centre on the 1080 x 1920 layout.
    engine::Vector2 b = At("CountButton");
    std::string tap = "Tap " + std::to_string(int(b.x)) + " " + std::to_string(int(b.y)) + "\n";
    const std::string head = "Resolution 1080 x 1920 @ 60Hz\n";
    struct Case {
        const char* name;
        std::string macro;
        int clicks;
        const char* logged;
    };
    // While n plays its block n + 1 times: While 2 gives 3 taps, While 0 gives 1, and two nested
    // While 1 give 2 x 2 = 4. A tap outside the block adds one, so While 1 with a tap before or
    // after it gives 3.
    const Case cases[] = {
        {"one tap", head + tap, 1, nullptr},
        {"While 2 plays its block three times", head + "While 2\n" + tap + "Wait 0,1\nEnd\n", 3,
         nullptr},
        {"While 0 plays once", head + "While 0\n" + tap + "End\n", 1, nullptr},
        {"lines after the last End play, trailing line feed and all",
         head + "While 1\n" + tap + "End\n" + tap, 3, nullptr},
        {"nested blocks multiply", head + "While 1\nWhile 1\n" + tap + "End\nEnd\n", 4, nullptr},
        {"a While without End loops the rest", head + "While 2\n" + tap, 3, nullptr},
        {"lines before the While play once", head + tap + "While 1\n" + tap + "End\n", 3, nullptr},
        {"an empty line ends playback", head + tap + "\n" + tap, 1, nullptr},
        {"an unknown keyword stops playback", head + "Jump 1 2\n" + tap, 0, "no macro keyword"},
        {"a tap that can't be read stops playback", head + "Tap here\n" + tap, 0, "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and one log, so both the log and the count are reset, or an
        // earlier case could satisfy a later one.
        logs().Clear();
        state.clicks = 0;
        // A macro stopped by an error must also leave IsReading() false, so the failing cases pass
        // through here as well.
        ASSERT_TRUE(PlayToEnd(c.macro));
        EXPECT_EQ(state.clicks, c.clicks);
        if (c.logged) EXPECT_TRUE(logs().ContainsSubstring(c.logged));
    }
}

TEST_F(QaMacroJourney, AWaitWithADecimalCommaWaitsHalfASecond) {
    engine::Vector2 b = At("CountButton");
    std::string macro = "Resolution 1080 x 1920 @ 60Hz\nWait 0,5\nTap " + std::to_string(int(b.x)) +
                        " " + std::to_string(int(b.y)) + "\n";
    ReadReplayInputs::Instance()->StartReadingFile(macro);
    // The tap has to fall between 0.45 s and 0.55 s. A reader that stopped at the comma would wait
    // 0 s and have tapped before the first check.
    StepSeconds(0.45);
    EXPECT_EQ(state.clicks, 0);
    StepSeconds(0.1);
    EXPECT_EQ(state.clicks, 1);
}

TEST_F(QaMacroJourney, AStaleWaitStartsNoSecondChain) {
    engine::Vector2 b = At("CountButton");
    std::string tapLine = "Tap " + std::to_string(int(b.x)) + " " + std::to_string(int(b.y)) + "\n";
    ReadReplayInputs* player = ReadReplayInputs::Instance();
    player->StartReadingFile("Resolution 1080 x 1920 @ 60Hz\nWait 1\n" + tapLine);
    StepSeconds(0.2);
    // Starts at 0.2 s, so its tap is due at 2.2 s, while the first run's wait would end at 1 s.
    // The checks at 1.7 s and 2.7 s therefore tell a leftover tap from the right one.
    player->StartReadingFile("Resolution 1080 x 1920 @ 60Hz\nWait 2\n" + tapLine);
    StepSeconds(1.5);  // the first run's wait ends: it must not tap
    EXPECT_EQ(state.clicks, 0);
    StepSeconds(1.0);
    EXPECT_EQ(state.clicks, 1);
}

}  // namespace
}  // namespace tofflins::test

namespace tofflins::test {
namespace {

// Keys are tapped by a real finger, so the recorder sees the taps as a tester's.
class QaKeyboardJourney : public BootFixture {
protected:
    void Press(const char* key) {
        engine::Vector2 p = ScreenCenterOf(engine::GameObject::Find(key));
        engine::Input::PressTouch(0, p);
        StepFrames(2);
        engine::Input::ReleaseTouch(0, p);
        StepFrames(2);
    }
};

TEST_F(QaKeyboardJourney, TheOnScreenKeyboardEditsItsLineAndHidingEndsTheFieldsEdit) {
    ReturningPlayer(3);
    Open();
    ASSERT_TRUE(StepUntil(BootDone, 10));
    auto* keyboard = VirtualKeyBoard::Instance();
    auto* recorder = WriteReplayInputs::Instance();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(keyboard->IsShown());
    recorder->StartRecording();
    StepSeconds(1.1);
    auto* field = engine::GameObject::Create("Edited")->AddComponent<engine::ui::InputField>();
    // The second letter takes two bytes in UTF-8, so the single backspace below must remove both
    // to leave "a".
    field->SetText("a\xC3\xB1");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    keyboard->InputFieldSelected = field;
    keyboard->ShowKeyBoard();
    StepFrames(2);
    EXPECT_TRUE(keyboard->IsShown());
    auto label = [](const char* key) {
        return engine::GameObject::Find(key)->GetComponentInChildren<engine::ui::Text>()->text;
    };
    // Typing edits the keyboard's own line, and the field follows it.
    Press("KeyBackspace");
    EXPECT_EQ(keyboard->InputFieldDisplay->text(), "a");
    EXPECT_EQ(field->text(), "a");
    // Shift holds until it is pressed again: Q is typed in between, and the second press brings
    // the labels back to lower case. The key objects keep their names, so "Keyq" finds the key in
    // both states.
    Press("KeyShift");
    EXPECT_EQ(label("Keyq"), "Q");
    Press("Keyq");
    Press("KeyShift");
    EXPECT_EQ(label("Keyq"), "q");
    Press("Keyw");
    Press("KeySpace");
    EXPECT_EQ(keyboard->InputFieldDisplay->text(), "aQw ");
    Press("KeyHide");
    EXPECT_FALSE(keyboard->IsShown());
    EXPECT_EQ(field->text(), "aQw ");
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.back(), "aQw ");
    // The line feed in the searched text proves that the trailing space was recorded too. The
    // replay is read while recording is still on.
    EXPECT_NE(SaveReplayInputs::Instance()->GetReplayAsString().find("Field aQw \n"),
              std::string::npos)
        << SaveReplayInputs::Instance()->GetReplayAsString();
    recorder->StopRecording();
}

}  // namespace
}  // namespace tofflins::test
