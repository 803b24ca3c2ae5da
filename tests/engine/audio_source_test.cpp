// Clips, sources and the listener over the silent back end, on the manual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::SilentAudio;

// Lowest byte first. Widths above 8 are padded with zeros, since shifting a 64-bit value by 64 or
// more is undefined; VorbisId relies on this for its 12 zero bytes.
void PutLE(std::string& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
}

// A 16-bit mono WAV of silence, 8 kHz.
std::string Wav(double seconds) {
    // Two bytes per sample: 0.5 s is 4000 samples and 8000 bytes.
    std::uint32_t data = static_cast<std::uint32_t>(seconds * 8000) * 2;
    std::string w = "RIFF";
    // The RIFF size leaves out its own 8 bytes: a 44-byte header less 8 is 36, plus the samples.
    PutLE(w, 36 + data, 4);
    w += "WAVEfmt ";
    PutLE(w, 16, 4);
    PutLE(w, 1, 2);     // PCM
    PutLE(w, 1, 2);     // channels
    PutLE(w, 8000, 4);  // rate
    // Bytes per second, 8000 samples of 2 bytes; then the bytes per sample frame and the bits per
    // sample.
    PutLE(w, 16000, 4);
    PutLE(w, 2, 2);
    PutLE(w, 16, 2);
    w += "data";
    PutLE(w, data, 4);
    w.append(data, '\0');
    return w;
}

// A page with a single packet. The granule is the sample position at the end of the page, from
// which the length of the sound is worked out.
std::string OggPage(std::int64_t granule, std::string_view packet) {
    std::string p = "OggS";
    // Stream version 0, then no header flags.
    p.push_back(0);
    p.push_back(0);
    PutLE(p, static_cast<std::uint64_t>(granule), 8);
    PutLE(p, 7, 4);  // serial
    PutLE(p, 0, 4);
    PutLE(p, 0, 4);  // checksum (not checked)
    // One segment, whose length is the next byte. A packet must therefore stay below 255 bytes, as
    // 255 would mean that it goes on in another segment.
    p.push_back(1);
    p.push_back(static_cast<char>(packet.size()));
    p += packet;
    return p;
}

// Two pages are enough for reading a length: the first tells codec and rate, the last holds the
// end position. The "audio" packet is filler.
std::string Ogg(std::string identification, std::int64_t lastGranule) {
    return OggPage(0, identification) + OggPage(lastGranule, "audio");
}

std::string VorbisId(std::uint32_t rate) {
    std::string id = "\x01vorbis";
    PutLE(id, 0, 4);
    id.push_back(2);  // channels
    PutLE(id, rate, 4);
    // Three bitrate fields of 4 bytes each, left at zero.
    PutLE(id, 0, 12);
    return id;
}

std::string OpusId(std::uint16_t preSkip) {
    std::string id = "OpusHead";
    id.push_back(1);
    id.push_back(1);
    PutLE(id, preSkip, 2);
    // The rate of the original recording, for information only. Opus positions always count at 48
    // kHz, so a reader that divided by 44100 would get the wrong length.
    PutLE(id, 44100, 4);
    PutLE(id, 0, 3);
    return id;
}

class AudioTest : public tofflins::test::AppFixture {
protected:
    // The app must be up before the back end is swapped and the resource root moved. Clips are
    // then found in a temporary folder by path without extension.
    void SetUp() override {
        AppFixture::SetUp();
        AudioBackend::UseSilent();
        engine::Resources::SetRoot(content.path());
        std::filesystem::create_directories(content.path() / "Sounds");
        Write("Sounds/click.wav", Wav(0.5));
        Write("Sounds/music.wav", Wav(1.0));
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        AppFixture::TearDown();
    }
    void Write(const std::string& relative, const std::string& bytes) {
        // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of
        // the statement, so the file can be loaded right away.
        std::ofstream(content.path() / relative, std::ios::binary) << bytes;
    }
    AudioSource* MakeSource(const char* clip) {
        auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioClip::Load(clip));
        return s;
    }
    // Null unless exactly one voice exists. The pointer leads into the back end's own list, so ask
    // again after stepping and don't keep it.
    const engine::SilentVoice* OnlyVoice() {
        auto& voices = SilentAudio::Instance().Voices();
        return voices.size() == 1 ? &voices[0] : nullptr;
    }

    tofflins::test::TempDir content;
};

TEST(AudioHeaderTest, LengthFromWavAndOggHeadersAndNothingFromJunk) {
    struct Case {
        std::string bytes;
        double length;
    };
    // Vorbis: 44100 samples at 22050 Hz is 2 s. Opus: the 312 samples of pre-skip come off first,
    // so (48312 - 312) / 48000 is 1 s.
    for (const Case& c : {Case{Wav(0.25), 0.25}, Case{Ogg(VorbisId(22050), 44100), 2.0},
                          Case{Ogg(OpusId(312), 48312), 1.0}}) {
        auto header = engine::AudioHeader::Read(c.bytes);
        ASSERT_TRUE(header);
        EXPECT_DOUBLE_EQ(header->length, c.length);
        // Every cut of a file reads as none or as a shorter sound, never out of bounds.
        for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
            auto partial = engine::AudioHeader::Read(std::string_view(c.bytes).substr(0, cut));
            if (partial) {
                EXPECT_LE(partial->length, c.length);
            }
        }
    }
    EXPECT_FALSE(engine::AudioHeader::Read("ID3 not a header we read"));
    // The packet ends before the sample rate, and without a rate there is no length.
    EXPECT_FALSE(engine::AudioHeader::Read(Ogg("\x01vorbis", 100)));
}

