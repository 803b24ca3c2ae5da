#pragma once
// A sound by resource path: "Sounds/click" is content/resources/Sounds/click
// with .wav, .ogg or .mp3. Its name and length are known without a sound
// device: the length comes from a sidecar "Sounds/click.clip.json" holding
// {"length": seconds} when there is one (MP3 needs it), else from the file's
// header (WAV, Ogg Vorbis or Opus). A sidecar alone (no sound file) makes a
// silent clip of that length. The sound device decodes the file when open.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, int frequency = 44100, int channels = 1);

    // The same clip while anyone still holds it; none (and a warning) when
    // there is no such sound.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }
    // The sound file; empty for a clip made in code or from a sidecar alone.
    const std::filesystem::path& file() const { return file_; }

    // The sound device's decoded copy, made by the back end when first needed.
    const std::shared_ptr<void>& deviceData() const { return deviceData_; }
    void SetDeviceData(std::shared_ptr<void> data) { deviceData_ = std::move(data); }
    // The back end may learn the length by decoding a file whose header said nothing.
    void SetLength(float seconds) { length_ = seconds; }

private:
    static std::shared_ptr<AudioClip> LoadFresh(std::string_view resourcePath);

    std::string name_;
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 1;
    std::filesystem::path file_;
    std::shared_ptr<void> deviceData_;
};

}  // namespace engine
