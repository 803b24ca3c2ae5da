#pragma once
// What a sound file's header says about it, read without decoding it: enough
// to know a clip's length when no sound device is open. WAV (RIFF) and Ogg
// (Vorbis or Opus) are understood; anything else gives none.

#include <optional>
#include <string_view>

namespace engine {

struct AudioHeader {
    double length = 0;  // seconds
    int frequency = 0;
    int channels = 0;

    static std::optional<AudioHeader> Read(std::string_view bytes);
    static std::optional<AudioHeader> ReadWav(std::string_view bytes);
    static std::optional<AudioHeader> ReadOgg(std::string_view bytes);
};

}  // namespace engine
