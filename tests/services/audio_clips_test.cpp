// The generated sound files: every clip the sound service plays is there,
// short, and in the one format the game ships (16-bit mono at 22050 Hz).

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {
namespace {

class SoundFilesTest : public AppFixture {};

TEST_F(SoundFilesTest, EveryNamedSoundHasAShortClip) {
    const char* names[] = {
        "click",
        "merge",
        "experience_bar",
        "close_panel",
        "tab",
        "experience_point",
        "cashier",
        "fill_bar",
        "buy_cat",
        "click_dressup",
        "reward_available",
        "coins_away",
        "coins",
        "diamond",
        "stamp",
        "bubble_wrong",
        "bin",
        "bubble_right",
        "surprise",
        "open_panel",
        "close",
        "dialogue",
        "level_up",
        "touch",
    };
    for (const char* name : names) {
        auto clip = engine::AudioClip::Load(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->frequency(), 22050) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 1.5f) << name;
    }
}

TEST_F(SoundFilesTest, TheMusicLoopsOverWholeBars) {
    auto music = engine::AudioClip::Load("Sounds/music_loop");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->length(), 16.0f);  // eight bars of four beats at 120 a minute
}

}  // namespace
}  // namespace tofflins::test
