// The macro keywords: Resolution, Wait, Tap, Swipe, Pinch, Field, While, End.

#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "qa/replay/IActionState.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

// Built on first call, because handlers are declared during static initialisation, when a
// namespace-level map might not be constructed yet.
std::map<std::string, ActionStates::Factory>& Factories() {
    static std::map<std::string, ActionStates::Factory> factories;
    return factories;
}

using Next = IActionState::Next;
using Words = std::vector<std::string>;

// Logs the words rejoined with single blanks, so the spacing may differ from the macro's own.
// Handlers return this before calling Advance, which leaves the player on the bad line.
Next Unreadable(const Words& words) {
    std::string line;
    for (const auto& word : words) line += (line.empty() ? "" : " ") + word;
    engine::Log::Error("The macro line \"" + line + "\" can't be read; playback stops");
    return Next::Stop;
}

}  // namespace

bool ActionStates::Declare(const std::string& className, Factory factory) {
    std::string keyword = className;
    const std::string suffix = "State";
    // "TapState" is filed as "Tap". The strict size test keeps a class called just "State" from
    // ending up with an empty keyword.
    if (keyword.size() > suffix.size() && keyword.ends_with(suffix))
        keyword.resize(keyword.size() - suffix.size());
    // A second handler with the same keyword replaces the first.
    Factories()[keyword] = std::move(factory);
    // The result only gives REPLAY_ACTION_STATE a constant to initialise, which is what makes the
    // declaration run at start-up.
    return true;
}

// Makes fresh handlers on each call, owned by the returned map.
std::map<std::string, std::unique_ptr<IActionState>> ActionStates::CreateAll() {
    std::map<std::string, std::unique_ptr<IActionState>> states;
    for (const auto& [keyword, factory] : Factories()) states[keyword] = factory();
    return states;
}

class ResolutionState : public IActionState {
public:
    static int GetGreatestCommonDivisor(int a, int b) { return std::gcd(a, b); }
    // Compares the sides reduced by their common divisor. 1920x1080 divides by 120 and 1280x720 by
    // 80, both giving 16:9, so they match.
    static bool CompareCurrentAspectRatioWithAnother(int width, int height) {
        int w = engine::Screen::width(), h = engine::Screen::height();
        int g = GetGreatestCommonDivisor(width, height), c = GetGreatestCommonDivisor(w, h);
        // The divisor is 0 only when both sides are 0; testing it first avoids a division by zero.
        return g > 0 && c > 0 && width / g == w / c && height / g == h / c;
    }
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        // The size is read from words 1 and 3, so word 2 is a separator whose content isn't
        // checked, as in "Resolution 1920 x 1080".
        if (words.size() < 4) return Unreadable(words);
        auto width = engine::NumberText::ParseInt32(words[1]);
        auto height = engine::NumberText::ParseInt32(words[3]);
        if (!width || !height || *width <= 0 || *height <= 0) return Unreadable(words);
        // Saved even when the screen keeps its resolution, since Tap, Swipe and Pinch pass this
        // size along when they read their points.
        player.widthSaved = *width;
        player.heightSaved = *height;
        if (!CompareCurrentAspectRatioWithAnother(*width, *height))
            engine::Screen::SetResolution(*width, *height, true);
        player.Advance();
        return Next::Continue;
    }
};
REPLAY_ACTION_STATE(ResolutionState);

class WaitState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        auto seconds = ReplayUtils::GetFloatTime(words);
        // Infinity and NaN are refused here, so the rounding below works on a finite number.
        if (!seconds || !std::isfinite(*seconds)) return Unreadable(words);
        // Negative waits become 0 and fractions of a millisecond are cut: 1.2345 s gives 1234 ms,
        // then 1.234 s.
        double wholeMilliseconds = std::trunc(std::max(0.0f, *seconds) * 1000.0);
        // Wait and Tap don't call Advance themselves but pass true to GoOn; Swipe and Pinch call
        // Advance first and use GoOn without it.
        player.WaitThen(wholeMilliseconds / 1000.0, player.GoOn(true));
        return Next::Later;
    }
};
REPLAY_ACTION_STATE(WaitState);

class TapState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        auto point = ReplayUtils::Point(words, 1, player.widthSaved, player.heightSaved);
        if (!point) return Unreadable(words);
        engine::Input::InjectTap(0, *point);
        // The next line sees what the tap did (a field it selected, say).
        player.NextFrameThen(player.GoOn(true));
        return Next::Later;
    }
};
REPLAY_ACTION_STATE(TapState);

class SwipeState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        auto from = ReplayUtils::Point(words, 1, player.widthSaved, player.heightSaved);
        auto to = ReplayUtils::Point(words, 3, player.widthSaved, player.heightSaved);
        // Both points are checked before Advance and Drag, so a half-readable line moves no
        // finger.
        if (!from || !to) return Unreadable(words);
        player.Advance();
        player.Drag(0, *from, *to, player.GoOn());
        return Next::Later;
    }
};
REPLAY_ACTION_STATE(SwipeState);

class PinchState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        std::optional<engine::Vector2> points[4];
        for (size_t i = 0; i < 4; ++i) {
            // Points start at words 1, 3, 5 and 7: the first two are finger 0's start and end, the
            // last two finger 1's.
            points[i] = ReplayUtils::Point(words, 1 + 2 * i, player.widthSaved, player.heightSaved);
            if (!points[i]) return Unreadable(words);
        }
        player.Advance();
        // Playback goes on once, when both fingers have lifted.
        auto left = std::make_shared<int>(2);
        // Both drags get a copy of done, so the counter is shared on the heap; it has to outlive
        // this call, which returns before the drags end.
        auto goOn = player.GoOn();
        auto done = [left, goOn] {
            if (--*left == 0) goOn();
        };
        player.Drag(0, *points[0], *points[1], done);
        player.Drag(1, *points[2], *points[3], done);
        return Next::Later;
    }
};
REPLAY_ACTION_STATE(PinchState);

class FieldState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words& words) override {
        // Uses the raw line instead of the words, so that blanks inside the text survive.
        const std::string& line = player.macroToArray[static_cast<size_t>(player.index)];
        size_t at = line.find("Field ");
        // Skips the six characters of "Field "; a line without that blank after the keyword sets
        // an empty text.
        std::string text = at == std::string::npos ? "" : line.substr(at + 6);
        // Turns each typed backslash and n into a real line break. The search resumes one past it,
        // since the pair has shrunk to one character.
        for (size_t pos = text.find("\\n"); pos != std::string::npos;
             pos = text.find("\\n", pos + 1))
            text.replace(pos, 2, "\n");
        VirtualKeyBoard::SetHeldFieldText(text);
        (void)words;
        player.Advance();
        return Next::Continue;
    }
};
REPLAY_ACTION_STATE(FieldState);

class WhileState : public IActionState {
public:
    Next Handle(ReadReplayInputs& player, const Words&) override {
        // There is no Advance here; where playback continues is left to FindWhile.
        player.FindWhile();
        return Next::Continue;
    }
};
REPLAY_ACTION_STATE(WhileState);

class EndState : public IActionState {
public:
    // Met only line by line, without a block open: passed over.
    Next Handle(ReadReplayInputs& player, const Words&) override {
        // Needed before Continue, or the same line would come up again.
        player.Advance();
        return Next::Continue;
    }
};
REPLAY_ACTION_STATE(EndState);

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
