// The clipboard: in memory when headless, the system's while a window is
// open (SDL's video, here on its dummy driver).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/StaticReset.h"
#include "engine/platform/Clipboard.h"

namespace {

using engine::Clipboard;

TEST(Clipboard, HeadlessItKeepsTheLastTextInMemoryForTheRun) {
    engine::RunStaticResets();
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("2024-3-7 9:5:30.120");
    EXPECT_EQ(Clipboard::GetText(), "2024-3-7 9:5:30.120");
    Clipboard::SetText("a\xC3\xB1o\nline");
    EXPECT_EQ(Clipboard::GetText(), "a\xC3\xB1o\nline");
    engine::RunStaticResets();  // a new run starts empty
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(Clipboard, WithAWindowTheSystemsClipboardHoldsTheTextAndHasTheLastWord) {
    engine::RunStaticResets();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Clipboard::SetText("copied here");
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "copied here");
    SDL_free(system);
    // Another program's copy is what a paste takes.
    SDL_SetClipboardText("copied elsewhere");
    EXPECT_EQ(Clipboard::GetText(), "copied elsewhere");
    // And when it leaves no text, nothing older comes back.
    SDL_SetClipboardText("");
    EXPECT_EQ(Clipboard::GetText(), "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Headless again: the text set last.
    EXPECT_EQ(Clipboard::GetText(), "copied here");
}

}  // namespace