TEST_F(AudioTest, ClipsLoadByPathWithNameAndLength) {
    auto click = AudioClip::Load("Sounds/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->frequency(), 8000);
    EXPECT_EQ(AudioClip::Load("Sounds/click"), click) << "a held clip is shared";

    // The length can't be read from these bytes, so it comes from the .clip.json file beside the
    // sound.
    Write("Sounds/theme.mp3", "ID3 frames we do not parse");
    Write("Sounds/theme.clip.json", R"({"length": 2.5})");
    auto theme = AudioClip::Load("Sounds/theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length(), 2.5f);

    EXPECT_FALSE(AudioClip::Load("Sounds/none"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Audio clip not found: Sounds/none"));
    EXPECT_FALSE(AudioClip::Load("../Sounds/click"));
}

TEST_F(AudioTest, PlaysAreRecordedWithVolumeLoopAndOneShots) {
    AudioSource* music = MakeSource("Sounds/music");
    music->loop = true;
    music->volume = 0.6f;
    music->Play();
    AudioSource* sfx = MakeSource("Sounds/music");
    sfx->volume = 0.8f;
    sfx->PlayOneShot(AudioClip::Load("Sounds/click"), 0.5f);

    // Recorded lists the plays started, in order, and keeps them after they end; Voices holds what
    // is sounding now.
    const auto& played = AudioBackend::Recorded();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "music");
    EXPECT_EQ(played[0].source, "speaker");
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 0.6f);
    EXPECT_EQ(played[1].clip, "click");
    EXPECT_TRUE(played[1].oneShot);
    // The one-shot's own scale multiplies the source volume: 0.8 x 0.5.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_EQ(sfx->clip()->name(), "music") << "a one-shot leaves the source's clip alone";

    // Long enough for the 0.5 s one-shot to end and the 1 s music to loop. The looped time wraps
    // and stays below the clip length, and one voice is left.
    StepSeconds(3);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->time(), 1.0f);
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(SilentAudio::Instance().Voices().size(), 1u);
}

TEST_F(AudioTest, PlayingEndsAfterTheClipLength) {
    AudioSource* s = MakeSource("Sounds/click");
    s->Play();
    StepSeconds(0.45);
    EXPECT_TRUE(s->isPlaying());
    // 0.45 s is just short of the 0.5 s clip and 0.55 s just past it.
    StepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(SilentAudio::Instance().Voices().empty());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndPlayResumes) {
    AudioSource* s = MakeSource("Sounds/music");
    s->Play();
    // Five steps of 0.05 s, so the place is 0.25 s within rounding.
    StepSeconds(0.25, 0.05);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A paused voice stays in the list with its place, while Stop further down removes it.
    ASSERT_TRUE(OnlyVoice());
    EXPECT_TRUE(OnlyVoice()->paused);
    StepSeconds(2);
    EXPECT_NEAR(s->time(), 0.25, 1e-6);

    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(OnlyVoice()->paused);
    EXPECT_EQ(AudioBackend::Recorded().size(), 1u) << "resuming is not a new play";
    StepSeconds(0.25, 0.05);
    EXPECT_NEAR(s->time(), 0.5, 1e-6);

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(SilentAudio::Instance().Voices().empty());
}

TEST_F(AudioTest, MuteAndListenerVolumeAndPause) {
    AudioSource* s = MakeSource("Sounds/music");
    s->loop = true;
    s->volume = 0.5f;
    s->Play();
    s->mute = true;
    // The voice's gain is read after a step, which carries the changed mute and volume over to it.
    StepFrames(1);
    EXPECT_FLOAT_EQ(OnlyVoice()->gain, 0.f);
    EXPECT_TRUE(s->isPlaying()) << "a muted source still plays";
    s->mute = false;
    AudioListener::volume = 0.5f;
    StepFrames(1);
    // Source volume times listener volume: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(OnlyVoice()->gain, 0.25f);

    AudioListener::pause = true;
    StepFrames(1);
    // Read after the step with the pause set, so that any later movement would show.
    float held = s->time();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s->time(), held);
    EXPECT_TRUE(OnlyVoice()->paused);
    // The listener is still paused; this source alone carries on.
    s->ignoreListenerPause = true;
    StepSeconds(0.5);
    EXPECT_GT(s->time(), held);

    Restart();  // every run starts with full volume and no pause
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.f);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_TRUE(AudioBackend::Recorded().empty());
}

TEST_F(AudioTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource* s = MakeSource("Sounds/music");
    s->loop = true;
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);  // playOnAwake is on by default
    EXPECT_TRUE(s->isPlaying());
    s->playOnAwake = false;
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
    // The explicit Play and the one on reactivation. Enabling with playOnAwake off starts nothing.
    EXPECT_EQ(AudioBackend::Recorded().size(), 2u);
}

}  // namespace
